// Whole-file replacement through a temporary beside the file, so a failure
// at any point leaves the old contents as they were.
#include "FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Creates a new temporary beside path as open() creates files, so that a
// file replacing nothing gets the mode the process's umask allows.
int CreateTemporary(const char* path, std::string* temp) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 64; ++attempt) {
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%ld.%u.tmp", long(getpid()), counter.fetch_add(1));
    *temp = std::string(path) + suffix;
    int fd = open(temp->c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The old file's mode and extended attributes (type and creator among them)
// go with its contents to the replacement. Attributes the file system
// refuses are skipped: the contents matter more than a lost attribute.
void CopyMetadata(const char* from, int toFd) {
  struct stat st {};
  if (stat(from, &st) != 0) return;
  fchmod(toFd, st.st_mode & 07777);
  ssize_t len = listxattr(from, nullptr, 0);
  if (len <= 0) return;
  std::vector<char> names(std::size_t(len) + 1, '\0');
  len = listxattr(from, names.data(), names.size() - 1);
  for (ssize_t at = 0; at < len; at += ssize_t(std::strlen(names.data() + at)) + 1) {
    const char* name = names.data() + at;
    ssize_t valueSize = getxattr(from, name, nullptr, 0);
    if (valueSize < 0) continue;
    std::vector<char> value(static_cast<std::size_t>(valueSize));
    valueSize = getxattr(from, name, value.data(), value.size());
    if (valueSize >= 0) fsetxattr(toFd, name, value.data(), std::size_t(valueSize), 0);
  }
}

int WriteAll(int fd, const unsigned char* p, std::size_t n) {
  while (n > 0) {
    ssize_t put = write(fd, p, n);
    if (put < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += put;
    n -= std::size_t(put);
  }
  return 0;
}

}  // namespace

OSErr TBErrnoToOSErr(int err, bool writing) {
  return tbfiles::ErrnoToOSErr(err, writing ? tbfiles::Access::kWrite : tbfiles::Access::kRead);
}

OSErr TBBeginReplacement(const char* path, TBFileReplacement* r) {
  if (!path || !*path || !r) return paramErr;
  r->path = path;
  r->fd = CreateTemporary(path, &r->temp);
  if (r->fd < 0) {
    r->temp.clear();
    return TBErrnoToOSErr(errno, true);
  }
  CopyMetadata(path, r->fd);
  return noErr;
}

OSErr TBCommitReplacement(TBFileReplacement* r, int* keepOpen) {
  if (keepOpen) *keepOpen = -1;
  if (!r || r->fd < 0) return paramErr;
  int err = fsync(r->fd) != 0 ? errno : 0;
  if (!err && rename(r->temp.c_str(), r->path.c_str()) != 0) err = errno;
  if (err) {
    TBAbandonReplacement(r);
    return TBErrnoToOSErr(err, true);
  }
  if (keepOpen)
    *keepOpen = r->fd;
  else
    close(r->fd);
  r->fd = -1;
  r->temp.clear();
  return noErr;
}

void TBAbandonReplacement(TBFileReplacement* r) {
  if (!r || r->fd < 0) return;
  close(r->fd);
  unlink(r->temp.c_str());
  r->fd = -1;
  r->temp.clear();
}

OSErr TBReplaceFile(const char* path, const void* bytes, std::size_t size, int* keepOpen) {
  if (keepOpen) *keepOpen = -1;
  if (!path || !*path || (!bytes && size > 0)) return paramErr;
  TBFileReplacement r;
  if (const OSErr err = TBBeginReplacement(path, &r); err != noErr) return err;
  if (const int err = WriteAll(r.fd, static_cast<const unsigned char*>(bytes), size)) {
    TBAbandonReplacement(&r);
    return TBErrnoToOSErr(err, true);
  }
  return TBCommitReplacement(&r, keepOpen);
}
