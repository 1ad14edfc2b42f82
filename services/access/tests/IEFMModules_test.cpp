// SPDX-License-Identifier: GPL-3.0-or-later
// Finding, listing, loading and unloading file modules.
#include "FakeBundles.h"

#include <toolbox/Endian.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using iefmtest::AddBundle;
using iefmtest::HostTest;
using iefmtest::InitNames;
using iefmtest::StateOf;

// Drives the host through the life of its module table with fake bundles written below a test
// root: a search fills the table, modules are loaded by their number within their own kind, and
// unloading and terminating give everything back. Two counts matter throughout. Each successful
// initialisation needs its own IEFMTerm before the table goes, and an executable stays loaded
// until its last user has unloaded it, which the tests see when StateOf answers null.
TEST_F(HostTest, NameListsHoldEachKindInFolderOrder) {
  AddBundle(root_, "A", "8BEM", "TIFF");
  AddBundle(root_, "B", "8BAM", "TIFF");
  AddBundle(root_, "C", "8BEM", "JPEG");
  const auto l = InitNames();
  ASSERT_EQ(l.result, 0);
  EXPECT_EQ(l.exportCount, 2);
  EXPECT_EQ(l.importCount, 1);
  EXPECT_EQ(l.exports, (std::vector<std::string>{"TIFF", "JPEG"}));
  EXPECT_EQ(l.imports, (std::vector<std::string>{"TIFF"}));
  IEFMTerm();
}

TEST_F(HostTest, TypeListGivesTypeNameAndModes) {
  AddBundle(root_, "A", "8BEM", "My TIFF", true, 58);
  FSSpec folder{};
  // The pointer variable carries the request on the way in and the allocated list on the way out,
  // so the caller must dispose what it gets back.
  char* exp = reinterpret_cast<char*>(kIEFMTypeList);
  char* imp = nullptr;
  SInt16 ne = 0, ni = 0;
  ASSERT_EQ(IEFMInit(&folder, &exp, &ne, &imp, &ni), 0);
  ASSERT_EQ(ne, 1);
  // A null request asks for no list of that kind, and the variable is left null.
  EXPECT_EQ(imp, nullptr);
  EXPECT_EQ(be::Get32(exp), FourCC("TIFF"));
  // Each entry holds the type in its first four bytes, a length byte at offset 4, the name's
  // characters from offset 5, and the modes at offset 36.
  EXPECT_EQ(std::string(exp + 5, std::size_t(exp[4])), "My TIFF");
  EXPECT_EQ(be::Get32(exp + 36), 58u);
  DisposePtr(exp);
  IEFMTerm();
}

TEST_F(HostTest, ArgumentsAndListRequestsAreChecked) {
  FSSpec folder{};
  char* exp = nullptr;
  char* imp = nullptr;
  SInt16 ne = 0, ni = 0;
  EXPECT_EQ(IEFMInit(nullptr, &exp, &ne, &imp, &ni), kIEFMMissingArgument);
  EXPECT_EQ(IEFMInit(&folder, &exp, nullptr, &imp, &ni), kIEFMMissingArgument);
  // The value is never used as an address: the host reads it as a list request, and this is not
  // one it knows.
  exp = reinterpret_cast<char*>(0x20000);
  EXPECT_EQ(IEFMInit(&folder, &exp, &ne, &imp, &ni), kIEFMBadListRequest);
}

// The import code is matched whatever its case, and a code that is not recognised counts as
// export, so no bundle here is dropped for its code.
TEST_F(HostTest, LowerCaseImportCodeMakesAnImportModuleAndOtherTextAnExport) {
  AddBundle(root_, "A", "8bam", "Low");
  AddBundle(root_, "B", "something", "Other");
  const auto l = InitNames();
  EXPECT_EQ(l.imports, (std::vector<std::string>{"Low"}));
  EXPECT_EQ(l.exports, (std::vector<std::string>{"Other"}));
  IEFMTerm();
}

TEST_F(HostTest, FileTypeIsTheNamesLastFourCharacters) {
  AddBundle(root_, "A", "8BEM", "ab");
  AddBundle(root_, "B", "8BEM", "xyTIFF");
  ASSERT_EQ(InitNames().result, 0);
  // A name shorter than four characters is right-aligned with zero bytes in front: "ab" gives 0x61
  // and 0x62 in the low two bytes. From "xyTIFF" only the last four characters count.
  for (auto [module, type] : {std::pair{1, UInt32(0x00006162)}, std::pair{2, FourCC("TIFF")}}) {
    SInt16 count = 0;
    UInt32* types = nullptr;
    ASSERT_EQ(IEFMGetExportFileTypes(SInt16(module), &count, &types), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(types[0], type);
    DisposePtr(reinterpret_cast<Ptr>(types));
  }
  IEFMTerm();
}

TEST_F(HostTest, EmptyFolderAnswersNoModulesAndKeepsNoTable) {
  jobstest::MakeFolder(root_.Join(testsupport::kFileModulesFolder));
  EXPECT_EQ(InitNames().result, kIEFMNoModules);
  // The failed search must leave no table behind, or this load would be answered from it.
  EXPECT_EQ(IEFMLoadExport(1), kIEFMCannotLoad);
}

TEST_F(HostTest, ModulesOutsideTheMakersFolderAreNotFound) {
  // The user's own Application Support is not where modules are installed.
  const std::string user = root_.Join("Library/Application Support/Korvessa/Support Bundles/IEFM/A.iefm/Contents");
  // WriteFile is given a path relative to the root, so the root and the slash after it are cut
  // off.
  root_.WriteFile(user.substr(root_.path().size() + 1) + "/Info.plist",
                  "<plist version=\"1.0\"><dict><key>IEFM_ModuleName</key><string>X</string></dict></plist>");
  EXPECT_EQ(InitNames().result, kIEFMNoModules);
}

TEST_F(HostTest, SecondInitialisationAddsAUserWithoutSearchingAgain) {
  AddBundle(root_, "A", "8BEM", "TIFF");
  ASSERT_EQ(InitNames().result, 0);
  // The second bundle arrives between two initialisations. A count that is still 1 shows that the
  // second one took the kept table instead of searching the folder.
  AddBundle(root_, "B", "8BEM", "JPEG");
  const auto again = InitNames();
  EXPECT_EQ(again.exportCount, 1);  // the table kept from the first search
  IEFMTerm();
  EXPECT_EQ(IEFMLoadExport(1), 0);  // one user is left
  IEFMUnloadExport();
  IEFMTerm();
  // Two initialisations were matched by two IEFMTerm calls, and only after the second is the table
  // gone.
  EXPECT_EQ(IEFMLoadExport(1), kIEFMCannotLoad);
}

TEST_F(HostTest, LoadingByNumberSkipsModulesOfTheOtherKind) {
  AddBundle(root_, "A", "8BEM", "One");
  AddBundle(root_, "B", "8BAM", "In");
  AddBundle(root_, "C", "8BEM", "Two");
  ASSERT_EQ(InitNames().result, 0);
  Handle context = nullptr;
  // Number 2 means the second export module, which is C, although it is the third bundle in the
  // folder.
  ASSERT_EQ(IEFMLoadExport2(2, &context), 0);
  // The record lives in the executable, so null here shows that loading one module does not load
  // its neighbours.
  EXPECT_EQ(StateOf(root_, "A"), nullptr);
  EXPECT_EQ(StateOf(root_, "B"), nullptr);
  FakeFileModuleState* c = StateOf(root_, "C");
  ASSERT_NE(c, nullptr);
  UInt32 memory = 1000;
  EXPECT_EQ(IEFMPrepareExport2(FourCC("zrQ5"), &memory, context), 0);
  EXPECT_EQ(c->calls, 1);
  EXPECT_EQ(be::Get16(c->block), 280);  // the block's size word
  EXPECT_EQ(IEFMUnloadExport2(context), 0);
  EXPECT_EQ(StateOf(root_, "C"), nullptr);  // the executable is gone with its last user
  IEFMTerm();
}

TEST_F(HostTest, ModuleNumbersOutsideTheTableAreRefused) {
  AddBundle(root_, "A", "8BEM", "One");
  ASSERT_EQ(InitNames().result, 0);
  Handle context = nullptr;
  EXPECT_EQ(IEFMLoadExport2(0, &context), kIEFMCannotLoad);
  // No unload follows a refused load, so the test gives the context back itself.
  DeallocReEntryGlobal2(context);
  EXPECT_EQ(IEFMLoadExport(2), kIEFMCannotLoad);
  // The table does hold a module 1, but it is an export module, and numbers count within one kind.
  EXPECT_EQ(IEFMLoadImport(1), kIEFMCannotLoad);
  IEFMTerm();
}

TEST_F(HostTest, UnloadingAnImportModuleAnswers411AndFreesEverything) {
  AddBundle(root_, "A", "8BAM", "In");
  ASSERT_EQ(InitNames().result, 0);
  Handle context = nullptr;
  ASSERT_EQ(IEFMLoadImport2(1, &context), 0);
  UInt32 memory = 1000;
  EXPECT_EQ(IEFMPrepareImport2(0, &memory, context), 0);  // the module makes its data handle
  // The import side answers kIEFMNoConnection even after a good load and prepare, where unloading
  // an export module answers 0; callers must not expect 0 here.
  EXPECT_EQ(IEFMUnloadImport2(context), kIEFMNoConnection);
  IEFMTerm();
}

TEST_F(HostTest, TwoCallersEachReachTheirOwnModule) {
  AddBundle(root_, "A", "8BEM", "One");
  AddBundle(root_, "B", "8BEM", "Two");
  ASSERT_EQ(InitNames().result, 0);
  Handle first = nullptr, second = nullptr;
  ASSERT_EQ(IEFMLoadExport2(1, &first), 0);
  ASSERT_EQ(IEFMLoadExport2(2, &second), 0);
  FakeFileModuleState* a = StateOf(root_, "A");
  FakeFileModuleState* b = StateOf(root_, "B");
  ASSERT_TRUE(a && b);
  FSSpec file{};
  PathToFSSpec(root_.Join("one.tif").c_str(), &file);
  UInt32 memory = 1000;
  // Both are prepared before either is described, so a block or connection shared between the
  // contexts would show up as mixed values below.
  EXPECT_EQ(IEFMPrepareExport2(1, &memory, first), 0);
  EXPECT_EQ(IEFMPrepareExport2(2, &memory, second), 0);
  EXPECT_EQ(IEFMSetImageInfoExport2(&file, 100, 8, 0, 10, 20, 12, 0, 0, 0, first, nullptr, nullptr), 0);
  EXPECT_EQ(IEFMSetImageInfoExport2(&file, 200, 24, 1, 30, 40, 92, 0, 0, 0, second, nullptr, nullptr), 0);
  // One prepare and one image information call each; a call sent to the wrong module would upset
  // both counts.
  EXPECT_EQ(a->calls, 2);
  EXPECT_EQ(b->calls, 2);
  EXPECT_EQ(be::Get32(a->block + 32), 10u);
  EXPECT_EQ(be::Get32(b->block + 32), 30u);
  EXPECT_EQ(be::Get32(a->block + 4), 1u);  // each block kept its own creator
  EXPECT_EQ(be::Get32(b->block + 4), 2u);
  EXPECT_EQ(IEFMUnloadExport2(first), 0);
  EXPECT_EQ(IEFMUnloadExport2(second), 0);
  IEFMTerm();
}

// Two callers with the same module share its executable: the first unload
// must not pull the code from under the second.
TEST_F(HostTest, SharedModuleStaysLoadedUntilItsLastUserUnloads) {
  AddBundle(root_, "A", "8BEM", "One");
  ASSERT_EQ(InitNames().result, 0);
  Handle first = nullptr, second = nullptr;
  ASSERT_EQ(IEFMLoadExport2(1, &first), 0);
  ASSERT_EQ(IEFMLoadExport2(1, &second), 0);
  EXPECT_EQ(IEFMUnloadExport2(first), 0);
  ASSERT_NE(StateOf(root_, "A"), nullptr);
  UInt32 memory = 1000;
  // The second context has to go on working after the first is gone, so the module is really
  // called and not merely found loaded.
  EXPECT_EQ(IEFMPrepareExport2(0, &memory, second), 0);
  EXPECT_EQ(IEFMUnloadExport2(second), 0);
  EXPECT_EQ(StateOf(root_, "A"), nullptr);
  IEFMTerm();
}

}  // namespace
