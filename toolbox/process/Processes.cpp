// SPDX-License-Identifier: GPL-3.0-or-later
// The process list: this process and the programs it launched, launching
// with posix_spawn and an argument vector, and LaunchApplication.

#include "ProcessInternals.h"

#include <toolbox/Endian.h>
#include <toolbox/Files.h>
#include <toolbox/Memory.h>
#include <toolbox/Time.h>
#include <toolbox/UITestDriver.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

// Keeps a table of this process and the programs it started, and answers the process calls from
// it. The table is built on first use with this process in slot 0; proc::Launch appends an entry
// for each program it spawns. Reap polls the children without blocking, so that queries can pass
// over those that have ended. Ended entries keep their place, flagged as exited, until
// TBWaitForProcess hands over the exit status and removes them.
extern char** environ;

namespace {

constexpr UInt32 kInfoRecordLength = 60;  // the classic record: every field up to processAppSpec
// This process's own number; launched programs count up from 0x1001.
constexpr UInt32 kFirstPSN = 0x1000;

// Callers know an entry by psn, the kernel by pid. The status counts once the program has ended:
// its exit code, or -1 when it did not exit normally.
struct Process {
  ProcessSerialNumber psn{};
  pid_t pid = 0;
  OSType signature = FourCC("????");
  std::string path;
  UInt32 launchTicks = 0;
  bool exited = false;
  int status = 0;
};

struct ProcessList {
  std::vector<Process> all;  // [0] is this process
  // Only ever counts up, so removing an entry does not free its number for the next launch.
  UInt32 nextPSN = kFirstPSN + 1;
  ProcessSerialNumber front{0, kFirstPSN};
};

ProcessList& P() {
  static ProcessList list = [] {
    ProcessList l;
    Process self;
    self.psn = ProcessSerialNumber{0, kFirstPSN};
    self.pid = getpid();
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    // readlink writes no terminator, so the path is taken by its length.
    if (n > 0) self.path.assign(exe, size_t(n));
    l.all.push_back(self);
    return l;
  }();
  return list;
}

bool Same(const ProcessSerialNumber& a, const ProcessSerialNumber& b) {
  return a.highLongOfPSN == b.highLongOfPSN && a.lowLongOfPSN == b.lowLongOfPSN;
}

// Replaces the kCurrentProcess constant with this process's real number. Other numbers pass
// through unchanged, known or not.
ProcessSerialNumber Resolve(const ProcessSerialNumber& psn) {
  return Same(psn, ProcessSerialNumber{0, kCurrentProcess}) ? P().all[0].psn : psn;
}

// Notes launched programs that have ended; they leave the list.
void Reap() {
  for (Process& p : P().all) {
    // This process is not its own child, and a child already collected must not be waited on
    // again, since the system may reuse its pid.
    if (p.pid == getpid() || p.exited) continue;
    int status = 0;
    // With WNOHANG a running child gives 0, not its pid, so it is left alone and the loop does not
    // block.
    if (waitpid(p.pid, &status, WNOHANG) == p.pid) {
      p.exited = true;
      p.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
  }
}

// Also finds entries that have exited, so callers test that themselves. The pointer goes into the
// vector: do not keep it across a launch or a removal.
Process* Find(const ProcessSerialNumber& psn) {
  const ProcessSerialNumber want = Resolve(psn);
  for (Process& p : P().all) {
    if (Same(p.psn, want)) return &p;
  }
  return nullptr;
}

std::string BaseName(const std::string& path) {
  std::string s = path;
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  const size_t slash = s.rfind('/');
  return slash == std::string::npos ? s : s.substr(slash + 1);
}

}  // namespace

namespace proc {

bool ProgramOf(const std::string& path, std::string* program) {
  struct stat st {};
  if (TBStatItem(path.c_str(), true, &st) != noErr) return false;
  if (S_ISREG(st.st_mode) && IsDesktopEntryPath(path)) return DesktopEntryProgram(path, program);
  std::string exe = path;
  if (S_ISDIR(st.st_mode)) {
    // /apps/Paint.app leads to /apps/Paint.app/Contents/MacOS/Paint. A dot in first place is part
    // of the name and is not cut.
    std::string name = BaseName(path);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    exe = path + "/Contents/MacOS/" + name;
    // Refills st with the inner program's details, so the checks below judge that file and not the
    // folder.
    if (TBStatItem(exe.c_str(), true, &st) != noErr) return false;
  }
  if (!S_ISREG(st.st_mode) || TBCheckAccess(exe.c_str(), X_OK) != noErr) return false;
  // Callers that need only the yes or no pass null.
  if (program) *program = exe;
  return true;
}

OSType SignatureOf(const std::string& path) {
  std::vector<unsigned char> pkgInfo;
  // PkgInfo holds a four-byte type and then a four-byte creator: APPLttxt gives ttxt. Requiring
  // all 8 bytes keeps the read at offset 4 inside the buffer.
  if (TBReadRegularFile((path + "/Contents/PkgInfo").c_str(), 8, &pkgInfo) == noErr && pkgInfo.size() == 8)
    return be::Get32(pkgInfo.data() + 4);
  FSSpec spec{};
  FInfo info{};
  if (PathToFSSpec(path.c_str(), &spec) == noErr && FSpGetFInfo(&spec, &info) == noErr) return info.fdCreator;
  return 0;
}

OSErr Launch(const std::string& path, const std::vector<std::string>& documents, ProcessSerialNumber* psn) {
  struct stat st {};
  if (TBStatItem(path.c_str(), true, &st) != noErr) return fnfErr;
  std::vector<std::vector<std::string>> commands;
  // An entry is read as a regular file or refused: whatever else stands in
  // its place is never waited on.
  if (!S_ISDIR(st.st_mode) && IsDesktopEntryPath(path)) {
    if (const OSErr err = DesktopEntryCommands(path, documents, &commands); err != noErr) return err;
  } else {
    std::string program;
    if (!ProgramOf(path, &program)) return kLSNotAnApplicationErr;
    // The program's path is both what is spawned and the first argument; the documents follow it.
    commands.push_back({program});
    commands.back().insert(commands.back().end(), documents.begin(), documents.end());
  }
  ProcessList& list = P();
  for (std::vector<std::string>& args : commands) {
    std::vector<char*> argv;
    // These pointers go into the strings of args, which must stay unchanged until posix_spawn
    // returns.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Takes the program by its path, with no search of PATH and no shell, so blanks and quotes in
    // document names need no escaping.
    if (posix_spawn(&pid, args[0].c_str(), nullptr, nullptr, argv.data(), environ) != 0) return memFullErr;
    Process p;
    p.psn = ProcessSerialNumber{0, list.nextPSN++};
    p.pid = pid;
    p.signature = SignatureOf(path);
    p.path = path;
    p.launchTicks = TickCount();
    list.all.push_back(p);
    // A desktop entry can give several commands; the caller gets the number of the first one's
    // process.
    if (psn && &args == &commands.front()) *psn = p.psn;
  }
  // Recorded once for the whole call, after every command has started: the application's path,
  // then each document on a line of its own.
  std::string text = path;
  for (const std::string& d : documents) text += "\n" + d;
  TBUITestRecordEffect(kTBEffectLaunch, long(documents.size()), text);
  return noErr;
}

bool FindBySignature(OSType signature, ProcessSerialNumber* psn) {
  Reap();
  for (const Process& p : P().all) {
    if (p.pid != getpid() && !p.exited && p.signature == signature) {
      if (psn) *psn = p.psn;
      return true;
    }
  }
  return false;
}

bool IsKnownProcess(const ProcessSerialNumber& psn) {
  Reap();
  const Process* p = Find(psn);
  return p && !p->exited;
}

bool IsCurrentProcess(const ProcessSerialNumber& psn) { return Same(Resolve(psn), P().all[0].psn); }

}  // namespace proc

OSErr GetCurrentProcess(ProcessSerialNumber* PSN) {
  if (!PSN) return paramErr;
  *PSN = P().all[0].psn;
  return noErr;
}

OSErr GetFrontProcess(ProcessSerialNumber* PSN) {
  if (!PSN) return paramErr;
  // This process's application gives up the front only when a test says so.
  *PSN = TBUITestIsApplicationFront() ? P().front : ProcessSerialNumber{0, kNoProcess};
  return noErr;
}

// Start a walk with kNoProcess and pass each result back in. The end is procNotFound, with the
// number set to kNoProcess again.
OSErr GetNextProcess(ProcessSerialNumber* PSN) {
  if (!PSN) return paramErr;
  Reap();
  const auto& all = P().all;
  size_t start = 0;
  if (!Same(*PSN, ProcessSerialNumber{0, kNoProcess})) {
    const ProcessSerialNumber want = Resolve(*PSN);
    // Exited entries count as a starting point, so a walk can go on from a program that ended
    // since the last call.
    auto it = std::find_if(all.begin(), all.end(), [&](const Process& p) { return Same(p.psn, want); });
    if (it == all.end()) {
      *PSN = ProcessSerialNumber{0, kNoProcess};
      return procNotFound;
    }
    start = size_t(it - all.begin()) + 1;
  }
  for (size_t i = start; i < all.size(); ++i) {
    if (!all[i].exited) {
      *PSN = all[i].psn;
      return noErr;
    }
  }
  *PSN = ProcessSerialNumber{0, kNoProcess};
  return procNotFound;
}

OSErr GetProcessInformation(const ProcessSerialNumber* PSN, ProcessInfoRec* info) {
  // The caller must set processInfoLength before the call.
  if (!PSN || !info || info->processInfoLength < kInfoRecordLength) return paramErr;
  Reap();
  const Process* p = Find(*PSN);
  if (!p || p->exited) return procNotFound;
  if (info->processName) {
    // A Pascal string: a length byte, then at most 31 characters with no terminator, so the
    // caller's buffer needs 32 bytes.
    std::string name = BaseName(p->path).substr(0, 31);
    info->processName[0] = UInt8(name.size());
    std::memcpy(info->processName + 1, name.data(), name.size());
  }
  info->processNumber = p->psn;
  info->processType = FourCC("APPL");
  info->processSignature = p->signature;
  info->processMode = 0;
  info->processLocation = nullptr;
  info->processSize = 0;
  info->processFreeMem = 0;
  info->processLauncher = p == &P().all[0] ? ProcessSerialNumber{0, kNoProcess} : P().all[0].psn;
  info->processLaunchDate = p->launchTicks;
  info->processActiveTime = 0;
  if (info->processAppSpec) PathToFSSpec(p->path.c_str(), info->processAppSpec);
  return noErr;
}

OSErr SetFrontProcess(const ProcessSerialNumber* PSN) {
  if (!PSN) return paramErr;
  if (!proc::IsKnownProcess(*PSN)) return procNotFound;
  // Stored resolved, so GetFrontProcess returns a real number and not the kCurrentProcess
  // constant. Only this record changes.
  P().front = Resolve(*PSN);
  return noErr;
}

OSErr SameProcess(const ProcessSerialNumber* PSN1, const ProcessSerialNumber* PSN2, Boolean* result) {
  if (!PSN1 || !PSN2 || !result) return paramErr;
  *result = Same(Resolve(*PSN1), Resolve(*PSN2));
  return noErr;
}

void TBSetCurrentProcessSignature(OSType signature) { P().all[0].signature = signature; }

OSErr TBWaitForProcess(const ProcessSerialNumber* PSN, int* exitStatus) {
  if (!PSN) return paramErr;
  auto& all = P().all;
  // The search starts after slot 0, because this process cannot wait for itself.
  auto it = std::find_if(all.begin() + 1, all.end(), [&](const Process& p) { return Same(p.psn, *PSN); });
  if (it == all.end()) return procNotFound;
  // Reap may have collected the child already; its status is then in the entry and a second
  // waitpid could not get it.
  if (!it->exited) {
    int status = 0;
    if (waitpid(it->pid, &status, 0) == it->pid) it->status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  if (exitStatus) *exitStatus = it->status;
  // The number is unknown from here on, so a second wait gives procNotFound.
  all.erase(it);
  return noErr;
}

OSErr LaunchApplication(LaunchPBPtr LaunchParams) {
  if (!LaunchParams || LaunchParams->launchBlockID != extendedBlock || !LaunchParams->launchAppSpec) return paramErr;
  std::string path;
  if (OSErr err = FSSpecToPath(LaunchParams->launchAppSpec, &path); err != noErr) return err;
  std::vector<std::string> documents;
  if (Ptr params = LaunchParams->launchAppParameters) {
    // The block comes from AECoerceDesc (NewPtr), so its size is known.
    const Size size = GetPtrSize(params);
    // The block opens with a four-byte count, which must be there before it is read.
    if (size < 4) return paramErr;
    const UInt32 count = be::Get32(params);
    // Dividing the space left, rather than multiplying the count, cannot overflow: with room for
    // two records, a count of 3 is refused.
    if (count > UInt32((size - 4) / Size(kFSSpecStoredSize))) return paramErr;
    for (UInt32 i = 0; i < count; ++i) {
      FSSpec doc{};
      std::string docPath;
      if (TBLoadFSSpec(params + 4 + i * kFSSpecStoredSize, &doc) != noErr) return paramErr;
      // A document with no path is left out and the launch goes on, while a record that cannot be
      // loaded ends the call.
      if (FSSpecToPath(&doc, &docPath) == noErr) documents.push_back(docPath);
    }
  }
  return proc::Launch(path, documents, &LaunchParams->launchProcessSN);
}
