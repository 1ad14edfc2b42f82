// SPDX-License-Identifier: GPL-3.0-or-later
// Data forks: open, read, write, positioning, end of file, close, and who may
// write at the same time.
#include "FilesTestSupport.h"

#include <filesystem>
#include <vector>

using filestest::PStr;
using filestest::SpecOf;

namespace {

// Each test works on one empty file made in SetUp. Open records the paths it opens in open_ and
// TearDown closes them; a test that closes its only path itself clears the list. TearDown ignores
// the results of closing, so a number that is already closed does no harm there.
class Forks : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    spec_ = SpecOf(std::filesystem::canonical(root_.path()).string() + "/data.bin");
    ASSERT_EQ(noErr, FSpCreate(&spec_, FourCC("zrQ5"), FourCC("r01A"), smSystemScript));
  }
  void TearDown() override {
    for (SInt16 ref : open_) FSClose(ref);
  }
  // With an error expected nothing is recorded, as there is no path to close.
  SInt16 Open(SInt8 permission, OSErr expected = noErr) {
    SInt16 ref = -1;
    EXPECT_EQ(expected, FSpOpenDF(&spec_, permission, &ref));
    if (expected == noErr) open_.push_back(ref);
    return ref;
  }
  void Write(SInt16 ref, const std::string& bytes) {
    long count = long(bytes.size());
    ASSERT_EQ(noErr, FSWrite(ref, &count, bytes.data()));
    // FSWrite takes the wanted count and replaces it with the number of bytes written, so the two
    // must agree.
    ASSERT_EQ(long(bytes.size()), count);
  }
  FSSpec spec_{};
  std::vector<SInt16> open_;
};

TEST_F(Forks, WriteSeekReadRoundTrip) {
  SInt16 ref = Open(fsRdWrPerm);
  ASSERT_GT(ref, 0);
  Write(ref, "0123456789");
  long pos = -1, eof = -1;
  EXPECT_EQ(noErr, GetFPos(ref, &pos));
  EXPECT_EQ(10, pos);
  EXPECT_EQ(noErr, GetEOF(ref, &eof));
  EXPECT_EQ(10, eof);
  // The mark stood at 10 after the write; from 3, four bytes give 3456.
  ASSERT_EQ(noErr, SetFPos(ref, fsFromStart, 3));
  char buf[4] = {};
  long count = 4;
  EXPECT_EQ(noErr, FSRead(ref, &count, buf));
  EXPECT_EQ(std::string("3456"), std::string(buf, 4));
  EXPECT_EQ(noErr, FSClose(ref));
  open_.clear();
  EXPECT_EQ("0123456789", root_.ReadFile("data.bin"));
}

TEST_F(Forks, ReadingPastTheEndGivesWhatThereIs) {
  SInt16 ref = Open(fsRdWrPerm);
  Write(ref, "abc");
  ASSERT_EQ(noErr, SetFPos(ref, fsFromStart, 1));
  char buf[10] = {};
  long count = 10;
  EXPECT_EQ(eofErr, FSRead(ref, &count, buf));
  // Three bytes are in the file and the mark is at 1, so a request for 10 yields 2 bytes along
  // with eofErr; those bytes are valid despite the error.
  EXPECT_EQ(2, count);
  EXPECT_EQ(std::string("bc"), std::string(buf, 2));
  count = 1;
  EXPECT_EQ(eofErr, FSRead(ref, &count, buf));
  // The first read left the mark at the end, so nothing remains.
  EXPECT_EQ(0, count);
}

TEST_F(Forks, Positioning) {
  SInt16 ref = Open(fsRdWrPerm);
  Write(ref, "0123456789");
  struct Case {
    const char* what;
    SInt16 mode;
    long offset;
    OSErr err;
    long mark;  // after the call; the mark starts at 4
  };
  // The file has 10 bytes and the mark starts at 4: two before the end is 8, and four back from
  // the mark is 0. Going past the end moves the mark to 10 and reports eofErr, while 4 - 5 lies
  // before the start and leaves the mark alone. At the mark, the offset of 99 is ignored.
  const Case cases[] = {
      {"from start", fsFromStart, 7, noErr, 7},
      {"from end", fsFromLEOF, -2, noErr, 8},
      {"from mark", fsFromMark, 3, noErr, 7},
      {"back from mark", fsFromMark, -4, noErr, 0},
      {"at mark", fsAtMark, 99, noErr, 4},
      {"exactly the end", fsFromStart, 10, noErr, 10},
      {"past the end", fsFromStart, 11, eofErr, 10},
      {"before the start", fsFromMark, -5, posErr, 4},
      {"bad mode", 9, 0, paramErr, 4},
  };
  for (const Case& c : cases) {
    // Each case may move the mark, so it is put back to 4 first.
    ASSERT_EQ(noErr, SetFPos(ref, fsFromStart, 4));
    EXPECT_EQ(c.err, SetFPos(ref, c.mode, c.offset)) << c.what;
    long mark = -1;
    EXPECT_EQ(noErr, GetFPos(ref, &mark));
    EXPECT_EQ(c.mark, mark) << c.what;
  }
}

TEST_F(Forks, SetEOFTruncatesAndExtends) {
  SInt16 ref = Open(fsRdWrPerm);
  Write(ref, "0123456789");
  ASSERT_EQ(noErr, SetEOF(ref, 4));
  long mark = -1;
  EXPECT_EQ(noErr, GetFPos(ref, &mark));
  // The mark was at 10, beyond the new end, and is pulled back to it.
  EXPECT_EQ(4, mark);
  ASSERT_EQ(noErr, SetEOF(ref, 6));
  // The added bytes are zeros. The length is given because the expected text contains zeros, at
  // which a plain C string would stop.
  EXPECT_EQ(std::string("0123\0\0", 6), root_.ReadFile("data.bin"));
  EXPECT_EQ(paramErr, SetEOF(ref, -1));
}

TEST_F(Forks, ReadOnlyPathRefusesWrites) {
  SInt16 ref = Open(fsRdPerm);
  long count = 1;
  EXPECT_EQ(wrPermErr, FSWrite(ref, &count, "x"));
  // A refused write also sets the count to 0, so a caller cannot take it for written bytes.
  EXPECT_EQ(0, count);
  EXPECT_EQ(wrPermErr, SetEOF(ref, 0));
}

TEST_F(Forks, OneWriterAtATime) {
  SInt16 writer = Open(fsRdWrPerm);
  // Any value but 0, to show that a refused open stores 0.
  SInt16 refused = 77;
  EXPECT_EQ(opWrErr, FSpOpenDF(&spec_, fsWrPerm, &refused));
  EXPECT_EQ(0, refused);
  // Readers may join, and the current permission settles for reading.
  Open(fsRdPerm);
  SInt16 current = Open(fsCurPerm);
  long count = 1;
  EXPECT_EQ(wrPermErr, FSWrite(current, &count, "x"));
  // Only the exclusive writer has to go; the two reading paths stay open and do not hinder the
  // shared ones.
  FSClose(writer);
  // Shared read/write paths may write side by side.
  SInt16 a = Open(fsRdWrShPerm);
  SInt16 b = Open(fsRdWrShPerm);
  Write(a, "A");
  // Each path has its own mark, so b would otherwise start at 0 and overwrite the A. Position 1 is
  // valid because b sees the end of file that the write through a has moved.
  ASSERT_EQ(noErr, SetFPos(b, fsFromStart, 1));
  Write(b, "B");
  // Shared writers still count as writers, so an exclusive one is refused beside them.
  EXPECT_EQ(opWrErr, FSpOpenDF(&spec_, fsRdWrPerm, &refused));
}

TEST_F(Forks, StaleAndBadReferences) {
  SInt16 ref = Open(fsRdWrPerm);
  ASSERT_EQ(noErr, FSClose(ref));
  open_.clear();
  long count = 1;
  char c;
  long pos;
  EXPECT_EQ(rfNumErr, FSClose(ref));
  EXPECT_EQ(rfNumErr, FSRead(ref, &count, &c));
  EXPECT_EQ(rfNumErr, FSWrite(ref, &count, &c));
  EXPECT_EQ(rfNumErr, GetFPos(ref, &pos));
  EXPECT_EQ(rfNumErr, SetFPos(ref, fsFromStart, 0));
  EXPECT_EQ(rfNumErr, GetEOF(ref, &pos));
  EXPECT_EQ(rfNumErr, SetEOF(ref, 0));
  // Zero is what a refused open hands back, and it must not pass for an open path.
  EXPECT_EQ(rfNumErr, FSClose(0));
  // A new open does not take the number just closed.
  EXPECT_NE(ref, Open(fsRdPerm));
}

TEST_F(Forks, OpeningWhatIsNotAFile) {
  // Starts at a value other than 0, so that the check after the failed open means something.
  SInt16 ref = 5;
  FSSpec missing = SpecOf(std::filesystem::canonical(root_.path()).string() + "/missing");
  EXPECT_EQ(fnfErr, FSpOpenDF(&missing, fsRdPerm, &ref));
  EXPECT_EQ(0, ref);
  FSSpec folder = SpecOf(std::filesystem::canonical(root_.path()).string());
  EXPECT_EQ(notAFileErr, FSpOpenDF(&folder, fsRdPerm, &ref));
  // The file exists, so the error is due to the permission value alone.
  EXPECT_EQ(paramErr, FSpOpenDF(&spec_, 9, &ref));
}

TEST_F(Forks, OpenFileCannotBeDeletedAndShowsOpen) {
  SInt16 ref = Open(fsRdWrPerm);
  EXPECT_EQ(fBsyErr, FSpDelete(&spec_));
  CInfoPBRec pb{};
  Str63 name;
  // The parameter block holds a pointer to the name, so the call gets a buffer of its own and
  // spec_ stays intact for the later delete.
  std::memcpy(name, spec_.name, sizeof name);
  pb.hFileInfo.ioNamePtr = name;
  pb.hFileInfo.ioVRefNum = spec_.vRefNum;
  // On the way in this is the ID of the parent folder, in which the name is looked up.
  pb.hFileInfo.ioDirID = spec_.parID;
  ASSERT_EQ(noErr, PBGetCatInfoSync(&pb));
  EXPECT_TRUE(pb.hFileInfo.ioFlAttrib & kioFlAttribFileOpenMask);
  // Closing the path is the only change between the refused delete and the one that succeeds.
  FSClose(ref);
  open_.clear();
  EXPECT_EQ(noErr, FSpDelete(&spec_));
}

}  // namespace
