// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>

#include <sys/stat.h>
#include <sys/xattr.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using testsupport::Hex;

// Exercises the Resource Manager against real files in a temporary directory. The tests write a
// file with Make or by hand, open it through Open, act on its handles, then close and reopen it so
// that the second look comes from disk. The chain, the current file and the load flag are shared
// by the whole process, so the fixture closes what a test left open and turns loading on again.
// ResError holds the result of the last call only, so it is read before another Resource Manager
// call is made.
constexpr ResType kTest = FourCC("TEST");
constexpr ResType kOther = FourCC("ABCD");

// A length-prefixed string built in place for a call argument. The text may have at most 255
// bytes, which is what the length byte can count and the buffer can hold after it.
struct PStr {
  unsigned char b[256];
  PStr(const std::string& s) {
    b[0] = static_cast<unsigned char>(s.size());
    std::memcpy(b + 1, s.data(), s.size());
  }
  // Points into the object itself, so a temporary PStr serves for the call it is passed to but the
  // pointer must not be kept longer.
  operator const unsigned char*() const { return b; }
};

// Copies the bytes into a new handle that belongs to the test. AddResource takes it over when it
// succeeds; after a refusal the test still has to dispose of it.
Handle HandleOf(const std::string& bytes) {
  Handle h = nullptr;
  EXPECT_EQ(PtrToHand(bytes.data(), &h, long(bytes.size())), noErr);
  return h;
}

// A null handle, a block that is not loaded and a resource of no bytes all give an empty string. A
// test that must tell them apart checks the handle or its master pointer as well.
std::string BytesOf(Handle h) { return h && *h ? std::string(*h, std::size_t(GetHandleSize(h))) : std::string(); }

// Keeps account of the files a test opens, so that one that stops at a failed ASSERT does not
// leave them in the chain for the next.
class ResourceManagerTest : public testsupport::TempRootTest {
 protected:
  // Closes from the file opened last back to the first. The load flag is set again because a test
  // may have stopped between its two SetResLoad calls.
  void TearDown() override {
    for (auto it = opened_.rbegin(); it != opened_.rend(); ++it) CloseResFile(*it);
    SetResLoad(true);
  }

  // Records the file only when the open succeeded, so the -1 of a refused file is never passed to
  // CloseResFile by TearDown. ResError still holds the result of the open afterwards.
  SInt16 Open(const std::string& name, SInt8 perm) {
    SInt16 ref = TBOpenResFilePath(root_.Join(name).c_str(), perm);
    if (ref > 0) opened_.push_back(ref);
    return ref;
  }

  // Takes the number off the list so that TearDown does not close it a second time. Erasing makes
  // no Resource Manager call, so a test can read the result of the close from ResError.
  void Close(SInt16 ref) {
    CloseResFile(ref);
    std::erase(opened_, ref);
  }

  // The ASSERT leaves only this helper: after a failed write the test is marked as failed but goes
  // on with its next line.
  void Make(const std::string& name, const std::vector<testsupport::TestResource>& resources) {
    ASSERT_EQ(testsupport::WriteResourceFile(root_.Join(name), resources), noErr);
  }

  // Reference numbers still to be closed, in order of opening. A test that opens a file without
  // going through Open adds the number itself.
  std::vector<SInt16> opened_;
};

TEST_F(ResourceManagerTest, NewFileHoldsAnEmptyMapInTheClassicLayout) {
  ASSERT_EQ(TBCreateResFilePath(root_.Join("empty.rsrc").c_str()), noErr);
  // The 16 header bytes and 240 zero bytes (480 hex digits) put both data and map at 0x100. The
  // map is 30 bytes (0x1E): a 28-byte header and the type count, which is stored less one, so no
  // types reads FFFF.
  const std::string expected = "00000100" "00000100" "00000000" "0000001E" + std::string(480, '0') +
                               "00000100" "00000100" "00000000" "0000001E"  // header copy
                               "00000000" "0000" "0000" "001C" "001E" "FFFF";
  EXPECT_EQ(Hex(root_.ReadFile("empty.rsrc")), expected);
  EXPECT_EQ(TBCreateResFilePath(root_.Join("empty.rsrc").c_str()), dupFNErr);
}

TEST_F(ResourceManagerTest, WrittenFileMatchesHandComputedBytes) {
  Make("small.rsrc", {{kTest, 128, "ab", "\x01\x02\x03"}, {kTest, 129, "", ""}, {kOther, 5, "", "\xFF"}});
  // The blobs take 4+3, 4+0 and 4+1 bytes, 16 in all, so the map starts at 256+16 = 0x110. The map
  // is 28 bytes of header, 2+2*8 of type list, 3*12 of references and 3 of names: 85, or 0x55.
  // Reference list offsets count from the type list: 2+2*8 = 18 for TEST, and 18+2*12 = 42 for
  // ABCD.
  const std::string expected =
      "00000100" "00000110" "00000010" "00000055" + std::string(480, '0') +
      // data area: length-prefixed blobs at offsets 0, 7 and 11
      "00000003010203" "00000000" "00000001FF" +
      // map header: header copy, next map, file number, attributes, type list at 28, names at 82
      "00000100" "00000110" "00000010" "00000055" "00000000" "0000" "0000" "001C" "0052"
      // type list: two types; TEST holds two references at 18, ABCD one at 42
      "0001" "54455354" "0001" "0012" "41424344" "0000" "002A"
      // references: ID, name offset, attributes, 24-bit data offset, handle slot
      "0080" "0000" "00" "000000" "00000000"
      "0081" "FFFF" "00" "000007" "00000000"
      "0005" "FFFF" "00" "00000B" "00000000"
      // name list
      "026162";
  EXPECT_EQ(Hex(root_.ReadFile("small.rsrc")), expected);
}

TEST_F(ResourceManagerTest, RoundTripKeepsDataNamesAndAttributes) {
  // 70000 bytes need more than a 16-bit length. The IDs -3 and 32767 check that IDs keep their
  // sign and reach the top of their range.
  const std::string big(70000, 'x');
  Make("rt.rsrc", {{kTest, -3, "minus three", "neg"}, {kTest, 32767, "", big}, {kOther, 0, "zero", ""}});

  SInt16 ref = Open("rt.rsrc", fsRdWrPerm);
  ASSERT_GT(ref, 0);
  Handle h = Get1Resource(kTest, -3);
  ASSERT_NE(h, nullptr);
  SetResAttrs(h, resPurgeable | resLocked);
  // Needed for the attributes to reach the file: setting them does not by itself cause a write
  // when the file is closed.
  ChangedResource(h);
  Close(ref);

  ref = Open("rt.rsrc", fsRdPerm);
  ASSERT_GT(ref, 0);
  EXPECT_EQ(Count1Types(), 2);
  h = Get1Resource(kTest, -3);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(BytesOf(h), "neg");
  EXPECT_EQ(GetResAttrs(h), resPurgeable | resLocked);
  // The stored attribute also acts on the block: a resource marked resLocked comes back from the
  // file with its handle locked.
  EXPECT_TRUE(HGetState(h) & kHandleLockedMask);
  SInt16 id = 0;
  ResType type = 0;
  Str255 name;
  GetResInfo(h, &id, &type, name);
  EXPECT_EQ(id, -3);
  EXPECT_EQ(type, kTest);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "minus three");
  EXPECT_EQ(BytesOf(Get1Resource(kTest, 32767)), big);
  // A resource of no bytes still has a handle, which tells it apart from a missing one.
  Handle empty = Get1Resource(kOther, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(GetHandleSize(empty), 0);
  EXPECT_EQ(GetResourceSizeOnDisk(empty), 0);
  // The same resource answers with the same handle.
  EXPECT_EQ(Get1Resource(kTest, -3), h);
}

TEST_F(ResourceManagerTest, ChainLookupsStartAtTheCurrentFile) {
  Make("a.rsrc", {{kTest, 1, "", "A1"}, {kTest, 2, "", "A2"}, {kOther, 9, "", "A9"}});
  Make("b.rsrc", {{kTest, 1, "", "B1"}, {kTest, 3, "", "B3"}});
  SInt16 a = Open("a.rsrc", fsRdPerm);
  SInt16 b = Open("b.rsrc", fsRdPerm);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  EXPECT_NE(a, b);
  EXPECT_EQ(CurResFile(), b);

  EXPECT_EQ(BytesOf(GetResource(kTest, 1)), "B1");
  EXPECT_EQ(BytesOf(GetResource(kTest, 2)), "A2");
  EXPECT_EQ(HomeResFile(GetResource(kTest, 2)), a);
  EXPECT_EQ(Get1Resource(kTest, 2), nullptr);
  EXPECT_EQ(ResError(), resNotFound);
  // Counting does not hide a resource behind another of the same type and ID: B1 and A1 both
  // count, giving 2+2. GetResource above reaches only B1.
  EXPECT_EQ(CountResources(kTest), 4);
  EXPECT_EQ(Count1Resources(kTest), 2);
  const char* order[] = {"B1", "B3", "A1", "A2"};
  for (SInt16 i = 1; i <= 4; ++i) EXPECT_EQ(BytesOf(GetIndResource(kTest, i)), order[i - 1]) << i;
  EXPECT_EQ(GetIndResource(kTest, 5), nullptr);
  EXPECT_EQ(GetIndResource(kTest, 0), nullptr);
  EXPECT_EQ(BytesOf(Get1IndResource(kTest, 2)), "B3");
  EXPECT_EQ(Get1IndResource(kTest, 3), nullptr);

  EXPECT_EQ(CountTypes(), 2);
  EXPECT_EQ(Count1Types(), 1);
  ResType t = 1;
  // The types of the current file come first: TEST from b is index 1, and ABCD, which only a
  // holds, is index 2. TEST in a adds no entry.
  GetIndType(&t, 2);
  EXPECT_EQ(t, kOther);
  Get1IndType(&t, 2);
  EXPECT_EQ(t, 0u);
  EXPECT_EQ(ResError(), resNotFound);

  // Files opened after the current one are not searched.
  UseResFile(a);
  EXPECT_EQ(BytesOf(GetResource(kTest, 1)), "A1");
  EXPECT_EQ(GetResource(kTest, 3), nullptr);
  // A number that names no open file is refused and the current file stays as it was.
  UseResFile(4321);
  EXPECT_EQ(ResError(), resFNotFound);
  EXPECT_EQ(CurResFile(), a);

  // Closing the current file makes the top of the chain current.
  Close(a);
  EXPECT_EQ(CurResFile(), b);
  Close(b);
  EXPECT_EQ(CurResFile(), 0);
  EXPECT_EQ(GetResource(kTest, 1), nullptr);
}

// Indexed type look-ups read a list kept with the maps (each look-up used to
// build the list again, cubic in the number of types: listing these files
// took most of an hour), and the list follows every change of the maps and
// the chain.
TEST_F(ResourceManagerTest, ManyTypesAreListedInOrderAndTheListFollowsChanges) {
  // About the most types one map can hold, in each of three files.
  constexpr int kFiles = 3, kPerFile = 3000;
  // Since i stays below 0x10000, no two files share a type and the chain total is a plain sum. One
  // map takes 28+2 bytes and then 8+12 for each type, 60030 for 3000 types, close to the limit of
  // its 16-bit offsets.
  auto typeOf = [](int file, int i) { return ResType(0x20000000u + UInt32(file) * 0x10000u + UInt32(i)); };
  SInt16 refs[kFiles];
  for (int f = 0; f < kFiles; ++f) {
    std::vector<testsupport::TestResource> many;
    for (int i = 0; i < kPerFile; ++i) many.push_back({typeOf(f, i), 128, "", "x"});
    const std::string name = "many" + std::to_string(f) + ".rsrc";
    Make(name, many);
    // Only the file opened last is writable; it is the current file when resources are added and
    // removed below.
    refs[f] = Open(name, f == kFiles - 1 ? fsRdWrPerm : fsRdPerm);
    ASSERT_GT(refs[f], 0);
  }
  ASSERT_EQ(kPerFile, Count1Types());
  ASSERT_EQ(kFiles * kPerFile, CountTypes());
  // The chain runs from the file opened last.
  for (int n = 0; n < kFiles * kPerFile; ++n) {
    ResType t = 0;
    GetIndType(&t, SInt16(n + 1));
    // For n = 0 this expects the first type of file 2, for n = 3000 the first of file 1, and for n
    // = 8999 the last of file 0.
    ASSERT_EQ(typeOf(kFiles - 1 - n / kPerFile, n % kPerFile), t) << n;
  }

  ResType t = 0;
  // The new type goes behind the 3000 already in the current map, so it is found at index 3001.
  AddResource(HandleOf("y"), kOther, 1, PStr(""));
  ASSERT_EQ(noErr, ResError());
  Get1IndType(&t, kPerFile + 1);
  EXPECT_EQ(kOther, t);
  Handle removed = Get1Resource(typeOf(kFiles - 1, 0), 128);
  // This was the only resource of its type, so the type leaves the list and the next one moves up
  // to index 1. With one type added and one removed the count is 3000 again.
  RemoveResource(removed);
  ASSERT_EQ(noErr, ResError());
  DisposeHandle(removed);
  Get1IndType(&t, 1);
  EXPECT_EQ(typeOf(kFiles - 1, 1), t);
  EXPECT_EQ(kPerFile, Count1Types());
  // The file opened first is at the end of the chain, so a look-up that starts there sees its 3000
  // types alone.
  UseResFile(refs[0]);
  EXPECT_EQ(kPerFile, CountTypes());
  GetIndType(&t, 1);
  EXPECT_EQ(typeOf(0, 0), t);
  // Makes the top file current again before the close, so what is tested is a file leaving the
  // chain further down: 2*3000 types remain.
  UseResFile(refs[kFiles - 1]);
  Close(refs[0]);
  EXPECT_EQ((kFiles - 1) * kPerFile, CountTypes());
}

TEST_F(ResourceManagerTest, NamedLookupsIgnoreLetterCase) {
  Make("a.rsrc", {{kTest, 1, "Shared", "A"}, {kTest, 2, "Only A", "A2"}});
  Make("b.rsrc", {{kTest, 7, "SHARED", "B"}});
  ASSERT_GT(Open("a.rsrc", fsRdPerm), 0);
  ASSERT_GT(Open("b.rsrc", fsRdPerm), 0);
  // Both files hold a match; the one in b wins because b is current.
  EXPECT_EQ(BytesOf(GetNamedResource(kTest, PStr("shared"))), "B");
  EXPECT_EQ(BytesOf(GetNamedResource(kTest, PStr("only a"))), "A2");
  EXPECT_EQ(Get1NamedResource(kTest, PStr("Only A")), nullptr);
  // Only the case of letters is ignored: the trailing space makes this a different name.
  EXPECT_EQ(GetNamedResource(kTest, PStr("Shared ")), nullptr);
  EXPECT_EQ(GetNamedResource(kOther, PStr("Shared")), nullptr);
}

TEST_F(ResourceManagerTest, RemoveChangeAddAndWriteSurviveReopening) {
  Make("f.rsrc", {{kTest, 1, "one", "111"}, {kTest, 2, "two", "222"}, {kOther, 3, "", "333"}});
  SInt16 ref = Open("f.rsrc", fsRdWrPerm);
  ASSERT_GT(ref, 0);

  Handle gone = Get1Resource(kOther, 3);
  RemoveResource(gone);
  ASSERT_EQ(ResError(), noErr);
  EXPECT_FALSE(HGetState(gone) & kHandleIsResourceMask);
  DisposeHandle(gone);  // now the caller's

  Handle one = Get1Resource(kTest, 1);
  SetHandleSize(one, 5);
  // The master pointer is read after the resize, since growing a block from 3 to 5 bytes may move
  // it.
  std::memcpy(*one, "11111", 5);
  ChangedResource(one);
  // Gives the resource the ID 10 and removes its name; the handle stays the same.
  SetResInfo(one, 10, PStr(""));
  ASSERT_EQ(ResError(), noErr);

  // Written data survives releasing the handle before the update.
  Handle two = Get1Resource(kTest, 2);
  std::memcpy(*two, "xyz", 3);
  ChangedResource(two);
  // Refused while the change exists only in the block. Once WriteResource has taken the data, the
  // same release goes through and the update still writes "xyz".
  ReleaseResource(two);
  EXPECT_EQ(ResError(), resAttrErr);
  WriteResource(two);
  ReleaseResource(two);
  EXPECT_EQ(ResError(), noErr);

  // IDs 10 and 2 are in use at this point, both below the range Unique1ID searches, so the new
  // resource gets 128, as checked at the end.
  AddResource(HandleOf("new"), kTest, Unique1ID(kTest), PStr("added"));
  UpdateResFile(ref);
  ASSERT_EQ(ResError(), noErr);
  EXPECT_EQ(GetResAttrs(one) & resChanged, 0);
  Close(ref);

  ref = Open("f.rsrc", fsRdPerm);
  ASSERT_GT(ref, 0);
  // ABCD lost its only resource, so only TEST is left.
  EXPECT_EQ(Count1Types(), 1);
  EXPECT_EQ(Get1Resource(kTest, 1), nullptr);
  Handle moved = Get1Resource(kTest, 10);
  EXPECT_EQ(BytesOf(moved), "11111");
  Str255 name;
  GetResInfo(moved, nullptr, nullptr, name);
  EXPECT_EQ(name[0], 0);
  EXPECT_EQ(BytesOf(Get1Resource(kTest, 2)), "xyz");
  EXPECT_EQ(BytesOf(Get1NamedResource(kTest, PStr("added"))), "new");
  SInt16 id = 0;
  GetResInfo(Get1NamedResource(kTest, PStr("added")), &id, nullptr, nullptr);
  EXPECT_EQ(id, 128);
}

// A program that ends with a resource file open leaves it written and
// holds no resource's handle at its end (the leak checker runs in the child).
TEST_F(ResourceManagerTest, FilesStillOpenAtExitAreWrittenAndClosed) {
  Make("f.rsrc", {});
  const std::string path = root_.Join("f.rsrc");
  // The statement runs in a child process that never calls CloseResFile, so the write has to
  // happen while std::exit ends it. The exit code reports whether AddResource succeeded.
  EXPECT_EXIT(
      {
        TBOpenResFilePath(path.c_str(), fsRdWrPerm);
        AddResource(HandleOf("kept"), kTest, 1, nullptr);
        std::exit(ResError() == noErr ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  // EXPECT_EXIT has waited for the child, and this process had not opened the file, so the data
  // can only come from disk.
  Open("f.rsrc", fsRdPerm);
  EXPECT_EQ(BytesOf(Get1Resource(kTest, 1)), "kept");
}

// Added data lives only in its block until the update writes it, so a
// purge in between must not take it, whatever state the caller gave it.
TEST_F(ResourceManagerTest, AddedDataIsNotPurgedBeforeItIsWritten) {
  Make("f.rsrc", {});
  SInt16 ref = Open("f.rsrc", fsRdWrPerm);
  Handle data = HandleOf("added");
  // Marks the block purgeable while it is still an ordinary handle, so AddResource receives it in
  // that state.
  HPurge(data);
  AddResource(data, kTest, 1, nullptr);
  ASSERT_EQ(ResError(), noErr);
  // Asks for 1 GiB, far more than the test holds, so that purgeable blocks are given up.
  PurgeMem(1 << 30);
  ASSERT_NE(*data, nullptr);
  Close(ref);
  EXPECT_EQ(ResError(), noErr);
  Open("f.rsrc", fsRdPerm);
  EXPECT_EQ(BytesOf(Get1Resource(kTest, 1)), "added");
}

TEST_F(ResourceManagerTest, ReleaseDetachAndCloseOwnTheirHandles) {
  Make("f.rsrc", {{kTest, 1, "", "abc"}});
  SInt16 ref = Open("f.rsrc", fsRdPerm);
  Handle h = Get1Resource(kTest, 1);
  ReleaseResource(h);
  EXPECT_EQ(ResError(), noErr);
  EXPECT_FALSE(IsHandleValid(h));
  // The handle is already gone here; a second release is answered with an error and disposes of
  // nothing.
  ReleaseResource(h);
  EXPECT_EQ(ResError(), resNotFound);

  Handle detached = Get1Resource(kTest, 1);
  DetachResource(detached);
  EXPECT_EQ(ResError(), noErr);
  EXPECT_EQ(HomeResFile(detached), -1);
  Handle again = Get1Resource(kTest, 1);
  EXPECT_NE(again, detached);
  // Closing disposes of the handle the file still owns, while the detached one keeps its block and
  // is left for the test to dispose of.
  Close(ref);
  EXPECT_FALSE(IsHandleValid(again));
  ASSERT_TRUE(IsHandleValid(detached));
  EXPECT_EQ(BytesOf(detached), "abc");
  DisposeHandle(detached);

  // A resource handle the caller disposed of by mistake is recognised as gone.
  ref = Open("f.rsrc", fsRdPerm);
  Handle lost = Get1Resource(kTest, 1);
  // With the resource bit cleared, DisposeHandle is given what looks like an ordinary handle, and
  // the Resource Manager is not told that it went away.
  HClrRBit(lost);
  DisposeHandle(lost);
  Handle fresh = Get1Resource(kTest, 1);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(BytesOf(fresh), "abc");
}

// A resource handle disposed of by mistake may come back from the Memory
// Manager as another resource's handle; finding the first resource again
// must not make the second unknown.
TEST_F(ResourceManagerTest, ReusedSlotOfADisposedResourceHandleStaysWithItsNewResource) {
  Make("f.rsrc", {{kTest, 1, "", "one"}, {kTest, 2, "", "two"}});
  SInt16 ref = Open("f.rsrc", fsRdPerm);
  Handle lost = Get1Resource(kTest, 1);
  HClrRBit(lost);
  DisposeHandle(lost);
  // Freed slots are reused oldest first once enough of them wait: free many
  // more, then let resource 2 take slots until it takes the lost one.
  std::vector<Handle> spare;
  for (int i = 0; i < 2000; ++i) spare.push_back(NewHandle(1));
  for (Handle h : spare) DisposeHandle(h);
  Handle two = nullptr;
  // Each round releases resource 2 and loads it again, so it takes another slot every time. The
  // loop ends as soon as it holds the lost one.
  for (int tries = 0; tries < 5000 && two != lost; ++tries) {
    if (two) ReleaseResource(two);
    two = Get1Resource(kTest, 2);
  }
  // The rest of the test means something only if the slot was really reused, so it stops here
  // otherwise.
  ASSERT_EQ(two, lost);

  // Resource 1 was last loaded at the handle that resource 2 now has. It must be loaded into a new
  // one, and the checks below show that resource 2 keeps its own.
  EXPECT_EQ(BytesOf(Get1Resource(kTest, 1)), "one");
  EXPECT_EQ(HomeResFile(two), ref);
  EXPECT_EQ(Get1Resource(kTest, 2), two);
  ReleaseResource(two);
  EXPECT_EQ(ResError(), noErr);
  EXPECT_FALSE(IsHandleValid(two));
}

// Reference lists that overlap would let a small map claim any number of
// references; a map whose lists together cannot fit in it is refused.
TEST_F(ResourceManagerTest, OverlappingReferenceListsAreRefused) {
  const ResType types[] = {FourCC("AAAA"), FourCC("BBBB"), FourCC("CCCC")};
  std::vector<testsupport::TestResource> resources;
  for (ResType t : types)
    for (SInt16 id = 1; id <= 3; ++id) resources.push_back({t, id, "", "x"});
  Make("f.rsrc", resources);
  std::string bytes = root_.ReadFile("f.rsrc");
  // Bytes 4 to 7 of the file header hold the map offset, and the type list starts 28 bytes into
  // the map.
  const std::size_t typeList = be::Get32(&bytes[4]) + 28;
  // Every type claims all nine references, from the first list on.
  for (std::size_t t = 0; t < 3; ++t) {
    // A type entry is 8 bytes: the type, the reference count less one at +4 and the list offset at
    // +6. Offset 2+3*8 = 26 is the first list, so each claim of 9 references fits by itself, but
    // three of them claim 27 where the map has room for 9.
    be::Put16(&bytes[typeList + 2 + 8 * t + 4], 9 - 1);
    be::Put16(&bytes[typeList + 2 + 8 * t + 6], 2 + 3 * 8);
  }
  root_.WriteFile("f.rsrc", bytes);
  EXPECT_EQ(Open("f.rsrc", fsRdPerm), -1);
  EXPECT_EQ(ResError(), mapReadErr);
}

TEST_F(ResourceManagerTest, UnloadedAndPurgedResourcesLoadOnDemand) {
  Make("f.rsrc", {{kTest, 1, "", "payload"}});
  SInt16 ref = Open("f.rsrc", fsRdWrPerm);
  Handle h0 = Get1Resource(kTest, 1);
  // The attribute has to be in the file before the release, because the handle made below takes
  // its purgeable state from there.
  SetResAttrs(h0, resPurgeable);
  ChangedResource(h0);
  UpdateResFile(ref);
  ReleaseResource(h0);

  // Loading is off for this one look-up only; the handle it returns has an empty master pointer
  // until LoadResource fills it.
  SetResLoad(false);
  Handle h = Get1Resource(kTest, 1);
  SetResLoad(true);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(*h, nullptr);
  // The size is known without loading the block: "payload" is 7 bytes.
  EXPECT_EQ(GetResourceSizeOnDisk(h), 7);
  LoadResource(h);
  EXPECT_EQ(BytesOf(h), "payload");
  EXPECT_TRUE(HGetState(h) & kHandlePurgeableMask);

  PurgeMem(1 << 30);
  EXPECT_EQ(*h, nullptr);
  // A purge empties the master pointer but keeps the handle, so the look-up returns the same
  // handle with its data read again.
  EXPECT_EQ(Get1Resource(kTest, 1), h);
  EXPECT_EQ(BytesOf(h), "payload");
}

TEST_F(ResourceManagerTest, ReadOnlyFilesRefuseChanges) {
  Make("f.rsrc", {{kTest, 1, "", "abc"}});
  ASSERT_GT(Open("f.rsrc", fsRdPerm), 0);
  Handle h = Get1Resource(kTest, 1);
  ChangedResource(h);
  EXPECT_EQ(ResError(), wrPermErr);
  SetResInfo(h, 2, nullptr);
  EXPECT_EQ(ResError(), wrPermErr);
  RemoveResource(h);
  EXPECT_EQ(ResError(), rmvResFailed);
  Handle data = HandleOf("x");
  AddResource(data, kTest, 5, nullptr);
  EXPECT_EQ(ResError(), addResFailed);
  // The refused handle never became a resource, so it is still the test's to dispose of.
  DisposeHandle(data);
}

TEST_F(ResourceManagerTest, ProtectedResourcesRefuseChanges) {
  Make("f.rsrc", {{kTest, 1, "", "abc"}});
  ASSERT_GT(Open("f.rsrc", fsRdWrPerm), 0);
  Handle h = Get1Resource(kTest, 1);
  // Protection takes effect at once, with no update in between. The file is open for writing, so
  // the refusals below come from the attribute.
  SetResAttrs(h, resProtected);
  RemoveResource(h);
  EXPECT_EQ(ResError(), rmvResFailed);
  SetResInfo(h, 2, nullptr);
  EXPECT_EQ(ResError(), resAttrErr);
  ChangedResource(h);
  EXPECT_EQ(ResError(), resAttrErr);
}

TEST_F(ResourceManagerTest, AddResourceRefusesWhatItCannotOwn) {
  Make("f.rsrc", {{kTest, 1, "", "abc"}});
  ASSERT_GT(Open("f.rsrc", fsRdWrPerm), 0);
  AddResource(nullptr, kTest, 2, nullptr);
  EXPECT_EQ(ResError(), addResFailed);
  AddResource(Get1Resource(kTest, 1), kTest, 2, nullptr);
  EXPECT_EQ(ResError(), addResFailed);
  // Neither refused call left an entry in the map.
  EXPECT_EQ(Count1Resources(kTest), 1);
}

TEST_F(ResourceManagerTest, OpeningAnOpenFileAgain) {
  Make("f.rsrc", {{kTest, 1, "", "abc"}});
  SInt16 r1 = Open("f.rsrc", fsRdPerm);
  SInt16 r2 = Open("f.rsrc", fsRdPerm);
  EXPECT_GT(r1, 0);
  EXPECT_GT(r2, 0);
  EXPECT_NE(r1, r2);
  Close(r1);
  Close(r2);

  SInt16 w = Open("f.rsrc", fsRdWrPerm);
  ASSERT_GT(w, 0);
  // Leaves no file current, so that the last check proves that the second open made the file
  // current again.
  UseResFile(0);
  // Called directly and not through Open, which would list the same number twice for closing.
  EXPECT_EQ(TBOpenResFilePath(root_.Join("f.rsrc").c_str(), fsRdWrPerm), w);
  EXPECT_EQ(ResError(), opWrErr);
  EXPECT_EQ(CurResFile(), w);
}

TEST_F(ResourceManagerTest, OpenFailuresLeaveTheChainAlone) {
  Make("ok.rsrc", {{kTest, 1, "", "abc"}});
  SInt16 ok = Open("ok.rsrc", fsRdPerm);
  root_.WriteFile("empty", "");
  root_.WriteFile("short", "0123456789");
  // Creates the directory "dir" for the last case. The "short" file has 10 bytes, fewer than the
  // 16 of a file header.
  root_.WriteFile("dir/x", "");
  struct Case {
    const char* name;
    OSErr err;
  } cases[] = {{"missing", fnfErr}, {"empty", eofErr}, {"short", mapReadErr}, {"dir", notAFileErr}};
  for (const Case& c : cases) {
    EXPECT_EQ(Open(c.name, fsRdPerm), -1) << c.name;
    EXPECT_EQ(ResError(), c.err) << c.name;
    EXPECT_EQ(CurResFile(), ok) << c.name;
  }
  // The file itself is a good one, so only the permission can be the reason for the refusal.
  EXPECT_EQ(TBOpenResFilePath(root_.Join("ok.rsrc").c_str(), 9), -1);
  EXPECT_EQ(ResError(), paramErr);
}

// Each case corrupts one field of a valid file; the file must be refused.
TEST_F(ResourceManagerTest, MalformedMapsAreRefused) {
  Make("good.rsrc", {{kTest, 128, "ab", "\x01\x02\x03"}, {kTest, 129, "", ""}, {kOther, 5, "", "\xFF"}});
  const std::string good = root_.ReadFile("good.rsrc");
  // The offsets in the table are fixed numbers that hold for this exact layout: 256 bytes before
  // the data, 16 of data and 85 of map.
  ASSERT_EQ(good.size(), 357u);
  const std::size_t map = 272;
  // Within the map, the type count is at 28, the first type entry at 30 and the first reference at
  // 46; a reference is 12 bytes. Several values only just break a rule: a map length of 0x56 is
  // one more than the 85 bytes there are, and a data length of 0x11 runs one byte into the map.
  struct Case {
    const char* what;
    std::size_t at;  // offset of a 32-bit (width 4) or 16-bit (width 2) field
    int width;
    UInt32 value;
  } cases[] = {
      {"data offset past the end", 0, 4, 0x1000},
      {"data offset inside the header", 0, 4, 8},
      {"map offset past the end", 4, 4, 0x200},
      {"data length past the end", 8, 4, 0x1000},
      {"map length past the end", 12, 4, 0x56},
      {"map too short for its header", 12, 4, 20},
      {"data overlaps the map", 8, 4, 0x11},
      {"type list outside the map", map + 24, 2, 0x60},
      {"name list outside the map", map + 26, 2, 0x60},
      {"too many types", map + 28, 2, 9},
      {"reference list outside the map", map + 30 + 6, 2, 0x50},
      {"too many references", map + 30 + 4, 2, 9},
      {"name outside the map", map + 46 + 2, 2, 0x10},
      {"data offset outside the data area", map + 46 + 12 + 6, 2, 0x0100},
      {"blob longer than the data area", 256, 4, 100},
  };
  for (const Case& c : cases) {
    // Starts from the good bytes each time, so every refusal is due to a single field.
    std::string bad = good;
    if (c.width == 4)
      be::Put32(&bad[c.at], c.value);
    else
      be::Put16(&bad[c.at], UInt16(c.value));
    root_.WriteFile("bad.rsrc", bad);
    EXPECT_EQ(Open("bad.rsrc", fsRdPerm), -1) << c.what;
    EXPECT_EQ(ResError(), mapReadErr) << c.what;
  }
  // The cuts drop the last byte of the name list, end inside the map, end before the data area,
  // and leave only the 16-byte header.
  for (std::size_t cut : {good.size() - 1, std::size_t(300), std::size_t(100), std::size_t(16)}) {
    root_.WriteFile("cut.rsrc", good.substr(0, cut));
    EXPECT_EQ(Open("cut.rsrc", fsRdPerm), -1) << cut;
    EXPECT_EQ(ResError(), mapReadErr) << cut;
  }
  EXPECT_EQ(CurResFile(), 0);
}

TEST_F(ResourceManagerTest, FailedUpdateLeavesTheFileAsItWas) {
  Make("f.rsrc", {{kTest, 1, "", "abc"}});
  const std::string before = root_.ReadFile("f.rsrc");
  SInt16 ref = Open("f.rsrc", fsRdWrPerm);
  // More data than the layout's 24-bit offsets can address.
  Handle huge = NewHandleClear(Size(1) << 24);
  ASSERT_NE(huge, nullptr);
  AddResource(HandleOf("x"), kTest, 2, nullptr);
  AddResource(huge, kTest, 3, nullptr);
  AddResource(HandleOf("y"), kTest, 4, nullptr);
  UpdateResFile(ref);
  EXPECT_EQ(ResError(), addResFailed);
  EXPECT_EQ(root_.ReadFile("f.rsrc"), before);
  // With the large block gone the rest fits. The other additions are still pending after the
  // failed update, so the close writes them.
  RemoveResource(huge);
  DisposeHandle(huge);
  Close(ref);
  EXPECT_EQ(ResError(), noErr);
  ref = Open("f.rsrc", fsRdPerm);
  // IDs 1, 2 and 4 remain.
  EXPECT_EQ(Count1Resources(kTest), 3);
  EXPECT_EQ(BytesOf(Get1Resource(kTest, 4)), "y");
}

TEST_F(ResourceManagerTest, RewriteKeepsModeAndExtendedAttributes) {
  Make("f.rsrc", {{kTest, 1, "", "abc"}});
  const std::string path = root_.Join("f.rsrc");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  // Some file systems refuse user attributes, so the attribute is checked later only if it could
  // be set here.
  const bool xattrs = setxattr(path.c_str(), "user.probe", "TEXTabcd", 8, 0) == 0;
  SInt16 ref = Open("f.rsrc", fsRdWrPerm);
  AddResource(HandleOf("more"), kTest, 2, nullptr);
  Close(ref);
  ASSERT_EQ(ResError(), noErr);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  if (xattrs) {
    // The zeroed buffer ends the 8 bytes read into it, as the string comparison needs.
    char value[16] = {};
    EXPECT_EQ(getxattr(path.c_str(), "user.probe", value, sizeof value), 8);
    EXPECT_STREQ(value, "TEXTabcd");
  }
  ASSERT_GT(Open("f.rsrc", fsRdPerm), 0);
  EXPECT_EQ(Count1Resources(kTest), 2);
}

TEST_F(ResourceManagerTest, FSSpecsAndFSRefsNameTheFile) {
  FSSpec spec;
  // The path names nothing yet: fnfErr is the expected answer, and the FSSpec is filled in all the
  // same and used to create the file.
  ASSERT_EQ(PathToFSSpec(root_.Join("spec.rsrc").c_str(), &spec), fnfErr);
  EXPECT_EQ(FSpOpenResFile(&spec, fsRdPerm), -1);
  EXPECT_EQ(ResError(), fnfErr);
  FSpCreateResFile(&spec, FourCC("Crea"), FourCC("rsrc"), smSystemScript);
  ASSERT_EQ(ResError(), noErr);
  FSpCreateResFile(&spec, FourCC("Crea"), FourCC("rsrc"), smSystemScript);
  EXPECT_EQ(ResError(), dupFNErr);

  SInt16 ref = FSpOpenResFile(&spec, fsRdWrPerm);
  ASSERT_GT(ref, 0);
  // Opened without the fixture's Open, so the number is listed by hand for TearDown.
  opened_.push_back(ref);
  AddResource(HandleOf("data"), kTest, 1, nullptr);
  Close(ref);
  ASSERT_EQ(ResError(), noErr);
  FInfo info;
  ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);  // the rewrite kept type and creator
  EXPECT_EQ(info.fdType, FourCC("rsrc"));
  EXPECT_EQ(info.fdCreator, FourCC("Crea"));

  ref = HOpenResFile(spec.vRefNum, spec.parID, spec.name, fsRdPerm);
  ASSERT_GT(ref, 0);
  opened_.push_back(ref);
  EXPECT_EQ(BytesOf(Get1Resource(kTest, 1)), "data");
  Close(ref);

  FSRef fsRef;
  ASSERT_EQ(FSpMakeFSRef(&spec, &fsRef), noErr);
  HFSUniStr255 dataFork;
  FSGetDataForkName(&dataFork);
  ASSERT_EQ(FSOpenResourceFile(&fsRef, dataFork.length, dataFork.unicode, fsRdPerm, &ref), noErr);
  opened_.push_back(ref);
  EXPECT_EQ(Count1Resources(kTest), 1);

  // And an open file names its FSSpec back; a closed one is no file.
  FSSpec named{};
  ASSERT_EQ(TBGetResFileFSSpec(ref, &named), noErr);
  EXPECT_EQ(named.vRefNum, spec.vRefNum);
  EXPECT_EQ(named.parID, spec.parID);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(named.name + 1), named.name[0]),
            std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]));
  Close(ref);
  EXPECT_EQ(TBGetResFileFSSpec(ref, &named), rfNumErr);
}

// A data file without a map answers eofErr until it is given an empty map.
TEST_F(ResourceManagerTest, EmptyFileIsGivenAMap) {
  FSSpec spec;
  ASSERT_EQ(PathToFSSpec(root_.Join("settings").c_str(), &spec), fnfErr);
  // Creates a file of no bytes. It cannot be opened as a resource file, but FSpCreateResFile fills
  // it where a file with content would give dupFNErr.
  ASSERT_EQ(FSpCreate(&spec, FourCC("Crea"), FourCC("Sett"), smSystemScript), noErr);
  EXPECT_EQ(FSpOpenResFile(&spec, fsRdWrPerm), -1);
  EXPECT_EQ(ResError(), eofErr);
  FSpCreateResFile(&spec, FourCC("Crea"), FourCC("Sett"), smSystemScript);
  ASSERT_EQ(ResError(), noErr);
  SInt16 ref = FSpOpenResFile(&spec, fsRdWrPerm);
  ASSERT_GT(ref, 0);
  opened_.push_back(ref);
  EXPECT_EQ(Count1Types(), 0);
}

TEST_F(ResourceManagerTest, UniqueIDsSkipUsedOnes) {
  Make("a.rsrc", {{kTest, 129, "", ""}});
  Make("b.rsrc", {{kTest, 128, "", ""}});
  ASSERT_GT(Open("a.rsrc", fsRdPerm), 0);
  ASSERT_GT(Open("b.rsrc", fsRdPerm), 0);
  // The current file b uses only 128, so 129 is free there. Down the chain a uses 129 as well,
  // which leaves 130. No file holds the other type, so its search stops at 128.
  EXPECT_EQ(Unique1ID(kTest), 129);
  EXPECT_EQ(UniqueID(kTest), 130);
  EXPECT_EQ(UniqueID(kOther), 128);
}

}  // namespace
