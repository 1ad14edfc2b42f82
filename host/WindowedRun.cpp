// SPDX-License-Identifier: GPL-3.0-or-later
// The first windowed run's socket and the second start's request. Both live
// in a folder only the person can make things in, their runtime folder: a
// name in the abstract namespace, which has no permissions, could be taken
// first by anyone. The first run holds a lock beside the socket for its
// life, so that a socket a killed run left is told from a run that is
// there. Only a peer of the same user is answered or asked.
#include <quasset/WindowedRun.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kAsk = 'F', kDone = 'f';
// How long a second start waits for the first run's answer, and for a first
// run that holds the lock to answer at all (it may be starting or ending).
constexpr int kAnswerMs = 5000;
constexpr int kRetryMs = 20;

// The folder the socket goes in: the person's runtime folder, or where the
// system gives none, a folder of theirs in the temporary folder.
std::string PlaceFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/') return runtime;
  const char* tmp = std::getenv("TMPDIR");
  const std::string folder = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/scanner-suite-" +
                             std::to_string(static_cast<unsigned long>(geteuid()));
  mkdir(folder.c_str(), 0700);
  return folder;
}

// The names of the socket and its lock for a settings folder: a hash of the
// folder's path as it resolves (a socket's name may not hold a whole path).
std::string NameFor(const std::string& settings) {
  char* resolved = realpath(settings.c_str(), nullptr);
  const std::string path = resolved ? resolved : settings;
  std::free(resolved);
  std::uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a
  for (const unsigned char c : path) hash = (hash ^ c) * 0x100000001b3ULL;
  char name[32];
  std::snprintf(name, sizeof name, "Quasset-%016llx", static_cast<unsigned long long>(hash));
  return name;
}

// The socket's address through the folder's descriptor, which holds
// however long the folder's path is.
sockaddr_un AddressIn(int folder, const std::string& name, socklen_t* length) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const int n = std::snprintf(address.sun_path, sizeof address.sun_path, "/proc/self/fd/%d/%s.socket", folder,
                              name.c_str());
  *length = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(n) + 1);
  return address;
}

// A folder of this user's that nobody else may use.
bool PrivateFolder(const struct stat& st) {
  return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

bool SameUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

bool WriteByte(int fd, char c) {
  for (;;) {
    const ssize_t n = send(fd, &c, 1, MSG_NOSIGNAL);
    if (n == 1) return true;
    if (n < 0 && errno == EINTR) continue;
    return false;
  }
}

// One byte within `ms` milliseconds; false at the end, a failure or the time.
bool ReadByte(int fd, char* c, int ms) {
  pollfd p{fd, POLLIN, 0};
  int ready = 0;
  while ((ready = poll(&p, 1, ms)) < 0 && errno == EINTR) {
  }
  if (ready <= 0) return false;
  ssize_t n = 0;
  while ((n = recv(fd, c, 1, 0)) < 0 && errno == EINTR) {
  }
  return n == 1;
}

// Asks the run that listens on the socket to bring its windows forward;
// whether it is one of this user's and said it did.
bool AskFirst(const sockaddr_un& address, socklen_t length) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  char answer = 0;
  const bool asked = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 && SameUser(fd) &&
                     WriteByte(fd, kAsk) && ReadByte(fd, &answer, kAnswerMs) && answer == kDone;
  close(fd);
  return asked;
}

}  // namespace

WindowedRun::WindowedRun(const std::string& settings, void (*forward)()) : forward_(forward) {
  place_ = PlaceFolder();
  // Looked at through a descriptor, so the folder checked is the one used.
  // A place that is not the person's own and closed to others, whatever
  // keeps it from being used (another user's private folder cannot even be
  // opened), shows no windows: who else could make things there is not
  // known.
  folder_ = open(place_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  struct stat st {};
  if (folder_ < 0 || fstat(folder_, &st) != 0) {
    const int err = errno;
    role_ = kPlaceNotPrivate;
    if (lstat(place_.c_str(), &st) != 0 || PrivateFolder(st)) placeError_ = err;
    return;
  }
  if (!PrivateFolder(st)) {
    role_ = kPlaceNotPrivate;
    return;
  }
  const std::string name = NameFor(settings);
  lockName_ = name + ".lock";
  socketName_ = name + ".socket";
  socklen_t length = 0;
  const sockaddr_un address = AddressIn(folder_, name, &length);
  // A run holding the lock that does not answer yet is starting (or
  // ending): it is asked again until it answers, or the lock comes free.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerMs);
  for (;;) {
    if (TakeLock()) {
      unlinkat(folder_, socketName_.c_str(), 0);  // a killed run's
      const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (fd < 0) return;
      if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 || listen(fd, 4) != 0) {
        close(fd);
        return;
      }
      socket_ = fd;
      role_ = kFirst;
      answering_ = std::thread([this] { Answer(); });
      return;
    }
    if (AskFirst(address, length)) {
      role_ = kBroughtForward;
      return;
    }
    if (std::chrono::steady_clock::now() >= giveUp) return;
    poll(nullptr, 0, kRetryMs);
  }
}

std::string WindowedRun::refusal() const {
  const std::string what = placeError_ == 0 ? "is another user's or open to others"
                                            : std::string("could not be opened (") + std::strerror(placeError_) + ")";
  return "the folder \"" + place_ + "\" that tells whether Quasset is already open " + what +
         ": no windows are shown; set XDG_RUNTIME_DIR to a folder of yours that only you may use";
}

// The lock is the file the name holds when it is taken: the last run
// removes it as it ends, and one that took the lock of a file removed
// meanwhile takes the new one's.
bool WindowedRun::TakeLock() {
  for (;;) {
    const int fd = openat(folder_, lockName_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    struct stat held {}, named {};
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      close(fd);
      return false;
    }
    if (fstat(fd, &held) == 0 && fstatat(folder_, lockName_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
      lock_ = fd;
      return true;
    }
    close(fd);
  }
}

WindowedRun::~WindowedRun() {
  if (socket_ >= 0) {
    ending_ = true;
    // Wakes the accept the answering thread waits in.
    shutdown(socket_, SHUT_RDWR);
    answering_.join();
    close(socket_);
    unlinkat(folder_, socketName_.c_str(), 0);
  }
  if (lock_ >= 0) {
    unlinkat(folder_, lockName_.c_str(), 0);
    close(lock_);
  }
  if (folder_ >= 0) close(folder_);
}

void WindowedRun::Answer() {
  for (;;) {
    const int peer = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (ending_) {
      if (peer >= 0) close(peer);
      return;
    }
    if (peer < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    char asked = 0;
    if (SameUser(peer) && ReadByte(peer, &asked, kAnswerMs) && asked == kAsk) {
      if (forward_) forward_();
      WriteByte(peer, kDone);
    }
    close(peer);
  }
}
