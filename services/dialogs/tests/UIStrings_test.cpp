// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/UIStrings.h>

#include "FrameworkFiles.h"

#include <testsupport/PascalStrings.h>
#include <testsupport/ResourceFiles.h>

#include <cstring>

namespace {

using jobstest::JobServicesTest;
using testsupport::FromPStr;

// A 'STR#' list of the given texts; `claimed` overrides the count.
std::string StringList(const std::vector<std::string>& texts, int claimed = -1) {
  // A claimed count above the number of texts builds a damaged list whose data ends early. Any
  // negative value means the true count.
  const int count = claimed < 0 ? int(texts.size()) : claimed;
  // The count is two bytes, high byte first: 45 becomes 0 and 45. The texts follow as Pascal
  // strings, and the single length byte limits them to 255 characters.
  std::string data{char(count >> 8), char(count & 0xFF)};
  for (const std::string& t : texts) data += char(t.size()) + t;
  return data;
}

TEST(UIStrings, NumbersSplitIntoListAndItem) {
  SInt16 list = -1, item = -1;
  // The last two decimal digits are the item and the rest is the list: 12345 gives 12300 and 45.
  // For 99 the list is 0, and the null item pointer is accepted.
  EXPECT_EQ(UISM_GetResID(12345, &list, &item), 1);
  EXPECT_EQ(list, 12300);
  EXPECT_EQ(item, 45);
  EXPECT_EQ(UISM_GetResID(99, &list, nullptr), 1);
  EXPECT_EQ(list, 0);
}

TEST_F(JobServicesTest, InterfaceStringsOfListTenThousand) {
  // Starting at -1 shows that the call really wrote 0 or 1.
  SInt16 length = -1, found = -1;
  EXPECT_EQ(FromPStr(GetUIString(199, 0, &length, &found)), "Korvessa");
  EXPECT_EQ(length, 8);
  EXPECT_EQ(found, 1);
  // A second argument of 1 asks for a C string; with 0 the text comes with a length byte in front.
  EXPECT_STREQ(reinterpret_cast<const char*>(GetUIString(102, 1, nullptr, nullptr)), "Scanner Settings");
  // Number 0 gives an empty string here, not a null pointer, so the first byte can be read.
  const unsigned char* empty = GetUIString(0, 0, &length, &found);
  EXPECT_EQ(empty[0], 0);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(GetUIString(5000, 0, nullptr, &found)[0], 0) << "past the list";
}

TEST_F(JobServicesTest, InterfaceAndErrorTextsComeFromTheFrameworkFile) {
  SInt16 length = -1, found = -1;
  const unsigned char* text = UISM_GetUIString(10087, 0, &length, &found, 0);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(FromPStr(text), "Korvessa Preferences");
  EXPECT_EQ(length, 20);
  EXPECT_EQ(found, 1);
  text = UISM_GetUIString(10087, 1, &length, &found, 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(text), "Korvessa Preferences");
  text = UISM_GetErrorString(-9322, 0, &length, &found);
  EXPECT_EQ(FromPStr(text), "The scan job could not be set to its defaults.");
  EXPECT_EQ(found, 1);
}

TEST_F(JobServicesTest, MissingListsAndItemsAreNotFound) {
  SInt16 length = -1, found = -1;
  // List 12300 does not exist in the framework's file. The result is still a readable empty
  // string; found tells that nothing was there.
  const unsigned char* text = UISM_GetUIString(12345, 0, &length, &found, 0);
  EXPECT_EQ(text[0], 0);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(found, 0);
  found = -1;
  // Items in a string list count from 1, so a number ending in 00 names none.
  UISM_GetUIString(10000, 0, &length, &found, 0);  // item 0
  EXPECT_EQ(found, 0);
  found = -1;
  UISM_GetErrorString(-1000, 0, &length, &found);  // list 1001, item 0
  EXPECT_EQ(found, 0);
}

TEST_F(JobServicesTest, NumbersAtOrBelowZeroLeaveTheBufferAlone) {
  // The text lies in a buffer that the function keeps between calls. The refused numbers return
  // null before touching it, so this pointer still shows the old text below.
  const unsigned char* text = UISM_GetUIString(10087, 0, nullptr, nullptr, 0);
  EXPECT_EQ(UISM_GetUIString(0, 0, nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(UISM_GetUIString(-4, 0, nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(FromPStr(text), "Korvessa Preferences");
}

TEST_F(JobServicesTest, OnlyTheChosenFileIsSearched) {
  const std::string path = root_.Join("other.rsrc");
  // List 12300 has exactly 45 texts, so item 45 is the last valid one. List 12400 claims 5 but
  // holds one.
  ASSERT_EQ(testsupport::WriteResourceFile(
                path, {{FourCC("STR#"), 12300, "", StringList(std::vector<std::string>(45, "other"))},
                       {FourCC("STR#"), 12400, "", StringList({"one"}, 5)}}),
            noErr);
  const SInt16 other = TBOpenResFilePath(path.c_str(), fsRdPerm);
  ASSERT_GT(other, 0);
  SInt16 found = -1;
  // File 0 means the framework's own file, even though the newly opened file is the current one.
  UISM_GetUIString(12345, 0, nullptr, &found, 0);
  EXPECT_EQ(found, 0) << "the framework's file has no list 12300";
  EXPECT_EQ(CurResFile(), other) << "the current file is restored";
  const unsigned char* text = UISM_GetUIString(12345, 0, nullptr, &found, other);
  EXPECT_EQ(FromPStr(text), "other");
  EXPECT_EQ(found, 1);
  // Item 3 is within the claimed 5 but past the end of the data, so the search has to check the
  // resource's size as well as its count.
  UISM_GetUIString(12403, 0, nullptr, &found, other);
  EXPECT_EQ(found, 0) << "a list shorter than its count";
  UISM_GetUIString(12345, 0, nullptr, &found, 999);
  EXPECT_EQ(found, 0) << "a file that is not open";
  EXPECT_EQ(CurResFile(), other);
  CloseResFile(other);
}

}  // namespace
