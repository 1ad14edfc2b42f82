// SPDX-License-Identifier: GPL-3.0-or-later
// Process marks: this process's, and whether the process another names
// still runs (ProcessMarks.h).
#include <toolbox/ProcessMarks.h>

#include <toolbox/Files.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

namespace {

// Where this process runs, as a mark names it. Empty when the boot cannot
// be read: marks are then the process number alone.
struct Host {
  std::string boot, names, machine, name;
};

// The first line of a small file of the system, or "" when there is none.
std::string FirstLineOf(const char* path) {
  std::vector<unsigned char> bytes;
  if (TBReadRegularFile(path, 256, &bytes) != noErr) return std::string();
  std::string line(bytes.begin(), bytes.end());
  line.erase(std::min(line.find('\n'), line.size()));
  return line;
}

// A field of a mark: no blank in it, never empty.
std::string Field(std::string text) {
  std::replace_if(text.begin(), text.end(), [](char c) { return UInt8(c) <= ' '; }, '_');
  return text.empty() ? "-" : text;
}

// Kept for the life of the process, never destroyed: files still open are
// written and closed by handlers that run at exit, after static objects go.
const Host& ThisHost() {
  static const Host& host = *[] {
    auto* h = new Host;
    const std::string boot = FirstLineOf("/proc/sys/kernel/random/boot_id");
    struct stat ns {};
    if (boot.empty() || stat("/proc/self/ns/pid", &ns) != 0) return h;
    std::string machine = FirstLineOf("/etc/machine-id");
    if (machine.empty()) machine = FirstLineOf("/var/lib/dbus/machine-id");
    char name[256]{};
    gethostname(name, sizeof name - 1);
    h->boot = Field(boot);
    h->names = std::to_string(static_cast<unsigned long long>(ns.st_ino));
    h->machine = Field(machine);
    h->name = Field(name);
    return h;
  }();
  return host;
}

// The process number of a mark's first field.
long ProcessNumber(std::string_view digits) {
  constexpr long kLargestProcess = 0x7FFFFFFF;  // pid_t's range
  long pid = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
    if (pid > kLargestProcess) return 0;
  }
  return pid;
}

// A process number that names no running process here.
bool ProcessGone(long pid) { return pid > 0 && pid != long(getpid()) && kill(pid_t(pid), 0) != 0 && errno == ESRCH; }

}  // namespace

std::string TBProcessMark() {
  const Host& h = ThisHost();
  std::string mark = std::to_string(long(getpid()));
  if (!h.boot.empty()) mark += " " + h.boot + " " + h.names + " " + h.machine + " " + h.name;
  return mark;
}

long TBMarkedProcess(const char* mark, std::size_t size, bool* gone) {
  *gone = false;
  const std::string_view text(mark, size);
  const std::size_t blank = std::min(text.find(' '), text.size());
  const long pid = ProcessNumber(text.substr(0, blank));
  if (pid == 0) return 0;
  if (blank == size) {
    *gone = ProcessGone(pid);
    return pid;
  }
  // BOOT PIDNS MACHINE HOSTNAME: the host name is the rest, as written.
  std::string_view fields[4];
  std::string_view rest = text.substr(blank + 1);
  for (int k = 0; k < 3; ++k) {
    const std::size_t end = rest.find(' ');
    if (end == std::string_view::npos) return 0;
    fields[k] = rest.substr(0, end);
    rest.remove_prefix(end + 1);
  }
  fields[3] = rest;
  const Host& here = ThisHost();
  if (here.boot.empty()) return pid;
  if (fields[0] == here.boot)
    *gone = fields[1] == here.names && ProcessGone(pid);
  else
    *gone = fields[2] == here.machine && here.machine != "-" && fields[3] == here.name;
  return pid;
}
