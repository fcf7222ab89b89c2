// mailer: the whole output of a run mailed to one address through the
// system's mail command. The body goes into a private temporary file
// (mkstemp, mode 0600, in TMPDIR or /tmp; removed by every ending of the
// run) through a stream that puts a blank before every line beginning with
// '~', since mail programs take such lines as escape commands (some run
// "~!command" even from a pipe). The mail command is started without a
// shell, the address its one argument, the file its standard input, and no
// descriptor beyond 0-2 open in it. An address with a control character is
// refused: a newline in it would add header lines where mail programs hand
// the message to "sendmail -t".
#include "mailer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "edition/files.h"
#include "kron_utl.h"
#include "settings.h"

extern char** environ;

FILE* mail_file = nullptr;

namespace {

constexpr const char* MAIL_COMMAND = "mail";

// The descriptor of the mail file and whether the next byte begins a line.
struct body_sink {
  int fd;
  bool at_line_start;
};
body_sink sink{-1, true};

bool write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

ssize_t sink_write(void* cookie, const char* data, std::size_t size) {
  body_sink* s = static_cast<body_sink*>(cookie);
  std::size_t done = 0;
  while (done < size) {
    if (s->at_line_start && data[done] == '~' && !write_all(s->fd, " ", 1))
      return -1;
    const void* nl = std::memchr(data + done, '\n', size - done);
    std::size_t end =
        nl != nullptr ? static_cast<const char*>(nl) - data + 1 : size;
    if (!write_all(s->fd, data + done, end - done)) return -1;
    s->at_line_start = nl != nullptr;
    done = end;
  }
  return static_cast<ssize_t>(size);
}

int sink_close(void* cookie) {
  body_sink* s = static_cast<body_sink*>(cookie);
  int result = ::close(s->fd);
  s->fd = -1;
  return result;
}

[[noreturn]] void mail_fails() {
  my_error(ERR_WRITE_EMAIL, "", 0, email_adr != nullptr ? email_adr : "", 0);
}

[[noreturn]] void mail_fails_removing() {
  temp_file_remove(TEMP_MAIL);
  mail_fails();
}

// An address that mail could take for an option, or that holds a control
// character (a newline would start a header line of its own).
bool address_refused(const char* address) {
  if (address == nullptr || address[0] == '-') return true;
  for (const char* p = address; *p != '\0'; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c == 0x7F) return true;
  }
  return false;
}

// Runs the mail command on the file at `fd`; true when it ends with status 0.
bool run_mail_command(int fd) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  posix_spawnattr_t attr;
  if (posix_spawnattr_init(&attr) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return false;
  }
  // kron ignores SIGXFSZ for itself (see kron_main); mail gets the default.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGXFSZ);
  bool ok = posix_spawn_file_actions_adddup2(&actions, fd, 0) == 0 &&
            posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0 &&
            posix_spawnattr_setsigdefault(&attr, &defaults) == 0 &&
            posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF) == 0;
  pid_t pid = 0;
  if (ok) {
    char command[] = "mail";
    char* argv[] = {command, email_adr, nullptr};
    ok = posix_spawnp(&pid, MAIL_COMMAND, &actions, &attr, argv, environ) == 0;
  }
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (!ok) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void mail_setup() {
  if (address_refused(email_adr)) mail_fails();
  const char* dir = std::getenv("TMPDIR");
  if (dir == nullptr || *dir == '\0') dir = "/tmp";
  int fd = temp_file_create(TEMP_MAIL, dir, "kron");
  if (fd < 0) mail_fails();
  sink = body_sink{fd, true};
  cookie_io_functions_t io{nullptr, sink_write, nullptr, sink_close};
  mail_file = fopencookie(&sink, "w", io);
  if (mail_file == nullptr) mail_fails_removing();
  is_tty = 0;
  std::fprintf(mail_file, FILE_TEXTS.mail_subject,
               prgr_name != nullptr ? prgr_name : "", sys_year, sys_month,
               sys_day, sys_hour, sys_min, sys_sec);
}

void mail_deliver() {
  if (mail_file == nullptr) return;
  // A write that failed on the way (a full disk, a file size limit) loses
  // part of the body as surely as a failing close.
  const bool lost = std::ferror(mail_file) != 0;
  int closed = std::fclose(mail_file);
  mail_file = nullptr;
  if (closed != 0 || lost) mail_fails_removing();
  int fd = ::open(temp_file_path(TEMP_MAIL), O_RDONLY | O_CLOEXEC);
  if (fd < 0) mail_fails_removing();
  std::fflush(stdout);
  bool ok = run_mail_command(fd);
  ::close(fd);
  temp_file_remove(TEMP_MAIL);
  if (!ok) mail_fails();
}
