// kron_fil read-ahead: worker threads that find and read the include files
// a resource file names before its reader gets to them. The reader hands
// over the include lines it will come to, in order; each file read ahead
// waits in a slot of a ring until the reader takes it, so the workers
// allocate nothing and never run more than the ring ahead.
#include "kron_fil/read_ahead.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "settings.h"

namespace {

// More workers than this open files no faster on a machine of many cores:
// they wait for each other in the kernel.
constexpr int MAX_WORKERS = 12;
// Include lines to come that make the workers worth starting: a file with
// a few includes reads them sooner than threads start.
constexpr std::size_t MIN_AHEAD = 8;
// Files read ahead of the one being matched, at most, plus that one: each
// has a slot of the ring, its pool followed by its path.
constexpr std::uint64_t RING_SLOTS = 64;
constexpr std::size_t SLOT_SIZE = (POOL_SIZE + TEXT_BUF + 4095) / 4096 * 4096;
// Jobs are handed over when at least this many slots are free, so that a
// sleeping worker is woken once for them.
constexpr std::uint64_t HAND_OVER = 16;
// A worker's calls go little deeper than the search's two path buffers.
constexpr std::size_t WORKER_STACK = 256 * 1024;
constexpr std::size_t STACK_GUARD = 4096;
// Rounds a thread waits awake before it sleeps: waking a sleeping thread
// takes longer than most files take to read.
constexpr int WORKER_SPINS = 2000;
constexpr int READER_SPINS = 200000;
// Files this close to the reader are left to its own passes of the date
// filter: the workers are behind, and the reader would wait for them.
constexpr std::uint64_t PASS_LEAD = 8;

enum : int { JOB_QUEUED = 0, JOB_DONE = 1 };

void pause_a_little() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

// Passes kept for a file: a today's or a week's list stops at few lines.
constexpr int PASSES_MAX = 32;

// One include file to read: its include line, and what was read.
struct alignas(64) ahead_job {
  std::atomic<int> state{JOB_QUEUED};
  int size = -1;  // the file's bytes in its slot; -1: not read ahead
  int pass_count = 0;
  pass_result passes[PASSES_MAX];
  char line[TEXT_BUF];  // the include line, parsed by the worker
};

// Job n lives in slot n % RING_SLOTS. The reader hands jobs over up to
// `published` and takes them back in order (`taken`); the workers, and the
// reader for the job it needs at once, claim them in order (`claimed`).
// The slot of the job before `taken` is the file the reader is matching:
// no job is handed over into it. What the workers poll and the reader
// writes lies on cache lines of its own.
struct include_read_ahead::shared {
  ahead_job jobs[RING_SLOTS];
  alignas(64) std::atomic<std::uint64_t> published{0};
  alignas(64) std::atomic<std::uint64_t> claimed{0};
  alignas(64) std::atomic<bool> stop{false};
  std::atomic<int> sleepers{0};
  std::atomic<std::uint32_t> wake{0};
  alignas(64) std::atomic<bool> reader_waiting{false};
  // `taken` as the workers see it.
  alignas(64) std::atomic<std::uint64_t> reader_at{0};
  // The reader's alone.
  alignas(64) std::uint64_t taken = 0;
  std::uint64_t handed = 0;  // what it has published
  char* ring = nullptr;
  // The workers' stacks, mapped at once before any worker runs: a stack
  // the thread library maps and guards for each thread changes the
  // address space of every thread running.
  void* stacks = nullptr;
  // The first worker starts the others, while the reader reads the first
  // files itself.
  int wanted = 0;
  pthread_t first;
  pthread_t others[MAX_WORKERS - 1];
  std::atomic<int> started{0};  // of `others`
  // The environment the searches look in, copied before a worker starts.
  std::string env[4];
  search_dirs dirs{};
  const date_filter* filter = nullptr;

  shared() = default;
  shared(const shared&) = delete;
  shared& operator=(const shared&) = delete;
  ~shared() {
    std::free(ring);
    if (stacks != nullptr) munmap(stacks, MAX_WORKERS * WORKER_STACK);
  }

  char* stack(int i) {
    return static_cast<char*>(stacks) +
           static_cast<std::size_t>(i) * WORKER_STACK;
  }
  char* slot(std::uint64_t n) { return ring + (n % RING_SLOTS) * SLOT_SIZE; }
  ahead_job& job(std::uint64_t n) { return jobs[n % RING_SLOTS]; }
  void wake_sleepers() {
    if (sleepers.load() == 0) return;
    wake.fetch_add(1);
    wake.notify_all();
  }
};

namespace {

// A search's candidate as search_file would take it: a file that does not
// exist, or a directory, is passed over; a small regular file is read
// whole. Anything else ends the search without a file, for the reader to
// search again itself: a file that exists but cannot be read (its message
// is the reader's), a device or FIFO (opened only when the reader gets to
// it), a file of more than a block.
struct attempt {
  char* pool;
  int size;
};

bool read_candidate(const char* path, void* ctx) {
  auto* a = static_cast<attempt*>(ctx);
  struct stat info;
  if (stat(path, &info) != 0) return errno != ENOENT && errno != ENOTDIR;
  if (S_ISDIR(info.st_mode)) return false;
  if (!S_ISREG(info.st_mode) || info.st_size >= READ_BLOCK) return true;
  // Not blocking: what was a regular file a moment ago may be a FIFO now.
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return true;
  ssize_t n;
  do {
    n = ::read(fd, a->pool, READ_BLOCK);
  } while (n < 0 && errno == EINTR);
  ::close(fd);
  // A short block ends a regular file, as it does for the reader.
  if (n >= 0 && n < READ_BLOCK) a->size = static_cast<int>(n);
  return true;
}

// The passes the reader's loop makes over a file as long as each stops at a
// plain line: the pass from the pool's start, then one after each line it
// stops at. The first line of another kind ends them, as the reader reads
// it by the rules.
void make_passes(const date_filter& filter, char* pool, int size,
                 ahead_job& j) {
  if (!filter.active) return;
  char* ptr = pool;
  int in_pool = size;
  int line_number = 0;
  while (j.pass_count < PASSES_MAX) {
    const int before = line_number;
    char* const stop =
        pass_lines_that_cannot_hit(filter, ptr, in_pool, line_number);
    j.passes[j.pass_count++] = {
        static_cast<std::uint32_t>(ptr - pool),
        static_cast<std::uint32_t>(stop - pool),
        static_cast<std::uint32_t>(line_number - before)};
    std::size_t len = 0;
    if (plain_line_at(in_pool, stop, len) == nullptr) return;
    ptr = stop + len + 1;
    in_pool -= static_cast<int>(len + 1);
  }
}

void read_job(include_read_ahead::shared& s, std::uint64_t n) {
  ahead_job& j = s.job(n);
  char* const slot = s.slot(n);
  char name[TEXT_BUF];
  char scratch[TEXT_BUF];
  attempt a{slot, -1};
  const int kind = parse_include_line(j.line, name);
  if (kind == FILE_INCL_USR || kind == FILE_INCL_SYS)
    each_candidate(name, kind, &s.dirs, slot + POOL_SIZE, scratch,
                   read_candidate, &a);
  j.pass_count = 0;
  if (a.size >= 0) {
    whole_file_source(slot, static_cast<std::size_t>(a.size));
    if (n >= s.reader_at.load(std::memory_order_relaxed) + PASS_LEAD)
      make_passes(*s.filter, slot, a.size, j);
  }
  j.size = a.size;
  j.state.store(JOB_DONE);
  if (s.reader_waiting.load()) j.state.notify_one();
}

// Claims the next job handed over, if there is one.
bool claim(include_read_ahead::shared& s, std::uint64_t& n) {
  n = s.claimed.load();
  while (n < s.published.load())
    if (s.claimed.compare_exchange_weak(n, n + 1)) return true;
  return false;
}

void* worker_main(void* arg);

// The first worker's start: it starts the others, while the reader reads
// the first files itself.
void* first_worker_start(void* arg) {
  auto& s = *static_cast<include_read_ahead::shared*>(arg);
  for (int i = 1; i < s.wanted && !s.stop.load(); ++i) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstack(&attr, s.stack(i) + STACK_GUARD,
                          WORKER_STACK - STACK_GUARD);
    const bool started =
        pthread_create(&s.others[i - 1], &attr, worker_main, &s) == 0;
    pthread_attr_destroy(&attr);
    if (!started) break;
    s.started.fetch_add(1);
  }
  return worker_main(arg);
}

void* worker_main(void* arg) {
  auto& s = *static_cast<include_read_ahead::shared*>(arg);
  // A table of descriptors of its own: the workers open and close a file
  // each time, and a shared table makes each of them wait for the others.
  // The copy also holds the files open now; it ends with the worker.
  unshare(CLONE_FILES);
  for (;;) {
    std::uint64_t n;
    bool got = false;
    for (int spin = 0; spin < WORKER_SPINS && !s.stop.load(); ++spin) {
      if ((got = claim(s, n))) break;
      pause_a_little();
    }
    if (s.stop.load()) return nullptr;
    if (got) {
      read_job(s, n);
      continue;
    }
    // Asleep until the reader hands over more; counted first, so that the
    // reader either sees the sleeper or the sleeper sees the jobs.
    s.sleepers.fetch_add(1);
    const std::uint32_t w = s.wake.load();
    const bool more = s.stop.load() || s.claimed.load() < s.published.load();
    if (!more) s.wake.wait(w);
    s.sleepers.fetch_sub(1);
  }
}

// The processors this process may run on.
int usable_processors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

}  // namespace

include_read_ahead::include_read_ahead(const date_filter& filter)
    : engaged_(debug_level == DEB_OFF), filter_(filter) {}

include_read_ahead::~include_read_ahead() {
  if (!s_) return;
  s_->stop.store(true);
  s_->wake.fetch_add(1);
  s_->wake.notify_all();
  // The first worker has started all the others when it ends.
  pthread_join(s_->first, nullptr);
  for (int i = 0; i < s_->started.load(); ++i)
    pthread_join(s_->others[i], nullptr);
}

bool include_read_ahead::start_workers() {
  // One processor stays the reader's.
  const int n = std::min(MAX_WORKERS, usable_processors() - 1);
  if (n <= 0) return false;
  auto s = std::make_unique<shared>();
  s->ring = static_cast<char*>(std::malloc(RING_SLOTS * SLOT_SIZE));
  if (s->ring == nullptr) return false;
  s->wanted = n;
  s->filter = &filter_;
  const search_dirs env = environment_dirs();
  const char* const values[4] = {env.home, env.dpath, env.usr_libdir,
                                 env.sys_libdir};
  const char** const dirs[4] = {&s->dirs.home, &s->dirs.dpath,
                                &s->dirs.usr_libdir, &s->dirs.sys_libdir};
  for (int i = 0; i < 4; ++i) {
    if (values[i] == nullptr) continue;
    s->env[i] = values[i];
    *dirs[i] = s->env[i].c_str();
  }
  // The workers take no signal: each goes to the reader's thread, where
  // the run expects it.
  s->stacks = mmap(nullptr, MAX_WORKERS * WORKER_STACK, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (s->stacks == MAP_FAILED) {
    s->stacks = nullptr;
    return false;
  }
  // A guard page below each stack, as the thread library would leave.
  for (int i = 0; i < n; ++i)
    if (mprotect(s->stack(i), STACK_GUARD, PROT_NONE) != 0) return false;
  sigset_t all, old;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &old);
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstack(&attr, s->stack(0) + STACK_GUARD,
                        WORKER_STACK - STACK_GUARD);
  const bool started =
      pthread_create(&s->first, &attr, first_worker_start, s.get()) == 0;
  pthread_attr_destroy(&attr);
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  if (!started) return false;
  s_ = std::move(s);
  return true;
}

void include_read_ahead::hand_over() {
  shared& s = *s_;
  std::uint64_t p = s.handed;
  const std::uint64_t end = s.taken + RING_SLOTS - 1;
  if (handed_ == found_.size() ||
      end - p < std::min<std::uint64_t>(HAND_OVER, found_.size() - handed_))
    return;
  for (; p < end && handed_ < found_.size(); ++p, ++handed_) {
    ahead_job& j = s.job(p);
    const include_line& f = found_[handed_];
    j.size = -1;
    std::memcpy(j.line, f.text, static_cast<std::size_t>(f.len));
    j.line[f.len] = '\0';
    j.state.store(JOB_QUEUED);
    s.published.store(p + 1);
  }
  s.handed = p;
  s.wake_sleepers();
}

void include_read_ahead::look_ahead(const line_source& src, const char* ptr,
                                    int in_pool) {
  if (!engaged_ || known_ != 0 || src.fd < 0 || !src.regular) return;
  // The offset a block was read up to tells the blocks apart.
  const off_t block = lseek(src.fd, 0, SEEK_CUR);
  if (block < 0 || (block == scanned_block_ && ptr < scanned_to_)) return;
  found_.clear();
  handed_ = 0;
  scanned_to_ = scan_include_lines(ptr, in_pool, found_);
  scanned_block_ = block;
  if (found_.empty() || (!s_ && found_.size() < MIN_AHEAD)) return;
  if (!s_ && !start_workers()) {
    engaged_ = false;
    return;
  }
  known_ = found_.size();
  hand_over();
}

bool include_read_ahead::take(const char* line, ahead_file& got) {
  if (known_ == 0) return false;
  shared& s = *s_;
  const std::uint64_t n = s.taken;
  ahead_job& j = s.job(n);
  if (n >= s.handed || std::strcmp(j.line, line) != 0) {
    forget_known();
    return false;
  }
  std::uint64_t c = n;
  if (j.state.load() == JOB_DONE) {
    // Read, as most are by the time the reader gets to them.
  } else if (s.claimed.load() == n &&
             s.claimed.compare_exchange_strong(c, n + 1)) {
    // No worker has got to it: the reader, who needs it now, reads it.
    read_job(s, n);
  } else {
    for (int spin = 0; spin < READER_SPINS && j.state.load() != JOB_DONE;
         ++spin)
      pause_a_little();
    if (j.state.load() != JOB_DONE) {
      s.reader_waiting.store(true);
      while (j.state.load() != JOB_DONE) j.state.wait(JOB_QUEUED);
      s.reader_waiting.store(false);
    }
  }
  s.taken = n + 1;
  s.reader_at.store(n + 1, std::memory_order_relaxed);
  --known_;
  const int size = j.size;
  char* const slot = s.slot(n);
  hand_over();
  if (size < 0) return false;
  got.path = slot + POOL_SIZE;
  got.pool = slot;
  got.size = size;
  got.src = line_source{-1, nullptr, true};
  got.passes = j.passes;
  got.pass_count = j.pass_count;
  return true;
}

void include_read_ahead::forget_known() {
  known_ = 0;
  found_.clear();
  handed_ = 0;
  if (!s_) return;
  // The jobs no worker has claimed are claimed here and never read; those
  // being read are waited for, for their slots.
  shared& s = *s_;
  const std::uint64_t p = s.handed;
  std::uint64_t first_unclaimed = s.claimed.load();
  while (first_unclaimed < p &&
         !s.claimed.compare_exchange_weak(first_unclaimed, p)) {
  }
  for (std::uint64_t k = s.taken; k < std::min(first_unclaimed, p); ++k)
    while (s.job(k).state.load() != JOB_DONE) pause_a_little();
  s.taken = p;
}

void include_read_ahead::end_of_file() {
  forget_known();
  scanned_block_ = -1;
  scanned_to_ = nullptr;
}
