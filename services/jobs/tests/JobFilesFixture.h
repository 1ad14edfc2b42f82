// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures of the job-file tests: the job-file manager started on a
// working folder under the test root (with a stand-in module host that
// offers the preview module), an open job database, a shared parameter
// block, and small helpers for settings blocks and files.
#pragma once

#include <servicore/BaseGlobals.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobFiles.h>
#include <servicore/JobServiceHooks.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>

#include "FrameworkFiles.h"

#include <testsupport/FrameworkGlobals.h>
#include <testsupport/PascalStrings.h>

#include <toolbox/Errors.h>
#include <toolbox/Memory.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace jobstest {

// Packed length-prefixed names, as the module host hands them over.
inline Ptr PackedNames(const std::string& names) {
  Ptr p = NewPtr(Size(names.size()));
  std::memcpy(p, names.data(), names.size());
  return p;
}

inline SInt16 FakeIEFMInit(FSSpec*, char** exports, SInt16* exportCount, char** imports, SInt16* importCount) {
  *exports = PackedNames(std::string("\004JPEG\004TIFF", 10));
  *exportCount = 2;
  *imports = PackedNames(std::string("\004TIFF", 5));
  *importCount = 1;
  return noErr;
}

inline FSSpec SpecOf(const std::string& path) {
  FSSpec spec{};
  PathToFSSpec(path.c_str(), &spec);
  return spec;
}

inline std::string PathOf(const FSSpec& spec) {
  std::string path;
  FSSpecToPath(&spec, &path);
  return path;
}

// A folder's contents form.
inline FSSpec ContentsOf(const std::string& path) {
  FSSpec spec = SpecOf(path);
  SJFMMakeDirFSSp(&spec);
  return spec;
}

inline UISB* Block(Handle h) { return reinterpret_cast<UISB*>(*h); }

// A default settings block with a recognisable frame and job number.
inline Handle NewJobBlock(SInt16 number) {
  Handle h = NewUISBHandleClear();
  GetDefaultUISB(Block(h), 0, 0);
  Block(h)->setS16(uisb::kJobNumber, number);
  Block(h)->setRect(uisb::kScanFrame, LONGRECT{1000 * number, 2000, 300000, 400000});
  return h;
}

// Gives a block external block `index` holding `bytes`.
inline void SetExternal(UISB* block, int index, const std::string& bytes) {
  if (Handle old = block->blockHandle(index)) DisposeHandle(old);
  Handle h = NewHandle(Size(bytes.size()));
  std::memcpy(*h, bytes.data(), bytes.size());
  block->setBlock(index, h, SInt32(bytes.size()));
}

inline std::string External(const UISB* block, int index) {
  Handle h = block->blockHandle(index);
  return h ? std::string(*h, std::size_t(GetHandleSize(h))) : std::string();
}

// Adds a job named `name` holding block (the block is disposed).
inline SJDBJobID AddJob(const std::string& name, Handle block) {
  Str255 n;
  n[0] = UInt8(name.size());
  std::memcpy(n + 1, name.data(), name.size());
  const SJDBJobID job = SJDBAdd(block, n, nullptr);
  DisposeUISBHandle(block, kAllBlocksMask);
  return job;
}

class JobFilesTest : public JobServicesTest {
 protected:
  void SetUp() override {
    MakeFolder(MakerFolder(root_) + "/Support Bundles/IEFM");
    JobServiceHooks hooks{};
    hooks.IEFMInit = FakeIEFMInit;
    SetJobServiceHooks(&hooks);
    std::memset(uipb_.bytes, 0, kUIPBSize);
    GetDefaultUIPB(&uipb_);
    // No full-page preview area: an earlier test of the process may have set one.
    const Rect noPage{};
    BaseModule_Init(nullptr, &uipb_, resources_.ref(), 0, &noPage);
    ASSERT_EQ(SJFMInit(), noErr);
    ASSERT_EQ(SJDBInit(), 1);
    MakeFolder(Working());
    const FSSpec folder = SpecOf(Working());
    SJFSetWDir(&folder);
  }
  void TearDown() override {
    SJDBTerm();
    SJFMTerm();
    SetJobServiceHooks(nullptr);
    BaseModule_term();
    testsupport::RestFrameworkUIPB();
  }

  std::string Working() const { return root_.Join("Context"); }
  std::string InWorking(const std::string& name) const { return Working() + "/" + name; }
  bool Exists(const std::string& name) const { return std::filesystem::exists(InWorking(name)); }
  FSSpec WorkingSpec(const std::string& name) const { return SpecOf(InWorking(name)); }

  SJDBJobID AddJob(const std::string& name, Handle block) { return jobstest::AddJob(name, block); }

  UIPB uipb_;
};

}  // namespace jobstest
