// SPDX-License-Identifier: GPL-3.0-or-later
// Launching a small program with documents as arguments, the process list,
// Apple events to this process, and the recorded beep.

#include <toolbox/Aliases.h>
#include <toolbox/AppleEvents.h>
#include <toolbox/Icons.h>
#include <toolbox/LaunchServices.h>
#include <toolbox/Memory.h>
#include <toolbox/Processes.h>
#include <toolbox/Sound.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <testsupport/IconFiles.h>
#include <testsupport/ScopedEnv.h>
#include <testsupport/TempRoot.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The tests here launch a small probe program and read back the arguments it received. The
// constructor points TB_LAUNCH_PROBE_OUT at args.txt in the test's own folder, a test launches the
// probe, waits for it to end, and only then compares the file. The effect session records launches
// and beeps alongside, so a test can check both what was asked for and what the program got.
// Environment and registrations belong to the whole process, which is why the destructor clears
// them before the next test.
class ProcessesTest : public testsupport::TempRootTest, public TBUITestSession {
 protected:
  // The variable has to be set before a launch, since a program takes its environment when it
  // starts. The last argument of setenv replaces a value that is already there.
  ProcessesTest() {
    out_ = root_.Join("args.txt");
    setenv("TB_LAUNCH_PROBE_OUT", out_.c_str(), 1);
  }
  ~ProcessesTest() override {
    unsetenv("TB_LAUNCH_PROBE_OUT");
    TBLSResetRegistrations();
  }
  // Looks the probe up by file name alone, with no creator code. The checks are EXPECT, not
  // ASSERT, because an ASSERT can only return from a function without a result.
  static std::string ProbePath() {
    FSRef app;
    CFURLRef url = nullptr;
    EXPECT_EQ(noErr, LSFindApplicationForInfo(kLSUnknownCreator, nullptr, CFSTR("launch_probe"), &app, &url));
    UInt8 path[4096] = {};
    FSRefMakePath(&app, path, sizeof path);
    // Only the FSRef is used for the path, but the URL was asked for too and is the caller's to
    // release.
    if (url) CFRelease(url);
    return reinterpret_cast<const char*>(path);
  }
  // Waits for every program this process launched that still runs. One
  // that ended already has left the process list (and, the probe writing
  // through a rename, its file is whole): the list is no place to find it.
  static void WaitForLaunchedPrograms() {
    ProcessSerialNumber self{}, p{0, kNoProcess};
    GetCurrentProcess(&self);
    // The serial numbers are gathered first and waited for afterwards. TBWaitForProcess forgets
    // the process it waited for, and GetNextProcess from a forgotten one answers procNotFound,
    // which would end the walk early.
    std::vector<ProcessSerialNumber> running;
    while (GetNextProcess(&p) == noErr) {
      Boolean same = false;
      SameProcess(&p, &self, &same);
      // This process is in the list as well and must be left out, or it would wait for itself.
      if (!same) running.push_back(p);
    }
    for (const ProcessSerialNumber& psn : running) EXPECT_EQ(noErr, TBWaitForProcess(&psn, nullptr));
  }
  // The file is written before the conversion so that PathToFSSpec finds an existing item and
  // answers noErr.
  FSSpec Document(const char* name) {
    root_.WriteFile(name, "x");
    FSSpec spec{};
    EXPECT_EQ(noErr, PathToFSSpec(root_.Join(name).c_str(), &spec));
    return spec;
  }
  std::string out_;
};

TEST_F(ProcessesTest, LaunchApplicationPassesTheDocumentsAsArguments) {
  const std::string probe = ProbePath();
  FSSpec app{};
  ASSERT_EQ(noErr, PathToFSSpec(probe.c_str(), &app));
  const FSSpec docs[2] = {Document("one.tif"), Document("two words.tif")};

  // The open-documents request coerced to launch parameters, as a host builds it.
  AEAddressDesc target{};
  ProcessSerialNumber self{0, kCurrentProcess};
  ASSERT_EQ(noErr, AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target));
  AEDescList list{};
  ASSERT_EQ(noErr, AECreateList(nullptr, 0, false, &list));
  // Index 0 appends, so the list keeps the order of docs, and the argument order checked below
  // depends on it.
  for (const FSSpec& d : docs) ASSERT_EQ(noErr, AEPutPtr(&list, 0, typeFSS, &d, sizeof d));
  AppleEvent odoc{};
  ASSERT_EQ(noErr, AECreateAppleEvent(kCoreEventClass, kAEOpenDocuments, &target, kAutoGenerateReturnID,
                                      kAnyTransactionID, &odoc));
  ASSERT_EQ(noErr, AEPutParamDesc(&odoc, keyDirectObject, &list));
  AEDesc appa{};
  ASSERT_EQ(noErr, AECoerceDesc(&odoc, typeAppParameters, &appa));
  // LaunchApplication checks the size of this block, so it comes from the Memory Manager with
  // exactly the descriptor's size. Two documents make 4 + 2 * 70 = 144 bytes.
  Ptr params = NewPtrClear(AEGetDescDataSize(&appa));
  AEGetDescData(&appa, params, AEGetDescDataSize(&appa));

  LaunchParamBlockRec pb{};
  pb.launchBlockID = extendedBlock;
  pb.launchEPBLength = extendedBlockLen;
  pb.launchFileFlags = launchNoFileFlags;
  pb.launchControlFlags = launchContinue;
  pb.launchAppSpec = &app;
  pb.launchAppParameters = params;
  ASSERT_EQ(noErr, LaunchApplication(&pb));
  int status = -1;
  // The probe writes args.txt while it runs, so the file may be read only after this wait.
  ASSERT_EQ(noErr, TBWaitForProcess(&pb.launchProcessSN, &status));
  EXPECT_EQ(0, status);
  // The probe writes one argument a line. The name with a blank stays on a single line, which
  // shows that the path was passed whole and not split.
  EXPECT_EQ(root_.Join("one.tif") + "\n" + root_.Join("two words.tif") + "\n", root_.ReadFile("args.txt"));
  ASSERT_EQ(1u, TBUITestCountEffects(kTBEffectLaunch));
  // The effect's text is the program's path and then each document's, joined by newlines with none
  // at the end, unlike the probe's file.
  EXPECT_EQ(probe + "\n" + root_.Join("one.tif") + "\n" + root_.Join("two words.tif"), TBUITestEffects()[0].text);

  DisposePtr(params);
  for (AEDesc* d : {&target, &list, &odoc, &appa}) AEDisposeDesc(d);
}

TEST_F(ProcessesTest, AliasItemsCoerceToTheirDocuments) {
  const FSSpec doc = Document("scan.tif");
  AliasHandle alias = nullptr;
  ASSERT_EQ(noErr, NewAlias(nullptr, &doc, &alias));
  AEDescList list{};
  ASSERT_EQ(noErr, AECreateList(nullptr, 0, false, &list));
  // The list takes its own copy of the alias bytes, so the handle can be disposed of on the next
  // line while the item stays readable.
  ASSERT_EQ(noErr, AEPutPtr(&list, 0, typeAlias, *alias, GetHandleSize(reinterpret_cast<Handle>(alias))));
  DisposeHandle(reinterpret_cast<Handle>(alias));

  FSSpec read{};
  DescType type = 0;
  // Items count from 1. The item was stored as an alias, and asking for typeFSS makes the read
  // resolve it to the file.
  ASSERT_EQ(noErr, AEGetNthPtr(&list, 1, typeFSS, nullptr, &type, &read, sizeof read, nullptr));
  EXPECT_EQ(typeFSS, type);
  std::string path;
  FSSpecToPath(&read, &path);
  EXPECT_EQ(root_.Join("scan.tif"), path);

  // As launch parameters: a count, then the document's stored spec.
  AEAddressDesc target{};
  ProcessSerialNumber self{0, kCurrentProcess};
  AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target);
  AppleEvent odoc{};
  AECreateAppleEvent(kCoreEventClass, kAEOpenDocuments, &target, kAutoGenerateReturnID, kAnyTransactionID, &odoc);
  AEPutParamDesc(&odoc, keyDirectObject, &list);
  AEDesc appa{};
  ASSERT_EQ(noErr, AECoerceDesc(&odoc, typeAppParameters, &appa));
  // One document gives 4 bytes of count and 70 of stored spec, 74 in all.
  ASSERT_EQ(Size(4 + kFSSpecStoredSize), AEGetDescDataSize(&appa));
  UInt8 bytes[4 + kFSSpecStoredSize];
  AEGetDescData(&appa, bytes, sizeof bytes);
  FSSpec stored{};
  // The stored spec starts after the 4-byte count.
  ASSERT_EQ(noErr, TBLoadFSSpec(bytes + 4, &stored));
  EXPECT_EQ(read.parID, stored.parID);
  // The names are Pascal strings, so the length byte is compared along with the characters: 1 + 8
  // = 9 bytes for "scan.tif". Bytes after the name are not compared.
  EXPECT_EQ(0, std::memcmp(read.name, stored.name, read.name[0] + 1));

  // A document that went away no longer coerces.
  std::remove(root_.Join("scan.tif").c_str());
  // The list still holds the alias, which is resolved anew at each read, so the same call that
  // succeeded above fails once the file is removed.
  EXPECT_EQ(errAECoercionFail, AEGetNthPtr(&list, 1, typeFSS, nullptr, nullptr, &read, sizeof read, nullptr));
  AEDesc none{};
  // One document that cannot be resolved fails the coercion of the whole event.
  EXPECT_EQ(errAECoercionFail, AECoerceDesc(&odoc, typeAppParameters, &none));
  for (AEDesc* d : {&list, &target, &odoc, &appa}) AEDisposeDesc(d);
}

TEST_F(ProcessesTest, LaunchingRefusesWhatCannotRun) {
  root_.WriteFile("plain.txt", "not a program");
  struct Case {
    const char* name;
    std::string path;
    OSErr expected;
  } cases[] = {
      {"missing file", root_.Join("missing"), fnfErr},
      {"not executable", root_.Join("plain.txt"), kLSNotAnApplicationErr},
  };
  for (const Case& c : cases) {
    FSSpec spec{};
    // The result is not checked because one case names a file that does not exist. The refusal
    // under test is the one LaunchApplication gives.
    PathToFSSpec(c.path.c_str(), &spec);
    LaunchParamBlockRec pb{};
    // With the block ID set, the error comes from the file. Left at zero, as in noBlock below, the
    // block itself is refused with paramErr.
    pb.launchBlockID = extendedBlock;
    pb.launchAppSpec = &spec;
    EXPECT_EQ(c.expected, LaunchApplication(&pb)) << c.name;
  }
  LaunchParamBlockRec noBlock{};
  EXPECT_EQ(paramErr, LaunchApplication(&noBlock));
  // Refused launches leave no effect behind, so the count stays at zero after all three attempts.
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectLaunch));
}

TEST_F(ProcessesTest, LaunchServicesOpensWithTheApplicationGiven) {
  FSRef app, doc;
  const std::string probe = ProbePath();
  ASSERT_EQ(noErr, FSPathMakeRef(reinterpret_cast<const UInt8*>(probe.c_str()), &app, nullptr));
  Document("scan.tif");
  ASSERT_EQ(noErr, FSPathMakeRef(reinterpret_cast<const UInt8*>(root_.Join("scan.tif").c_str()), &doc, nullptr));
  // Naming appRef makes the probe open the document, so scan.tif needs no creator code with a
  // registered application.
  LSLaunchFSRefSpec spec{&app, 1, &doc, nullptr, kLSLaunchDefaults, nullptr};
  ASSERT_EQ(noErr, LSOpenFromRefSpec(&spec, nullptr));
  ProcessSerialNumber psn{0, kNoProcess}, self{};
  GetCurrentProcess(&self);
  ASSERT_EQ(noErr, GetNextProcess(&psn));
  Boolean same = false;
  SameProcess(&psn, &self, &same);
  EXPECT_TRUE(same);  // this process leads the list
  // The launched probe follows it until it has ended.
  ProcessSerialNumber child{0, kNoProcess};
  // The end of the list sets p back to kNoProcess, so the last valid serial number is kept in
  // child. Launch order makes that the newest program.
  for (ProcessSerialNumber p = psn; GetNextProcess(&p) == noErr;) child = p;
  // The probe may have ended before the walk, and then child is still kNoProcess and there is
  // nothing to wait for.
  if (child.lowLongOfPSN != kNoProcess) TBWaitForProcess(&child, nullptr);
  EXPECT_EQ(1u, TBUITestCountEffects(kTBEffectLaunch));
}

TEST_F(ProcessesTest, ThisProcessDescribesItself) {
  TBSetCurrentProcessSignature(FourCC("QsSt"));
  ProcessSerialNumber self{0, kCurrentProcess};
  Str31 name{};
  ProcessInfoRec info{};
  // The length is an input and has to be set before the call: 60 is accepted, while 20 below is
  // refused with paramErr.
  info.processInfoLength = 60;
  info.processName = name;
  ASSERT_EQ(noErr, GetProcessInformation(&self, &info));
  EXPECT_EQ(FourCC("QsSt"), info.processSignature);
  EXPECT_EQ(FourCC("APPL"), info.processType);
  EXPECT_GT(name[0], 0);
  info.processInfoLength = 20;
  EXPECT_EQ(paramErr, GetProcessInformation(&self, &info));
  ProcessSerialNumber bogus{0, 0x7777};
  // The length is put back to 60 so that the next error is due to the unknown serial number and
  // not to the short record.
  info.processInfoLength = 60;
  EXPECT_EQ(procNotFound, GetProcessInformation(&bogus, &info));
}

// What HandleTest saw. The test passes its address as the handler's refCon and reads it after the
// events were processed.
struct Received {
  int calls = 0;
  SInt32 value = 0;
};

// The refCon carries a pointer, so long must be wide enough to hold one. The result of reading the
// parameter is returned as the handler's own, so a failed read would show up at
// AEProcessAppleEvent.
OSErr HandleTest(const AppleEvent* event, AppleEvent*, long refCon) {
  auto* r = reinterpret_cast<Received*>(refCon);
  ++r->calls;
  return AEGetParamPtr(event, keyDirectObject, typeLongInteger, nullptr, &r->value, sizeof r->value, nullptr);
}

TEST_F(ProcessesTest, AppleEventsToThisProcessArriveAsHighLevelEvents) {
  Received received;
  ASSERT_EQ(noErr, AEInstallEventHandler(FourCC("TEST"), FourCC("ping"), HandleTest, long(&received), false));
  AEAddressDesc target{};
  ProcessSerialNumber self{0, kCurrentProcess};
  AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target);
  AppleEvent ping{}, pong{};
  AECreateAppleEvent(FourCC("TEST"), FourCC("ping"), &target, kAutoGenerateReturnID, kAnyTransactionID, &ping);
  AECreateAppleEvent(FourCC("TEST"), FourCC("pong"), &target, kAutoGenerateReturnID, kAnyTransactionID, &pong);
  const SInt16 value = 42;  // stored short, read back as long
  AEPutParamPtr(&ping, keyDirectObject, typeShortInteger, &value, sizeof value);
  // An empty parameter reads back as nothing.
  ASSERT_EQ(noErr, AEPutParamPtr(&ping, FourCC("none"), typeChar, nullptr, 0));
  char text[4] = "abc";
  // The 99 and the "abc" are markers: the size must be overwritten with 0, while the text must
  // stay untouched because there are no bytes to copy.
  Size size = 99;
  EXPECT_EQ(noErr, AEGetParamPtr(&ping, FourCC("none"), typeChar, nullptr, text, sizeof text, &size));
  EXPECT_EQ(0, size);
  EXPECT_EQ('a', text[0]);
  AEDesc empty{};
  ASSERT_EQ(noErr, AECreateDesc(typeChar, nullptr, 0, &empty));
  EXPECT_EQ(noErr, AEGetDescData(&empty, text, sizeof text));
  EXPECT_EQ('a', text[0]);
  ASSERT_EQ(noErr, AESend(&ping, nullptr, kAENoReply, kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr));
  ASSERT_EQ(noErr, AESend(&pong, nullptr, kAENoReply, kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr));

  EventRecord e{};
  // A wait of 0 is enough because both events are queued already. They arrive in the order sent,
  // ping first.
  ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 0, nullptr));
  ASSERT_EQ(kHighLevelEvent, e.what);
  EXPECT_EQ(FourCC("TEST"), e.message);
  EXPECT_EQ(noErr, AEProcessAppleEvent(&e));
  EXPECT_EQ(1, received.calls);
  EXPECT_EQ(42, received.value);
  ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 0, nullptr));
  // The pong event shares the class of ping but has no handler for its ID, so it is taken from the
  // queue and reported as not handled.
  EXPECT_EQ(errAEEventNotHandled, AEProcessAppleEvent(&e));
  EXPECT_EQ(errAENotAppleEvent, AEProcessAppleEvent(&e));  // already taken

  // The handler holds the address of the local variable received, so it is removed before the test
  // returns.
  AERemoveEventHandler(FourCC("TEST"), FourCC("ping"), HandleTest, false);
  for (AEDesc* d : {&target, &ping, &pong, &empty}) AEDisposeDesc(d);
}

TEST_F(ProcessesTest, BeepsAreRecorded) {
  SysBeep(10);
  SysBeep(1);
  const auto effects = TBUITestEffects();
  ASSERT_EQ(2u, effects.size());
  EXPECT_EQ(kTBEffectBeep, effects[0].kind);
  // The effects keep the order of the calls, each with its duration in ticks.
  EXPECT_EQ(10, effects[0].value);
  EXPECT_EQ(1, effects[1].value);
}


// A desktop entry is an application when its type is Application and its
// program exists; its command is split by the entry's quoting rules, never
// by a shell, and documents take the place of the field codes.
TEST_F(ProcessesTest, DesktopEntriesLaunchTheirCommandWithTheDocuments) {
  const std::string probe = ProbePath();
  root_.WriteFile("viewer.desktop", "[Desktop Entry]\nType=Application\nName=Viewer\nExec=\"" + probe +
                                        "\" --title \"a \\\\\"b\\\\\" $HOME;x\" %F 100%%\n[Other]\nExec=/bin/false\n");
  root_.WriteFile("link.desktop", "[Desktop Entry]\nType=Link\nURL=file:///\n");
  // Type is right here but the program does not exist. The next entry fails earlier, as its
  // opening quote is never closed.
  root_.WriteFile("missing.desktop", "[Desktop Entry]\nType=Application\nExec=/no/such/program %F\n");
  root_.WriteFile("open.desktop", "[Desktop Entry]\nType=Application\nExec=\"unclosed %F\n");
  // Asking about a file that is no application is not an error: the call still answers noErr and
  // just leaves the flag unset.
  auto isApp = [&](const char* name) {
    FSRef ref{};
    LSItemInfoRecord info{};
    EXPECT_EQ(noErr, FSPathMakeRef(reinterpret_cast<const UInt8*>(root_.Join(name).c_str()), &ref, nullptr));
    EXPECT_EQ(noErr, LSCopyItemInfoForRef(&ref, kLSRequestAllFlags, &info));
    return (info.flags & kLSItemInfoIsApplication) != 0;
  };
  EXPECT_TRUE(isApp("viewer.desktop"));
  EXPECT_FALSE(isApp("link.desktop"));
  EXPECT_FALSE(isApp("missing.desktop"));
  EXPECT_FALSE(isApp("open.desktop"));

  FSSpec app{};
  ASSERT_EQ(noErr, PathToFSSpec(root_.Join("viewer.desktop").c_str(), &app));
  FInfo finfo{};
  ASSERT_EQ(noErr, FSpGetFInfo(&app, &finfo));
  // Nothing here gave the file a Finder type, so the 'APPL' is derived from its being a desktop
  // application.
  EXPECT_EQ(FourCC("APPL"), finfo.fdType);
  const FSSpec docs[2] = {Document("one.tif"), Document("two words.tif")};
  FSRef appRef{}, docRefs[2]{};
  ASSERT_EQ(noErr, FSpMakeFSRef(&app, &appRef));
  for (int i = 0; i < 2; ++i) ASSERT_EQ(noErr, FSpMakeFSRef(&docs[i], &docRefs[i]));
  LSLaunchFSRefSpec spec{&appRef, 2, docRefs, nullptr, kLSLaunchDefaults, nullptr};
  ASSERT_EQ(noErr, LSOpenFromRefSpec(&spec, nullptr));
  // LSOpenFromRefSpec hands back no serial number, so the launched program has to be found through
  // the process list before its output is read.
  WaitForLaunchedPrograms();
  EXPECT_EQ("--title\na \"b\" $HOME;x\n" + root_.Join("one.tif") + "\n" + root_.Join("two words.tif") + "\n100%\n",
            root_.ReadFile("args.txt"));
}

// A NUL byte in the command, raw or escaped, makes no application: the
// program found would be another than the one named. A program whose own
// name looks like a field code is launched under that name.
TEST_F(ProcessesTest, DesktopEntryProgramsAreNamedWhole) {
  const std::string probe = ProbePath();
  // Built by count because a "\0" literal added to a string would end at the NUL and add nothing.
  const std::string nul(1, '\0');
  // Cut at the NUL, this command would read "sh", a program that normally exists, so the entry
  // would wrongly pass as an application.
  root_.WriteFile("raw.desktop", "[Desktop Entry]\nType=Application\nExec=sh" + nul + "x %F\n");
  root_.WriteFile("escaped.desktop", "[Desktop Entry]\nType=Application\nExec=" + probe + "\\" + nul + "%B %F\n");
  // The copy's name contains %F. Were field codes expanded in the program's name too, the path
  // would no longer match this file.
  std::filesystem::copy_file(probe, root_.Join("pro%Fbe"));
  root_.WriteFile("percent.desktop", "[Desktop Entry]\nType=Application\nExec=" + root_.Join("pro%Fbe") + " %F\n");
  for (const char* name : {"raw.desktop", "escaped.desktop", "percent.desktop"}) {
    FSRef ref{};
    LSItemInfoRecord info{};
    ASSERT_EQ(noErr, FSPathMakeRef(reinterpret_cast<const UInt8*>(root_.Join(name).c_str()), &ref, nullptr));
    ASSERT_EQ(noErr, LSCopyItemInfoForRef(&ref, kLSRequestAllFlags, &info));
    // Both sides are truth values: the flag must be set for percent.desktop and unset for the two
    // entries with a NUL.
    EXPECT_EQ(std::string(name) == "percent.desktop", (info.flags & kLSItemInfoIsApplication) != 0) << name;
  }
  FSSpec app{};
  ASSERT_EQ(noErr, PathToFSSpec(root_.Join("percent.desktop").c_str(), &app));
  const FSSpec doc = Document("one.tif");
  FSRef appRef{}, docRef{};
  ASSERT_EQ(noErr, FSpMakeFSRef(&app, &appRef));
  ASSERT_EQ(noErr, FSpMakeFSRef(&doc, &docRef));
  LSLaunchFSRefSpec spec{&appRef, 1, &docRef, nullptr, kLSLaunchDefaults, nullptr};
  ASSERT_EQ(noErr, LSOpenFromRefSpec(&spec, nullptr));
  WaitForLaunchedPrograms();
  EXPECT_EQ(root_.Join("one.tif") + "\n", root_.ReadFile("args.txt"));
}

// A FIFO in the place of a desktop entry, or of a bundle's PkgInfo, is
// refused as what it is, never waited on for a writer: the entry names no
// application, no types, no name and no icon, and launching it says why.
TEST_F(ProcessesTest, AFifoForADesktopEntryOrPkgInfoIsRefusedUnread) {
  const std::string entry = root_.Join("viewer.desktop");
  // Opening a FIFO for reading normally blocks until a writer comes, and none ever does here, so
  // code that opened it plainly would hang this test instead of failing it.
  ASSERT_EQ(mkfifo(entry.c_str(), 0600), 0);
  FSRef ref{};
  ASSERT_EQ(noErr, FSPathMakeRef(reinterpret_cast<const UInt8*>(entry.c_str()), &ref, nullptr));
  std::vector<std::string> types;
  std::string name, icon;
  EXPECT_FALSE(TBDesktopEntryMimeTypes(entry.c_str(), &types));
  EXPECT_FALSE(TBDesktopEntryDisplayName(entry.c_str(), &name));
  EXPECT_FALSE(TBDesktopEntryIconPath(entry.c_str(), 32, &icon));
  CFStringRef shown = nullptr;
  ASSERT_EQ(noErr, LSCopyDisplayNameForRef(&ref, &shown));
  EXPECT_TRUE(CFEqual(shown, CFSTR("viewer.desktop")));
  CFRelease(shown);
  LSLaunchFSRefSpec spec{&ref, 0, nullptr, nullptr, kLSLaunchDefaults, nullptr};
  // The error names the kind of item, and differs from the kLSNotAnApplicationErr that a plain
  // text file gets from LaunchApplication.
  EXPECT_EQ(notAFileErr, LSOpenFromRefSpec(&spec, nullptr));

  // A bundle whose PkgInfo is a FIFO: its creator comes from elsewhere.
  const std::string bundle = root_.Join("Tool.app");
  std::filesystem::create_directories(bundle + "/Contents/MacOS");
  // A bundle's program carries the bundle's name without its extension, so Tool.app needs
  // Contents/MacOS/Tool to count as an application.
  std::filesystem::copy_file(ProbePath(), bundle + "/Contents/MacOS/Tool");
  ASSERT_EQ(mkfifo((bundle + "/Contents/PkgInfo").c_str(), 0600), 0);
  CFURLRef url = CFURLCreateFromFileSystemRepresentation(nullptr, reinterpret_cast<const UInt8*>(bundle.data()),
                                                         CFIndex(bundle.size()), true);
  // The unreadable PkgInfo does not stop the registration. The fixture's destructor forgets it
  // again.
  EXPECT_EQ(noErr, LSRegisterURL(url, false));
  CFRelease(url);
}


using testsupport::ScopedEnv;

using testsupport::WriteIconPNG;

// Desktop applications show their Name in the messages locale, most
// specific key first, and their Icon from the icon theme's folders: the
// size asked for, else the next larger one, else the pixmaps.
TEST_F(ProcessesTest, DesktopApplicationsShowTheirLocalisedNameAndIcon) {
  // LC_ALL and LC_MESSAGES take precedence over LANG, so they are cleared to let each case choose
  // the locale by LANG alone.
  ScopedEnv noAll("LC_ALL", nullptr), noMessages("LC_MESSAGES", nullptr);
  // Both data folders lie inside the test's folder, so icons installed on the machine cannot be
  // found in their place.
  ScopedEnv data("XDG_DATA_HOME", root_.Join("data").c_str()), dirs("XDG_DATA_DIRS", root_.Join("system").c_str());
  root_.WriteFile("viewer.desktop",
                  "[Desktop Entry]\nType=Application\nExec=/bin/true %F\nName=Viewer\nName[de]=Betrachter\n"
                  "Name[de_CH]=Bildbetrachter\nName[sr@latin]=Pregled\nIcon=viewer\n");
  root_.WriteFile("plain.txt", "x");
  // de_DE has no key of its own and falls back to Name[de], while de_CH has one. sr_RS@latin drops
  // the country but keeps the modifier, giving Name[sr@latin]. French has no key at all and gets
  // the plain Name.
  struct Case {
    const char* lang;
    const char* name;
  } cases[] = {{"C", "Viewer"},          {"de_DE.UTF-8", "Betrachter"}, {"de_CH.UTF-8", "Bildbetrachter"},
               {"sr_RS@latin", "Pregled"}, {"fr_FR.UTF-8", "Viewer"}};
  FSRef viewer{}, plain{};
  ASSERT_EQ(noErr, FSPathMakeRef(reinterpret_cast<const UInt8*>(root_.Join("viewer.desktop").c_str()), &viewer, nullptr));
  ASSERT_EQ(noErr, FSPathMakeRef(reinterpret_cast<const UInt8*>(root_.Join("plain.txt").c_str()), &plain, nullptr));
  for (const Case& c : cases) {
    ScopedEnv lang("LANG", c.lang);
    CFStringRef shown = nullptr;
    ASSERT_EQ(noErr, LSCopyDisplayNameForRef(&viewer, &shown));
    char text[64] = {};
    CFStringGetCString(shown, text, sizeof text, kCFStringEncodingUTF8);
    CFRelease(shown);
    EXPECT_EQ(std::string(text), c.name) << c.lang;
  }
  CFStringRef shown = nullptr;
  ASSERT_EQ(noErr, LSCopyDisplayNameForRef(&plain, &shown));
  EXPECT_TRUE(CFEqual(shown, CFSTR("plain.txt")));
  CFRelease(shown);

  EXPECT_EQ(nullptr, TBCopyApplicationIcon(&viewer, 16)) << "no icon file yet";
  // Each file has its own size and colour, so both the path and the loaded pixels tell which one
  // was picked.
  WriteIconPNG(root_.Join("system/pixmaps/viewer.png"), 8, 0x00FF00);
  WriteIconPNG(root_.Join("system/icons/hicolor/48x48/apps/viewer.png"), 48, 0x0000FF);
  WriteIconPNG(root_.Join("data/icons/hicolor/32x32/apps/viewer.png"), 32, 0xFF0000);
  std::string path;
  // No icon of 24 pixels exists, so the nearest larger one wins: 32 before 48.
  ASSERT_TRUE(TBDesktopEntryIconPath(root_.Join("viewer.desktop").c_str(), 24, &path));
  EXPECT_EQ(path, root_.Join("data/icons/hicolor/32x32/apps/viewer.png"));
  // The exact size wins although it lies in the system's folder and the user's folder has a
  // 32-pixel icon of the same name.
  ASSERT_TRUE(TBDesktopEntryIconPath(root_.Join("viewer.desktop").c_str(), 48, &path));
  EXPECT_EQ(path, root_.Join("system/icons/hicolor/48x48/apps/viewer.png"));
  std::filesystem::remove_all(root_.Join("data/icons"));
  std::filesystem::remove_all(root_.Join("system/icons"));
  // With both theme folders gone, the 8-pixel pixmap is used even though it is smaller than the 24
  // asked for.
  ASSERT_TRUE(TBDesktopEntryIconPath(root_.Join("viewer.desktop").c_str(), 24, &path));
  EXPECT_EQ(path, root_.Join("system/pixmaps/viewer.png"));
  // Loaded at the size asked for, opaque where the picture is.
  CIconHandle icon = TBCopyApplicationIcon(&viewer, 16);
  ASSERT_NE(nullptr, icon);
  const CIcon& ic = **icon;
  EXPECT_EQ(ic.iconPMap.bounds.right, 16);
  // Addresses row 5, column 9 at 4 bytes a pixel. The mask drops the two top bits of rowBytes,
  // which are flags and not part of the row's length. In a pixel, byte 1 is red and byte 2 green,
  // so the pixmap's 0x00FF00 reads as 0x00 and 0xFF.
  const auto* px = reinterpret_cast<const UInt8*>(ic.iconPMap.baseAddr) + 5 * (ic.iconPMap.rowBytes & 0x3FFF) + 4 * 9;
  EXPECT_EQ(px[1], 0x00);
  EXPECT_EQ(px[2], 0xFF);
  // The mask has one bit a pixel, so 0xFF means that the first eight pixels of the top row are
  // opaque.
  EXPECT_EQ(reinterpret_cast<const UInt8*>(ic.iconMask.baseAddr)[0], 0xFF);
  DisposeCIcon(icon);
  EXPECT_EQ(nullptr, TBCopyApplicationIcon(&plain, 16));
}

}  // namespace
