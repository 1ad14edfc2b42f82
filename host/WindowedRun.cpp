// SPDX-License-Identifier: GPL-3.0-or-later
// The first windowed run's socket and the second start's request. Only a
// peer of the same user is answered or asked: the abstract namespace has
// no permissions of its own.
#include <quasset/WindowedRun.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>

namespace {

constexpr char kAsk = 'F', kDone = 'f';
// How long a second start waits for the first run's answer.
constexpr int kAnswerMs = 5000;

// The abstract name for a settings folder: the user and a hash of the
// folder's path as it resolves (a name may not hold a whole path).
sockaddr_un AddressOf(const std::string& folder, socklen_t* length) {
  char* resolved = realpath(folder.c_str(), nullptr);
  const std::string path = resolved ? resolved : folder;
  std::free(resolved);
  std::uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a
  for (const unsigned char c : path) hash = (hash ^ c) * 0x100000001b3ULL;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const int n = std::snprintf(address.sun_path + 1, sizeof address.sun_path - 1, "scanner-suite/Quasset/%lu/%016llx",
                              static_cast<unsigned long>(geteuid()), static_cast<unsigned long long>(hash));
  *length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(n));
  return address;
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

// Asks the run that holds the name to bring its windows forward; whether it
// is one of this user's and said it did.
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

WindowedRun::WindowedRun(const std::string& folder, void (*forward)()) : forward_(forward) {
  socklen_t length = 0;
  const sockaddr_un address = AddressOf(folder, &length);
  // Twice: a first run that ended between the bind and the question leaves
  // the name free again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 && listen(fd, 4) == 0) {
      socket_ = fd;
      role_ = kFirst;
      answering_ = std::thread([this] { Answer(); });
      return;
    }
    const bool taken = errno == EADDRINUSE;
    close(fd);
    if (!taken) return;
    if (AskFirst(address, length)) {
      role_ = kBroughtForward;
      return;
    }
  }
}

WindowedRun::~WindowedRun() {
  if (socket_ < 0) return;
  ending_ = true;
  // Wakes the accept the answering thread waits in.
  shutdown(socket_, SHUT_RDWR);
  answering_.join();
  close(socket_);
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
