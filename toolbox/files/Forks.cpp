// SPDX-License-Identifier: GPL-3.0-or-later
// Open data forks: the table of file reference numbers and reading, writing
// and positioning through them.
//
// Each open fork keeps its own mark and reads and writes at it with
// pread/pwrite, so forks of one file and calls from several threads do not
// disturb each other.
#include "FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <map>
#include <memory>
#include <mutex>

namespace tbfiles {
namespace {

// Owned jointly by the table and the calls using it. All fields but mark are set before the fork
// enters the table and stay fixed, so they are read without mu.
struct Fork {
  std::mutex mu;  // guards mark and the I/O at it
  int fd = -1;
  dev_t dev = 0;
  ino_t ino = 0;
  bool canWrite = false;
  bool shared = false;  // fsRdWrShPerm
  long mark = 0;

  // Also closes the descriptor when Open gives up after handing it to the fork.
  ~Fork() {
    if (fd >= 0) close(fd);
  }
};

class ForkTable {
 public:
  // Opens path with the permission, refusing a second writer.
  OSErr Open(const std::string& path, SInt8 permission, SInt16* refNum) {
    bool wantWrite = permission != fsRdPerm;
    // fsCurPerm asks for whatever can be had: it wants to write but settles for reading, where the
    // explicit write permissions fail instead.
    bool mustWrite = permission == fsWrPerm || permission == fsRdWrPerm || permission == fsRdWrShPerm;
    bool shared = permission == fsRdWrShPerm;
    // Held through the whole open, so that two threads cannot both pass the writer check before
    // either is in the table.
    std::lock_guard lock(mu_);
    int fd = -1;
    OSErr err = TBOpenRegularFile(path.c_str(), wantWrite ? O_RDWR : O_RDONLY, 0, &fd);
    // Only a refusal to write is retried read-only. The errno test relies on the value left by the
    // failed open, so no call may come between them.
    if (err != noErr && err != notAFileErr && wantWrite && !mustWrite &&
        (errno == EACCES || errno == EPERM || errno == EROFS)) {
      wantWrite = false;
      err = TBOpenRegularFile(path.c_str(), O_RDONLY, 0, &fd);
    }
    if (err != noErr) return err;
    auto fork = std::make_shared<Fork>();
    fork->fd = fd;
    struct stat st {};
    if (fstat(fd, &st) != 0) return ErrnoToOSErr(errno, Access::kRead);
    fork->dev = st.st_dev;
    fork->ino = st.st_ino;
    fork->shared = shared;
    // A second fsRdWrPerm gets opWrErr, while fsCurPerm becomes a reader. Its descriptor may still
    // be open for writing, so canWrite is what holds FSWrite back.
    if (wantWrite && WriterLocked(st.st_dev, st.st_ino, shared)) {
      if (mustWrite) return opWrErr;
      wantWrite = false;
    }
    fork->canWrite = wantWrite;
    SInt16 ref = FreeRefNumLocked();
    if (ref == 0) return tmfoErr;
    open_[ref] = std::move(fork);
    *refNum = ref;
    return noErr;
  }

  // Hands out a shared reference, so a fork closed by another thread meanwhile stays valid until
  // the caller is done.
  std::shared_ptr<Fork> Find(SInt16 refNum) {
    std::lock_guard lock(mu_);
    auto it = open_.find(refNum);
    return it == open_.end() ? nullptr : it->second;
  }

  // The fork closes when the last call using it returns.
  bool Remove(SInt16 refNum) {
    std::lock_guard lock(mu_);
    return open_.erase(refNum) == 1;
  }

  bool IsOpen(dev_t dev, ino_t ino, bool* forWriting) {
    std::lock_guard lock(mu_);
    bool found = false;
    *forWriting = false;
    // Does not stop at the first match, since a reader's fork may come before the writer's.
    for (const auto& [ref, fork] : open_) {
      if (fork->dev != dev || fork->ino != ino) continue;
      found = true;
      *forWriting = *forWriting || fork->canWrite;
    }
    return found;
  }

 private:
  // A fork of the file open for writing that a new writer may not join.
  bool WriterLocked(dev_t dev, ino_t ino, bool shared) const {
    // Files are told apart by device and inode, so two paths to one file count as the same. Two
    // writers may coexist only when both asked for fsRdWrShPerm.
    for (const auto& [ref, fork] : open_)
      if (fork->dev == dev && fork->ino == ino && fork->canWrite && !(shared && fork->shared)) return true;
    return false;
  }

  // Numbers go round from 1 to 32767, so a closed number is not reused at
  // once and a stale one is refused.
  SInt16 FreeRefNumLocked() {
    // Tries each number once at most. 0 is never given out and so can mean a full table.
    for (int tries = 0; tries < SHRT_MAX; ++tries) {
      SInt16 ref = next_;
      next_ = next_ == SHRT_MAX ? 1 : SInt16(next_ + 1);
      if (open_.find(ref) == open_.end()) return ref;
    }
    return 0;
  }

  // Guards open_ and next_. It is released before a fork's own mu is taken, so a slow read does
  // not hold up calls on other forks.
  std::mutex mu_;
  std::map<SInt16, std::shared_ptr<Fork>> open_;
  SInt16 next_ = 1;
};

ForkTable& Table() {
  static ForkTable table;
  return table;
}

// Asks the system each time, because other forks or processes can change the file's length.
OSErr EndOfFile(const Fork& fork, long* eof) {
  struct stat st {};
  if (fstat(fork.fd, &st) != 0) return ErrnoToOSErr(errno, Access::kRead);
  *eof = long(st.st_size);
  return noErr;
}

}  // namespace

bool IsFileOpen(dev_t dev, ino_t ino, bool* forWriting) { return Table().IsOpen(dev, ino, forWriting); }

}  // namespace tbfiles

using namespace tbfiles;

OSErr FSpOpenDF(const FSSpec* spec, SInt8 permission, SInt16* refNum) {
  if (!refNum) return paramErr;
  *refNum = 0;
  if (permission < fsCurPerm || permission > fsRdWrShPerm) return paramErr;
  Target t;
  OSErr err = ResolveSpec(spec, &t);
  if (err != noErr) return err;
  // The install is read as a read-only disk would be.
  if (permission != fsRdPerm && (err = TBRefuseInstallWrite(t.path)) != noErr) {
    // An explicit wish to write into the install fails, but fsCurPerm is lowered to reading.
    if (permission != fsCurPerm) return err;
    permission = fsRdPerm;
  }
  return Table().Open(t.path, permission, refNum);
}

OSErr FSRead(SInt16 refNum, long* count, void* buffPtr) {
  auto fork = Table().Find(refNum);
  if (!fork) return rfNumErr;
  if (!count || *count < 0 || (*count > 0 && !buffPtr)) return paramErr;
  std::lock_guard lock(fork->mu);
  long wanted = *count;
  long done = 0;
  // pread may return fewer bytes than asked, so it is repeated until the count is met, the file
  // ends or an error occurs.
  while (done < wanted) {
    ssize_t n = pread(fork->fd, static_cast<char*>(buffPtr) + done, std::size_t(wanted - done), fork->mark + done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *count = done;
      // Bytes read before the error still count: both *count and the mark include them.
      fork->mark += done;
      return ErrnoToOSErr(errno, Access::kRead);
    }
    if (n == 0) break;
    done += long(n);
  }
  fork->mark += done;
  *count = done;
  // With the mark at 90 in a file of 100 bytes, asking for 20 gives 10 bytes, mark 100 and eofErr.
  // A count of 0 gives noErr even at the end.
  return done < wanted ? eofErr : noErr;
}

OSErr FSWrite(SInt16 refNum, long* count, const void* buffPtr) {
  auto fork = Table().Find(refNum);
  if (!fork) return rfNumErr;
  if (!count || *count < 0 || (*count > 0 && !buffPtr)) return paramErr;
  if (!fork->canWrite) {
    *count = 0;
    return wrPermErr;
  }
  std::lock_guard lock(fork->mu);
  long wanted = *count;
  long done = 0;
  OSErr err = noErr;
  while (done < wanted) {
    ssize_t n = pwrite(fork->fd, static_cast<const char*>(buffPtr) + done, std::size_t(wanted - done),
                       fork->mark + done);
    if (n < 0 && errno == EINTR) continue;
    // A return of 0 is made an error too, else the loop could go round without end.
    if (n <= 0) {
      err = n < 0 ? ErrnoToOSErr(errno, Access::kWrite) : OSErr(ioErr);
      break;
    }
    done += long(n);
  }
  // After a failure the mark stands behind the bytes that were written, and *count tells how many.
  fork->mark += done;
  *count = done;
  return err;
}

// Frees the number at once; a call still running on the fork finishes first, then the descriptor
// closes.
OSErr FSClose(SInt16 refNum) { return Table().Remove(refNum) ? noErr : rfNumErr; }

OSErr GetFPos(SInt16 refNum, long* filePos) {
  auto fork = Table().Find(refNum);
  if (!fork) return rfNumErr;
  if (!filePos) return paramErr;
  std::lock_guard lock(fork->mu);
  *filePos = fork->mark;
  return noErr;
}

OSErr SetFPos(SInt16 refNum, SInt16 posMode, long posOff) {
  auto fork = Table().Find(refNum);
  if (!fork) return rfNumErr;
  std::lock_guard lock(fork->mu);
  long eof = 0;
  OSErr err = EndOfFile(*fork, &eof);
  if (err != noErr) return err;
  long base;
  switch (posMode) {
    case fsAtMark: return noErr;
    case fsFromStart: base = 0; break;
    case fsFromLEOF: base = eof; break;
    case fsFromMark: base = fork->mark; break;
    default: return paramErr;
  }
  // Compared without adding base and posOff, whose sum could overflow. With mark 40 and end 100,
  // fsFromMark takes -40 to 60: -50 gives posErr and leaves the mark, 70 puts it at 100 with
  // eofErr.
  if (posOff < -base) return posErr;
  if (posOff > eof - base) {
    fork->mark = eof;
    return eofErr;
  }
  fork->mark = base + posOff;
  return noErr;
}

OSErr GetEOF(SInt16 refNum, long* logEOF) {
  auto fork = Table().Find(refNum);
  if (!fork) return rfNumErr;
  if (!logEOF) return paramErr;
  return EndOfFile(*fork, logEOF);
}

OSErr SetEOF(SInt16 refNum, long logEOF) {
  auto fork = Table().Find(refNum);
  if (!fork) return rfNumErr;
  if (logEOF < 0) return paramErr;
  if (!fork->canWrite) return wrPermErr;
  std::lock_guard lock(fork->mu);
  // Lengthening fills the new part with zeros and leaves the mark where it was.
  if (ftruncate(fork->fd, off_t(logEOF)) != 0) return ErrnoToOSErr(errno, Access::kWrite);
  // Only this fork's mark is drawn back to the new end; other forks of the file keep theirs.
  fork->mark = std::min(fork->mark, logEOF);
  return noErr;
}
