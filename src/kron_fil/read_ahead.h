// kron_fil read-ahead: the include files a resource file names, searched
// and read whole by worker threads while the lines before them are still
// matched. A file of many include lines spends most of its time opening
// files one after the other; the workers open several at once.
//
// The workers only ever read: they find a file as search_file would, and
// give up on anything but a small regular file (a directory is passed over
// as the search passes over it). Whatever they give up on, or were not
// asked for, the caller searches and reads itself, with every message and
// error of that path. Nothing is read ahead under a debug level, which
// traces each search as it happens.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "kron_fil.h"
#include "kron_rcc.h"

// What pass_lines_that_cannot_hit gave for a file read ahead, from the
// start of its pool on and after each plain line it stopped at: the
// offsets the pass began and ended at, and the lines it passed over.
struct pass_result {
  std::uint32_t from, to, passed;
};

// An include file read ahead: the path the search found (the name for
// messages and the origin of its entries), its bytes in a pool marked as
// whole_file_source marks it, the source to read them with, and the
// passes of the date filter made on them.
struct ahead_file {
  const char* path = nullptr;
  char* pool = nullptr;
  int size = 0;
  line_source src;
  const pass_result* passes = nullptr;
  int pass_count = 0;
};

class include_read_ahead {
 public:
  // Engaged only without a debug level, and only once a file shows enough
  // include lines to come; no thread is started before that. The workers
  // also make the passes of `filter` (kept by the caller) over the files.
  explicit include_read_ahead(const date_filter& filter);
  // Stops and joins the workers.
  ~include_read_ahead();
  include_read_ahead(const include_read_ahead&) = delete;
  include_read_ahead& operator=(const include_read_ahead&) = delete;

  // Called after each include line of a resource file (not of an include
  // file), once the file it names has been read: `ptr` and `in_pool` are
  // the read position after the line in the block read last from `src`.
  // When no include line to come is known, the rest of the block is looked
  // through for them (once a block) and their files are handed to the
  // workers.
  void look_ahead(const line_source& src, const char* ptr, int in_pool);

  // The include file of the next include line, `line` as read_line
  // returned it. True when it was read ahead: `got` then holds it until the
  // next call or end_of_file. False when it was not (not known, malformed,
  // not found, or given up): the caller parses the line, searches and
  // reads the file itself.
  bool take(const char* line, ahead_file& got);

  // The resource file has been read: what was known to come is forgotten.
  void end_of_file();

  // What the reader and the workers share; the workers' functions, which
  // are no members, see it too.
  struct shared;

 private:
  bool engaged_;
  const date_filter& filter_;
  std::unique_ptr<shared> s_;
  std::size_t known_ = 0;   // include lines found and not yet taken
  std::size_t handed_ = 0;  // of found_, those handed to the workers
  // The block looked through last, by the file offset it was read up to,
  // and where that look stopped.
  off_t scanned_block_ = -1;
  const char* scanned_to_ = nullptr;
  std::vector<include_line> found_;  // in the block looked through

  bool start_workers();
  void hand_over();
  void forget_known();
};
