// SPDX-License-Identifier: GPL-3.0-or-later
// Catalog-search support: checking requests and testing items against
// their criteria.
#include "FilesTestSupport.h"

#include <toolbox/Time.h>

#include <filesystem>
#include <list>

using filestest::FolderID;
using filestest::PStr;

namespace {

// Checks how a catalog-search request is validated and how single items are tested against it,
// without running a search. The fixture builds a small root and one request whose two info
// records, values_ and masks_, each test fills in. Matches() passes that request through
// TBCatSearchPrepare, which also sets the scope, then reads the named item's catalog information
// and hands all three to TBCatSearchMatches. Criteria left in the records carry over between
// checks within a test, so their order matters. The volume signature test at the end stands apart
// from the fixture.
class CatSearch : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::canonical(root_.path()).string();
    root_.WriteFile("Export TIFF.plugin", "12345678");
    root_.WriteFile("readme.txt", "1");
    std::filesystem::create_directories(dir_ + "/Plugins");
    FSSpec spec = filestest::SpecOf(dir_ + "/Export TIFF.plugin");
    FInfo fi{FourCC("8BEM"), FourCC("8BIM"), 0, {0, 0}, 0};
    ASSERT_EQ(noErr, FSpSetFInfo(&spec, &fi));
    pb_.ioMatchPtr = matches_;
    pb_.ioReqMatchCount = 4;
    pb_.ioSearchInfo1 = &values_;
    pb_.ioSearchInfo2 = &masks_;
  }
  // The catalog information of an item of the root, as a walk reads it.
  CInfoPBRec Item(const std::string& name) {
    CInfoPBRec item{};
    // item keeps a bare pointer to this name, so the string must outlive the call; a std::list
    // never moves its elements when more are added.
    names_.emplace_back(name);
    item.hFileInfo.ioNamePtr = names_.back();
    item.hFileInfo.ioVRefNum = kTBVolumeRefNum;
    item.hFileInfo.ioDirID = FolderID(dir_);
    EXPECT_EQ(noErr, PBGetCatInfoSync(&item)) << name;
    return item;
  }
  bool Matches(const std::string& name) {
    // Prepared afresh on each call, because tests change the bits and records between calls and
    // the scope has to follow them.
    TBCatSearchScope scope;
    EXPECT_EQ(noErr, TBCatSearchPrepare(&pb_, &scope));
    CInfoPBRec item = Item(name);
    return TBCatSearchMatches(&item, &pb_, &scope);
  }
  std::string dir_;
  FSSpec matches_[4]{};
  CInfoPBRec values_{}, masks_{};
  CSParam pb_{};
  std::list<PStr> names_;
};

TEST_F(CatSearch, BadRequestsAreRefused) {
  TBCatSearchScope scope;
  PStr name("x");
  values_.hFileInfo.ioNamePtr = name;
  struct Case {
    const char* what;
    void (*spoil)(CSParam*);
  };
  const Case cases[] = {
      {"no result array", [](CSParam* p) { p->ioMatchPtr = nullptr; }},
      {"no room", [](CSParam* p) { p->ioReqMatchCount = 0; }},
      {"no criteria", [](CSParam* p) { p->ioSearchBits = 0; }},
      {"both name kinds", [](CSParam* p) { p->ioSearchBits = fsSBPartialName | fsSBFullName; }},
      {"no value record", [](CSParam* p) { p->ioSearchInfo1 = nullptr; }},
      {"no mask record", [](CSParam* p) { p->ioSearchBits = fsSBFlFndrInfo; p->ioSearchInfo2 = nullptr; }},
      {"unknown bit", [](CSParam* p) { p->ioSearchBits = 0x8000; }},
      {"file and folder criteria", [](CSParam* p) { p->ioSearchBits = fsSBFlLgLen | fsSBDrNmFls; }},
  };
  for (const Case& c : cases) {
    CSParam pb = pb_;
    // pb_ has no search bits yet, so each copy first becomes a partial-name request for "x"; the
    // spoiler then breaks it.
    pb.ioSearchBits = fsSBPartialName;
    c.spoil(&pb);
    EXPECT_EQ(paramErr, TBCatSearchPrepare(&pb, &scope)) << c.what;
  }
  Str255 longName;
  // The length byte claims 64 characters, one more than the 63 a Str63 file name holds.
  longName[0] = 64;
  values_.hFileInfo.ioNamePtr = longName;
  pb_.ioSearchBits = fsSBFullName;
  EXPECT_EQ(paramErr, TBCatSearchPrepare(&pb_, &scope));
}

TEST_F(CatSearch, NamesMatchWithoutRegardToCase) {
  PStr part("tiff");
  values_.hFileInfo.ioNamePtr = part;
  pb_.ioSearchBits = fsSBPartialName;
  EXPECT_TRUE(Matches("Export TIFF.plugin"));
  EXPECT_FALSE(Matches("readme.txt"));
  // The value is still "tiff", which now has to equal the whole name instead of a part of it.
  pb_.ioSearchBits = fsSBFullName;
  EXPECT_FALSE(Matches("Export TIFF.plugin"));
  PStr full("README.TXT");
  values_.hFileInfo.ioNamePtr = full;
  EXPECT_TRUE(Matches("readme.txt"));
  pb_.ioSearchBits = fsSBFullName | fsSBNegate;
  EXPECT_FALSE(Matches("readme.txt"));
  EXPECT_TRUE(Matches("Export TIFF.plugin"));
}

TEST_F(CatSearch, FinderInformationUnderMasks) {
  pb_.ioSearchBits = fsSBFlFndrInfo;
  values_.hFileInfo.ioFlFndrInfo.fdCreator = FourCC("8BIM");
  masks_.hFileInfo.ioFlFndrInfo.fdCreator = 0xFFFFFFFF;
  EXPECT_TRUE(Matches("Export TIFF.plugin"));
  EXPECT_FALSE(Matches("readme.txt"));
  values_.hFileInfo.ioFlFndrInfo.fdType = FourCC("8BXM");
  // The file's type is 8BEM and the value 8BXM; the zero third byte of the mask leaves out the one
  // character that differs.
  masks_.hFileInfo.ioFlFndrInfo.fdType = FourCC("\xFF\xFF\x00\xFF");
  EXPECT_TRUE(Matches("Export TIFF.plugin"));
  masks_.hFileInfo.ioFlFndrInfo.fdType = 0xFFFFFFFF;
  EXPECT_FALSE(Matches("Export TIFF.plugin"));
}

TEST_F(CatSearch, AttributesChooseFilesOrFolders) {
  pb_.ioSearchBits = fsSBFlAttrib;
  masks_.hFileInfo.ioFlAttrib = kioFlAttribDirMask;
  values_.hFileInfo.ioFlAttrib = kioFlAttribDirMask;
  TBCatSearchScope scope;
  ASSERT_EQ(noErr, TBCatSearchPrepare(&pb_, &scope));
  EXPECT_TRUE(scope.folders);
  EXPECT_FALSE(scope.files);
  EXPECT_TRUE(Matches("Plugins"));
  EXPECT_FALSE(Matches("readme.txt"));
  // The mask still selects the folder bit, so a zero value asks for items with that bit clear,
  // which are files.
  values_.hFileInfo.ioFlAttrib = 0;
  EXPECT_FALSE(Matches("Plugins"));
  EXPECT_TRUE(Matches("readme.txt"));
}

TEST_F(CatSearch, RangesOfLengthsAndDates) {
  pb_.ioSearchBits = fsSBFlLgLen;
  values_.hFileInfo.ioFlLgLen = 2;
  // For ranges the second record holds the upper bound, not a mask: 8 bytes lies within 2 to 8,
  // ends included, while 1 byte falls below.
  masks_.hFileInfo.ioFlLgLen = 8;
  EXPECT_TRUE(Matches("Export TIFF.plugin"));
  EXPECT_FALSE(Matches("readme.txt"));
  EXPECT_FALSE(Matches("Plugins"));  // a length criterion asks for files
  pb_.ioSearchBits = fsSBFlMdDat;
  UInt32 now = TBMacDateFromUnix(std::time(nullptr));
  values_.hFileInfo.ioFlMdDat = now - 600;
  masks_.hFileInfo.ioFlMdDat = now + 600;
  EXPECT_TRUE(Matches("Plugins"));
  // The range now ends five minutes ago, before SetUp wrote the files.
  masks_.hFileInfo.ioFlMdDat = now - 300;
  EXPECT_FALSE(Matches("readme.txt"));
}

TEST(VolumeSignature, NonzeroAndSteady) {
  UInt32 a = 0, b = 0;
  ASSERT_EQ(noErr, TBGetVolumeSignature(kTBVolumeRefNum, &a));
  // Reference number 0 has to give the same signature as the volume's own number, while 3 names no
  // volume.
  ASSERT_EQ(noErr, TBGetVolumeSignature(0, &b));
  EXPECT_NE(0u, a);
  EXPECT_EQ(a, b);
  EXPECT_EQ(nsvErr, TBGetVolumeSignature(3, &a));
}

}  // namespace
