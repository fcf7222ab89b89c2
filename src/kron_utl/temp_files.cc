// kron_utl: the temporary files of a run (the mail body, a response file
// being written) that no ending of the run leaves behind. Each name is kept
// in a fixed buffer, so that the handler of SIGINT, SIGTERM, SIGHUP and
// SIGQUIT can remove it with nothing but unlink() before the signal ends
// the run as it would have; an exit() removes it from an exit handler.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "kron_utl.h"

namespace {

constexpr int CLEANUP_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr const char* TEMP_SUFFIX = "XXXXXX";

struct temp_slot {
  char path[TEMP_PATH_MAX + 1];
  volatile sig_atomic_t live;  // path names a file of ours
};
temp_slot slots[TEMP_SLOTS];

// Unlinked before it is forgotten, so that a signal in between still finds
// the name.
void remove_slot(temp_slot& s) {
  if (!s.live) return;
  unlink(s.path);
  s.live = 0;
}

void block_cleanup_signals(int how, sigset_t* old) {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : CLEANUP_SIGNALS) sigaddset(&set, sig);
  sigprocmask(how, &set, old);
}

extern "C" void on_cleanup_signal(int sig) {
  const int saved = errno;
  for (temp_slot& s : slots)
    if (s.live) unlink(s.path);
  signal(sig, SIG_DFL);
  raise(sig);  // delivered when the handler returns
  errno = saved;
}

extern "C" void on_exit_cleanup() {
  for (temp_slot& s : slots) remove_slot(s);
}

// Installed with the first temporary file. A signal that was ignored when
// the run began stays ignored.
void install_cleanup() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  std::atexit(on_exit_cleanup);
  for (int sig : CLEANUP_SIGNALS) {
    struct sigaction old;
    if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN)
      continue;
    struct sigaction act;
    std::memset(&act, 0, sizeof act);
    act.sa_handler = on_cleanup_signal;
    sigemptyset(&act.sa_mask);
    for (int other : CLEANUP_SIGNALS) sigaddset(&act.sa_mask, other);
    sigaction(sig, &act, nullptr);
  }
}

}  // namespace

int temp_file_create(int slot, const char* dir, const char* prefix) {
  temp_slot& s = slots[slot];
  const std::size_t d = std::strlen(dir);
  const std::size_t p = std::strlen(prefix);
  const std::size_t x = std::strlen(TEMP_SUFFIX);
  if (d + 1 + p + x > TEMP_PATH_MAX) {
    errno = ENAMETOOLONG;
    return -1;
  }
  install_cleanup();
  std::memcpy(s.path, dir, d);
  s.path[d] = '/';
  std::memcpy(s.path + d + 1, prefix, p);
  std::memcpy(s.path + d + 1 + p, TEMP_SUFFIX, x + 1);
  // No signal comes between making the file and recording it.
  sigset_t old;
  block_cleanup_signals(SIG_BLOCK, &old);
  const int fd = mkostemp(s.path, O_CLOEXEC);
  const int reason = errno;
  if (fd >= 0) s.live = 1;
  sigprocmask(SIG_SETMASK, &old, nullptr);
  errno = reason;
  return fd;
}

const char* temp_file_path(int slot) {
  return slots[slot].live ? slots[slot].path : nullptr;
}

void temp_file_keep(int slot) {
  slots[slot].live = 0;
}

void temp_file_remove(int slot) {
  remove_slot(slots[slot]);
}
