// SPDX-License-Identifier: GPL-3.0-or-later
// The suite's own files opened so that nothing in their place holds the
// program: a FIFO (which would wait for a writer), a socket or a device is
// refused at once, in words, by every way the suite opens such a file.
#include "FilesTestSupport.h"

#include <toolbox/Files.h>

#include <gtest/gtest.h>
#include <testsupport/TempRoot.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using filestest::SpecOf;
using testsupport::TempRootTest;

class RegularFiles : public TempRootTest {
 protected:
  // A socket bound at `name` in the root, open for the test's length. It is
  // bound from inside the root, so that a long temporary folder still fits
  // a socket's short address.
  void BindSocket(const std::string& name) {
    socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(socket_, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(name.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, name.c_str(), name.size());
    const int here = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(here, 0);
    ASSERT_EQ(chdir(root_.path().c_str()), 0);
    const int bound = bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    EXPECT_EQ(fchdir(here), 0);
    close(here);
    ASSERT_EQ(bound, 0);
  }
  void TearDown() override {
    if (socket_ >= 0) close(socket_);
  }
  int socket_ = -1;
};

// Each way of opening one of the suite's files, on a path that holds no
// regular file: refused, and nothing left open.
TEST_F(RegularFiles, NothingButARegularFileIsOpenedAndNothingWaits) {
  const std::string fifo = root_.Join("fifo"), sock = root_.Join("sock");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  BindSocket("sock");
  const struct {
    const char* name;
    std::function<OSErr(const std::string&)> open;
  } ways[] = {
      {"read", [](const std::string& p) {
         int fd = -1;
         const OSErr err = TBOpenRegularFile(p.c_str(), O_RDONLY, 0, &fd);
         EXPECT_EQ(fd, -1);
         return err;
       }},
      // A FIFO opened for writing alone would wait for a reader.
      {"write", [](const std::string& p) {
         int fd = -1;
         const OSErr err = TBOpenRegularFile(p.c_str(), O_WRONLY, 0, &fd);
         EXPECT_EQ(fd, -1);
         return err;
       }},
      {"lock", [](const std::string& p) {
         int fd = -1;
         const OSErr err = TBOpenRegularFile(p.c_str(), O_RDWR | O_CREAT, 0600, &fd);
         EXPECT_EQ(fd, -1);
         return err;
       }},
      {"whole", [](const std::string& p) {
         std::vector<unsigned char> bytes;
         return TBReadRegularFile(p.c_str(), 100, &bytes);
       }},
      {"data fork", [](const std::string& p) {
         FSSpec spec = SpecOf(p);
         SInt16 ref = 0;
         return FSpOpenDF(&spec, fsCurPerm, &ref);
       }},
      {"replacement", [](const std::string& p) { return TBReplaceFile(p.c_str(), "x", 1); }},
  };
  for (const std::string& path : {fifo, sock, std::string("/dev/null")})
    for (const auto& way : ways) EXPECT_EQ(way.open(path), notAFileErr) << way.name << " " << path;
  struct stat st {};
  ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// Said once a run for each path, naming it and what it is; a folder is left
// to its reader, which tells it by errno.
TEST_F(RegularFiles, EachRefusalIsSaidOnceNamingThePath) {
  const std::string fifo = root_.Join("said-fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(mkdir(root_.Join("folder").c_str(), 0700), 0);
  testing::internal::CaptureStderr();
  int fd = -1;
  EXPECT_EQ(TBOpenRegularFile(fifo.c_str(), O_RDONLY, 0, &fd), notAFileErr);
  EXPECT_EQ(TBOpenRegularFile(fifo.c_str(), O_RDWR, 0, &fd), notAFileErr);
  EXPECT_EQ(TBOpenRegularFile(root_.Join("folder").c_str(), O_RDONLY, 0, &fd), notAFileErr);
  EXPECT_EQ(errno, EISDIR);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, std::string(program_invocation_short_name) + ": \"" + fifo +
                      "\" is a FIFO, not a regular file: it is neither read nor written\n");
}

// A regular file opens as open() opens it, made when asked, and reads and
// writes wait as usual (no O_NONBLOCK left on it).
TEST_F(RegularFiles, ARegularFileOpensAsUsual) {
  const std::string path = root_.Join("made");
  int fd = -1;
  ASSERT_EQ(TBOpenRegularFile(path.c_str(), O_RDWR | O_CREAT, 0600, &fd), noErr);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
  EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
  ASSERT_EQ(write(fd, "abcdef", 6), 6);
  close(fd);
  std::vector<unsigned char> bytes;
  ASSERT_EQ(TBReadRegularFile(path.c_str(), 4, &bytes), noErr);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abcd");
  EXPECT_EQ(TBReadRegularFile(root_.Join("missing").c_str(), 4, &bytes), fnfErr);
  EXPECT_EQ(TBOpenRegularFile(root_.Join("missing").c_str(), O_RDONLY, 0, &fd), fnfErr);
}

}  // namespace
