// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a resource file of given resources and keeps it open for a test.
#pragma once

#include <toolbox/Files.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qdtest {

// Holds resources as plain type, id and bytes, and a class that adds them to a new file, closes it
// and opens it again read-only, so that a test reads what was really stored.
struct ResourceBytes {
  ResType type;
  SInt16 id;
  std::vector<UInt8> bytes;
};

class OpenResources {
 public:
  OpenResources(const std::string& path, const std::vector<ResourceBytes>& resources) {
    EXPECT_EQ(TBCreateResFilePath(path.c_str()), noErr);
    SInt16 writing = TBOpenResFilePath(path.c_str(), fsRdWrPerm);
    for (const ResourceBytes& r : resources) {
      Handle h = nullptr;
      // PtrToHand copies the bytes into a new handle, which AddResource then hands over to the
      // file just opened for writing.
      EXPECT_EQ(PtrToHand(r.bytes.data(), &h, long(r.bytes.size())), noErr);
      AddResource(h, r.type, r.id, reinterpret_cast<const unsigned char*>(""));
      EXPECT_EQ(ResError(), noErr);
    }
    // Closing writes the added resources out, so this has to come before the read-only open.
    CloseResFile(writing);
    ref_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    EXPECT_GT(ref_, 0);
  }
  ~OpenResources() { CloseResFile(ref_); }
  OpenResources(const OpenResources&) = delete;
  OpenResources& operator=(const OpenResources&) = delete;

 private:
  SInt16 ref_ = -1;
};

}  // namespace qdtest
