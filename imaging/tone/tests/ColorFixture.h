// SPDX-License-Identifier: GPL-3.0-or-later
// Colour-management tests: a root with the installed profiles, FSSpecs of
// its files and folders, owned image buffers and the module opened over the
// profiles folder for the length of a test.
#pragma once

#include <pixelmill/ColorManagement.h>
#include <testsupport/ProfileFiles.h>
#include <toolbox/Memory.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace colortest {

using testsupport::kProfilesFolder;

struct BufDeleter {
  void operator()(IMAGEBUF* b) const { DisposImageBuf(b); }
};
using OwnedBuf = std::unique_ptr<IMAGEBUF, BufDeleter>;

inline OwnedBuf MakeBuf(SInt16 depth, SInt16 format, SInt32 w, SInt32 h, SInt32 rowBytes = kRowBytesRequest4) {
  return OwnedBuf(NewImageBuf(depth, format, rowBytes, w, h));
}

// Every byte of the plane from a seeded generator; deeper samples masked to
// their depth.
inline void FillNoise(IMAGEBUF& b, unsigned seed, int bits) {
  std::mt19937 gen(seed);
  auto* p = reinterpret_cast<unsigned char*>(b.planes[0]);
  const Size n = Size(b.rowBytes) * b.height;
  if (bits == 8) {
    for (Size i = 0; i < n; ++i) p[i] = static_cast<unsigned char>(gen());
    return;
  }
  for (Size i = 0; i + 1 < n; i += 2) {
    const UInt16 v = UInt16(gen() & ((1u << bits) - 1));
    std::memcpy(p + i, &v, 2);
  }
}

class ColorTest : public testsupport::TempRootTest {
 protected:
  void SetUp() override { testsupport::InstallProfiles(root_); }
  void TearDown() override {
    if (isKODAK_CMM_SHLB_Loaded()) CM_Terminate();
  }

  std::string PathOf(const std::string& name) const { return root_.Join(std::string(kProfilesFolder) + "/" + name); }
  FSSpec Spec(const std::string& relative) const {
    FSSpec s;
    std::memset(&s, 0, sizeof s);
    PathToFSSpec(root_.Join(relative).c_str(), &s);
    return s;
  }
  FSSpec Profile(const std::string& name) const { return Spec(std::string(kProfilesFolder) + "/" + name); }
  FSSpec Folder() const { return Spec(kProfilesFolder); }

  void Open() {
    FSSpec folder = Folder();
    ASSERT_EQ(CM_Initialize(&folder), 1);
  }
};

}  // namespace colortest
