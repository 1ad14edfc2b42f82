// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/CodeFragments.h>
#include <toolbox/Files.h>

#include <testsupport/BuildTree.h>
#include <testsupport/TempRoot.h>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

using BumpProc = int (*)();
using MainProc = int (*)();

// Loads small fixture libraries through the public calls and checks what they export, which loads
// share globals, and how bad input is refused. Most tests open a library with Loaded, whose
// constructor makes the connection and whose destructor closes it. The fixtures count calls in a
// global, so the number fragment_bump returns shows whether two connections reach the same
// instance. Tests that expect exact counts use private copies, which start from fresh globals
// whatever ran earlier in the process.
struct PString {
  Str255 bytes;
  // The text must fit in 255 bytes, since its size goes into a single length byte.
  explicit PString(const std::string& s) {
    bytes[0] = static_cast<unsigned char>(s.size());
    s.copy(reinterpret_cast<char*>(bytes + 1), s.size());
  }
};

std::string Text(const Str255 p) { return std::string(reinterpret_cast<const char*>(p + 1), p[0]); }

// Opened in binary mode so that the library's bytes arrive unchanged.
std::string FileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A connection closed when the test ends, whatever it asserted.
struct Loaded {
  CFragConnectionID id = nullptr;
  Ptr main = nullptr;
  Str255 message = {};
  // Must stay declared after id, main and message. Members are initialised in declaration order,
  // and the call that sets err writes to those three; declared earlier, err would have its results
  // overwritten by their defaults.
  OSErr err;
  Loaded(const char* path, CFragLoadOptions options, UInt32 offset = 0, UInt32 length = kCFragGoesToEOF)
      : err(TBGetPathFragment(path, offset, length, options, &id, &main, message)) {}
  ~Loaded() {
    // A failed load leaves id null, so there is nothing to close.
    if (id) CloseConnection(&id);
  }
  // Returns null when the lookup fails for whatever reason, so a test can compare the result
  // directly.
  Ptr Symbol(const char* name, CFragSymbolClass* symClass = nullptr) const {
    Ptr address = nullptr;
    CFragSymbolClass unused;
    if (FindSymbol(id, PString(name).bytes, &address, symClass ? symClass : &unused) != noErr) return nullptr;
    return address;
  }
  // Needs a successful load of a library that exports fragment_bump, as the address is called
  // unchecked.
  int Bump() const { return reinterpret_cast<BumpProc>(Symbol("fragment_bump"))(); }
};

TEST(CodeFragments, FindsExportedFunctionsAndDataByClass) {
  Loaded lib(testsupport::BuildPath(FRAGMENT_PLAIN), kPrivateCFragCopy);
  ASSERT_EQ(lib.err, noErr) << Text(lib.message);

  CFragSymbolClass symClass = 0xFF;
  Ptr bump = lib.Symbol("fragment_bump", &symClass);
  ASSERT_NE(bump, nullptr);
  EXPECT_EQ(symClass, kTVectorCFragSymbol);
  // The first call in a fresh copy returns 1, and the counter read below must then hold 1 too: the
  // function and the data address belong to the same instance.
  EXPECT_EQ(reinterpret_cast<BumpProc>(bump)(), 1);

  Ptr counter = lib.Symbol("fragment_counter", &symClass);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(symClass, kDataCFragSymbol);
  EXPECT_EQ(*reinterpret_cast<int*>(counter), 1);

  Ptr table = lib.Symbol("fragment_table", &symClass);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(symClass, kDataCFragSymbol);
  EXPECT_EQ(reinterpret_cast<const int*>(table)[3], 4);
}

TEST(CodeFragments, OnlyTheLibrarysOwnExportsAreFound) {
  Loaded lib(testsupport::BuildPath(FRAGMENT_PLAIN), kPrivateCFragCopy);
  ASSERT_EQ(lib.err, noErr);
  // hidden, file-local, absent, and defined by a library it depends on
  for (const char* name : {"fragment_hidden", "fragment_local", "no_such_symbol", "malloc"}) {
    // A marker value that a lookup would overwrite; finding it intact afterwards shows that a
    // failed FindSymbol leaves its output alone. "malloc" is in the list because a plain dlsym on
    // the handle would also search the library's dependencies.
    Ptr address = reinterpret_cast<Ptr>(1);
    EXPECT_EQ(FindSymbol(lib.id, PString(name).bytes, &address, nullptr), cfragNoSymbolErr) << name;
    EXPECT_EQ(address, reinterpret_cast<Ptr>(1)) << name;
  }
}

// A version script adds the version's name to the symbol table as an
// absolute symbol: it has no address in the library and is no export.
TEST(CodeFragments, VersionNamesAreNotExports) {
  Loaded lib(testsupport::BuildPath(FRAGMENT_VERSIONED), kPrivateCFragCopy);
  ASSERT_EQ(lib.err, noErr) << Text(lib.message);
  // Both outputs are null here, which FindSymbol allows.
  EXPECT_EQ(FindSymbol(lib.id, PString("FRAGMENT_1.0").bytes, nullptr, nullptr), cfragNoSymbolErr);
  long count = 0;
  ASSERT_EQ(CountSymbols(lib.id, &count), noErr);
  // Collected by index as well, so the version name is shown to be missing from the listing and
  // not just from the lookup by name.
  std::set<std::string> names;
  for (long i = 0; i < count; ++i) {
    Str255 name;
    ASSERT_EQ(GetIndSymbol(lib.id, i, name, nullptr, nullptr), noErr);
    names.insert(Text(name));
  }
  EXPECT_EQ(names.count("FRAGMENT_1.0"), 0u);
  for (const char* name : {"fragment_bump", "fragment_counter", "fragment_table", "fragment_uses_local"})
    EXPECT_EQ(names.count(name), 1u) << name;
  EXPECT_EQ(lib.Bump(), 1);
}

TEST(CodeFragments, IndexedSymbolsAreTheExportsFindSymbolKnows) {
  Loaded lib(testsupport::BuildPath(FRAGMENT_WITH_MAIN), kPrivateCFragCopy);
  ASSERT_EQ(lib.err, noErr);
  long count = 0;
  ASSERT_EQ(CountSymbols(lib.id, &count), noErr);

  std::set<std::string> names;
  for (long i = 0; i < count; ++i) {
    Str255 name;
    Ptr address = nullptr;
    CFragSymbolClass symClass = 0xFF;
    ASSERT_EQ(GetIndSymbol(lib.id, i, name, &address, &symClass), noErr);
    CFragSymbolClass foundClass = 0xFF;
    // Each listed symbol must be found again by its name with the same address and class. That
    // holds as long as the names are distinct, since a lookup by name yields the first of several.
    EXPECT_EQ(lib.Symbol(Text(name).c_str(), &foundClass), address) << Text(name);
    EXPECT_EQ(foundClass, symClass);
    names.insert(Text(name));
  }
  for (const char* name : {"fragment_bump", "fragment_counter", "fragment_table", "fragment_uses_local", "main"})
    EXPECT_EQ(names.count(name), 1u) << name;
  for (const char* name : {"fragment_hidden", "fragment_local", "malloc"}) EXPECT_EQ(names.count(name), 0u) << name;

  Str255 name;
  // The count itself is one past the last valid index.
  EXPECT_EQ(GetIndSymbol(lib.id, count, name, nullptr, nullptr), cfragNoSymbolErr);
  EXPECT_EQ(GetIndSymbol(lib.id, -1, name, nullptr, nullptr), cfragNoSymbolErr);
}

TEST(CodeFragments, PrivateCopiesHaveTheirOwnGlobals) {
  Loaded first(testsupport::BuildPath(FRAGMENT_PLAIN), kPrivateCFragCopy);
  Loaded second(testsupport::BuildPath(FRAGMENT_PLAIN), kPrivateCFragCopy);
  ASSERT_EQ(first.err, noErr);
  ASSERT_EQ(second.err, noErr);
  // Different addresses show two separate data segments, and the calls below show that they change
  // independently: two bumps in the first leave the second at zero.
  EXPECT_NE(first.Symbol("fragment_counter"), second.Symbol("fragment_counter"));
  EXPECT_EQ(first.Bump(), 1);
  EXPECT_EQ(first.Bump(), 2);
  EXPECT_EQ(second.Bump(), 1);
}

TEST(CodeFragments, ReferencedLoadsShareOneInstance) {
  // Has to come before the kFindCFrag load, which succeeds only because this connection keeps the
  // library loaded.
  Loaded first(testsupport::BuildPath(FRAGMENT_WITH_MAIN), kReferenceCFrag);
  ASSERT_EQ(first.err, noErr) << Text(first.message);
  Loaded second(testsupport::BuildPath(FRAGMENT_WITH_MAIN), kReferenceCFrag);
  Loaded found(testsupport::BuildPath(FRAGMENT_WITH_MAIN), kFindCFrag);
  Loaded copy(testsupport::BuildPath(FRAGMENT_WITH_MAIN), kPrivateCFragCopy);
  ASSERT_EQ(second.err, noErr);
  ASSERT_EQ(found.err, noErr);
  ASSERT_EQ(copy.err, noErr);
  // Every load gets an ID of its own, even when the instance behind it is shared.
  EXPECT_NE(first.id, second.id);

  // Taken as a starting point and not expected to be 1, because the shared instance may have been
  // used before. The next two connections must carry on from it, while the private copy begins at
  // 1.
  const int start = first.Bump();
  EXPECT_EQ(second.Bump(), start + 1);
  EXPECT_EQ(found.Bump(), start + 2);
  EXPECT_EQ(copy.Bump(), 1);
}

TEST(CodeFragments, MainAddressIsTheExportedMainFunction) {
  Loaded withMain(testsupport::BuildPath(FRAGMENT_WITH_MAIN), kPrivateCFragCopy);
  ASSERT_EQ(withMain.err, noErr);
  ASSERT_NE(withMain.main, nullptr);
  // The main address and a lookup by name must agree.
  EXPECT_EQ(withMain.main, withMain.Symbol("main"));
  EXPECT_EQ(reinterpret_cast<MainProc>(withMain.main)(), 42);

  Loaded plain(testsupport::BuildPath(FRAGMENT_PLAIN), kPrivateCFragCopy);
  ASSERT_EQ(plain.err, noErr);
  // A library without a main function still loads without error.
  EXPECT_EQ(plain.main, nullptr);
}

TEST(CodeFragments, PrivateCopyOfAFragmentInsideALargerFile) {
  testsupport::TempRoot root;
  const std::string fragment = FileBytes(testsupport::BuildPath(FRAGMENT_PLAIN));
  const std::string prefix(100, 'x');
  // The fragment lies between 100 bytes of filler and a trailer, so both the offset and the length
  // matter: read from the start, the file would not even show an ELF header.
  root.WriteFile("container", prefix + fragment + "trailer");
  const std::string path = root.Join("container");

  Loaded lib(path.c_str(), kPrivateCFragCopy, UInt32(prefix.size()), UInt32(fragment.size()));
  ASSERT_EQ(lib.err, noErr) << Text(lib.message);
  EXPECT_EQ(lib.Bump(), 1);
}

struct Refusal {
  // Becomes the last part of the test's name, so it must be unique and hold only letters and
  // digits.
  const char* name;
  const char* file;      // below the temporary root; the fixture's bytes when "fragment"
  CFragLoadOptions options;
  UInt32 offset;
  UInt32 length;
  OSErr expected;
};

// Each row is meant to fail at one particular check. The reference to part of a file gives 64
// bytes from offset 0, so the range and header checks pass and the usage check refuses it. The
// find case uses a fresh temporary path that nothing has loaded. Option value 3 combines the bits
// of two options but equals none of the three accepted values, so it is refused before the file is
// opened.
const Refusal kRefusals[] = {
    {"MissingFile", nullptr, kPrivateCFragCopy, 0, 0, fnfErr},
    {"NotASharedObject", "text", kPrivateCFragCopy, 0, 0, cfragFragmentFormatErr},
    {"TruncatedHeader", "short", kPrivateCFragCopy, 0, 0, cfragFragmentFormatErr},
    {"OffsetPastTheEnd", "fragment", kPrivateCFragCopy, 0x7FFFFFF0, 0, cfragFragmentFormatErr},
    {"LengthPastTheEnd", "fragment", kPrivateCFragCopy, 0, 0x7FFFFFF0, cfragFragmentFormatErr},
    {"PartOfAFileByReference", "fragment", kReferenceCFrag, 0, 64, cfragFragmentUsageErr},
    {"FindWithoutAnInstance", "fragment", kFindCFrag, 0, 0, cfragNoLibraryErr},
    {"UnknownOptions", "fragment", 3, 0, 0, paramErr},
};

class CodeFragmentRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(CodeFragmentRefusals, AreReportedWithoutAConnection) {
  const Refusal& r = GetParam();
  testsupport::TempRoot root;
  // These 70 bytes exceed the 64 of a 64-bit ELF header, so it is the content that gets refused
  // and not the size.
  root.WriteFile("text", "just some text, long enough to hold an ELF header's worth of bytes....");
  // The right magic number but only 4 bytes. The literal is split because the E would otherwise be
  // read as another hex digit of the escape.
  root.WriteFile("short", "\x7f" "ELF");
  root.WriteFile("fragment", FileBytes(testsupport::BuildPath(FRAGMENT_PLAIN)));  // a path no other test has loaded
  const std::string path = root.Join(r.file ? r.file : "missing");

  Loaded lib(path.c_str(), r.options, r.offset, r.length);
  EXPECT_EQ(lib.err, r.expected);
  EXPECT_EQ(lib.id, nullptr);
  EXPECT_EQ(lib.main, nullptr);
  // A paramErr comes back before the file is touched, with an empty message.
  if (r.expected != paramErr) {
    EXPECT_GT(lib.message[0], 0) << "the loader explains the failure";
  }
}

// Names each case after its row in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Loading, CodeFragmentRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CodeFragments, DiskFragmentsAreNamedByFSSpec) {
  testsupport::TempRoot root;
  FSSpec spec;
  ASSERT_EQ(PathToFSSpec(testsupport::BuildPath(FRAGMENT_WITH_MAIN), &spec), noErr);
  CFragConnectionID id = nullptr;
  Ptr main = nullptr;
  Str255 message;
  ASSERT_EQ(GetDiskFragment(&spec, 0, kCFragGoesToEOF, reinterpret_cast<const unsigned char*>("\0"), kPrivateCFragCopy,
                            &id, &main, message),
            noErr)
      << Text(message);
  EXPECT_EQ(reinterpret_cast<MainProc>(main)(), 42);
  EXPECT_EQ(CloseConnection(&id), noErr);

  const std::string missing = root.Join("missing.so");
  // The error is expected, yet spec must now name the missing file: had it still named the library
  // loaded above, the call below would succeed.
  ASSERT_EQ(PathToFSSpec(missing.c_str(), &spec), fnfErr);
  EXPECT_EQ(GetDiskFragment(&spec, 0, kCFragGoesToEOF, nullptr, kPrivateCFragCopy, &id, &main, message), fnfErr);
  EXPECT_EQ(id, nullptr);
  EXPECT_EQ(GetDiskFragment(nullptr, 0, kCFragGoesToEOF, nullptr, kPrivateCFragCopy, &id, &main, message), paramErr);
}

TEST(CodeFragments, ClosedAndMadeUpConnectionsAreRefused) {
  CFragConnectionID id = nullptr;
  ASSERT_EQ(TBGetPathFragment(testsupport::BuildPath(FRAGMENT_PLAIN), 0, kCFragGoesToEOF, kPrivateCFragCopy, &id, nullptr, nullptr), noErr);
  // CloseConnection clears the variable it is given, so the old value is kept aside to be tried
  // again.
  CFragConnectionID stale = id;
  ASSERT_EQ(CloseConnection(&id), noErr);
  EXPECT_EQ(id, nullptr);

  for (CFragConnectionID bad : {stale, static_cast<CFragConnectionID>(nullptr),
                                reinterpret_cast<CFragConnectionID>(std::uintptr_t(0xDEADBEEF))}) {
    // Another marker: a refused call must not write its output.
    long count = -1;
    EXPECT_EQ(CountSymbols(bad, &count), cfragConnectionIDErr);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(FindSymbol(bad, PString("fragment_bump").bytes, nullptr, nullptr), cfragConnectionIDErr);
    EXPECT_EQ(GetIndSymbol(bad, 0, nullptr, nullptr, nullptr), cfragConnectionIDErr);
    // CloseConnection needs a variable it may write to, so it gets a copy of the ID under test.
    CFragConnectionID copy = bad;
    EXPECT_EQ(CloseConnection(&copy), cfragConnectionIDErr);
  }
}

}  // namespace
