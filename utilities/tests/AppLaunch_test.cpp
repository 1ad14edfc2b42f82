// SPDX-License-Identifier: GPL-3.0-or-later
// Opening documents with an application: a copy of the Process Manager's
// probe program plays the application and writes the arguments it was
// started with to a file; this process plays a running application.
#include <utilkit/AppLaunch.h>

#include <toolbox/Folders.h>
#include <toolbox/LaunchServices.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>
#include <testsupport/TempRoot.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// This one value ties the fixture together: it is stamped on the probe copy, is the default
// creator of the documents, and becomes this process's own signature when it plays the running
// application.
constexpr OSType kProbeCreator = FourCC("Prb1");
constexpr OSType kUnknownApp = FourCC("Zzz9");

// Uses EXPECT because a function that returns a value cannot use ASSERT; a failed conversion is
// recorded and the test goes on with whatever path was filled in.
std::string PathOf(const FSSpec& spec) {
  std::string path;
  EXPECT_EQ(noErr, FSSpecToPath(&spec, &path));
  return path;
}

// The documents of an open-documents event, as paths.
OSErr CollectDocuments(const AppleEvent* event, AppleEvent*, long refCon) {
  // The reference value carries the address of the caller's vector, so the handler may run only
  // while that vector is alive.
  auto* paths = reinterpret_cast<std::vector<std::string>*>(refCon);
  AEDescList list{};
  OSErr err = AEGetParamDesc(event, keyDirectObject, typeAEList, &list);
  long count = 0;
  if (err == noErr) err = AECountItems(&list, &count);
  // Apple event lists count from 1. The count stays 0 when the list could not be read, and the
  // first error ends the loop, so paths collected before it remain in the vector.
  for (long i = 1; err == noErr && i <= count; ++i) {
    DescType type = 0;
    // With the wildcard type and no buffer, only the stored type is reported. Asking for typeFSS
    // straight away would coerce the item and hide whether an alias was sent.
    EXPECT_EQ(noErr, AEGetNthPtr(&list, i, typeWildCardAE, nullptr, &type, nullptr, 0, nullptr));
    EXPECT_EQ(typeAlias, type);
    FSSpec spec{};
    err = AEGetNthPtr(&list, i, typeFSS, nullptr, nullptr, &spec, sizeof spec, nullptr);
    if (err == noErr) paths->push_back(PathOf(spec));
  }
  AEDisposeDesc(&list);
  return err;
}

// Gives each test its own probe copy, marked as an application with a known creator, together with
// the process-wide settings that decide who receives a document. Tests that look the application
// up by creator must also register it themselves.
class AppLaunchTest : public testsupport::TempRootTest, public TBUITestSession {
 protected:
  void SetUp() override {
    // The Finder information is written to a copy, which leaves the installed probe as it was and
    // lets the application live under the test's root.
    const std::string probe = TBInstalledPath(kTBInstallPrograms, "launch_probe");
    const std::string copy = root_.Join("Probe");
    ASSERT_TRUE(fs::copy_file(probe, copy));
    fs::permissions(copy, fs::perms::owner_all);
    ASSERT_EQ(noErr, PathToFSSpec(copy.c_str(), &app_));
    const FInfo info{FourCC("APPL"), kProbeCreator, 0, Point{0, 0}, 0};
    ASSERT_EQ(noErr, FSpSetFInfo(&app_, &info));
    setenv("TB_LAUNCH_PROBE_OUT", root_.Join("args.txt").c_str(), 1);
  }
  void TearDown() override {
    // Waiting comes first, so that no launched probe is still at work while the rest is put back.
    // The environment variable, the registrations and the signature belong to the whole process
    // and would otherwise carry over into the next test.
    WaitForLaunchedPrograms();
    unsetenv("TB_LAUNCH_PROBE_OUT");
    TBLSResetRegistrations();
    TBSetCurrentProcessSignature(FourCC("????"));
  }

  // Writes a small file of type TIFF. Its contents are not image data; what the tests vary is the
  // creator, with 0 standing for a document that has none.
  FSSpec Document(const char* name, OSType creator = kProbeCreator) {
    root_.WriteFile(name, "pixels");
    FSSpec spec{};
    EXPECT_EQ(noErr, PathToFSSpec(root_.Join(name).c_str(), &spec));
    const FInfo info{FourCC("TIFF"), creator, 0, Point{0, 0}, 0};
    EXPECT_EQ(noErr, FSpSetFInfo(&spec, &info));
    return spec;
  }

  // Every program this process launched has ended (so the probe's file is
  // complete) and left the process list.
  static void WaitForLaunchedPrograms() {
    // Starting from kNoProcess makes GetNextProcess begin at the head of the list. The launched
    // processes are gathered before any is waited for, because waiting takes them off the very
    // list being walked.
    ProcessSerialNumber self{}, p{0, kNoProcess};
    GetCurrentProcess(&self);
    std::vector<ProcessSerialNumber> launched;
    while (GetNextProcess(&p) == noErr) {
      Boolean same = false;
      SameProcess(&p, &self, &same);
      if (!same) launched.push_back(p);
    }
    for (const ProcessSerialNumber& psn : launched) TBWaitForProcess(&psn, nullptr);
  }

  // The probe's arguments, one a line; empty when it did not run.
  std::string Arguments() {
    WaitForLaunchedPrograms();
    // A missing file gives "(not run)", while a probe started without documents leaves an empty
    // file, so a test can tell the two apart.
    return fs::exists(root_.Join("args.txt")) ? root_.ReadFile("args.txt") : std::string("(not run)");
  }

  // Handles the open-documents events queued for this process.
  std::vector<std::string> ReceivedDocuments() {
    std::vector<std::string> paths;
    EXPECT_EQ(noErr, AEInstallEventHandler(kCoreEventClass, kAEOpenDocuments, CollectDocuments, long(&paths), false));
    // The sleep time of 0 makes the loop end as soon as no high-level event is pending, so a test
    // that expects no request does not block.
    EventRecord e{};
    while (WaitNextEvent(highLevelEventMask, &e, 0, nullptr)) EXPECT_EQ(noErr, AEProcessAppleEvent(&e));
    // Removed before returning, since the handler's reference value points at the local vector.
    AERemoveEventHandler(kCoreEventClass, kAEOpenDocuments, CollectDocuments, false);
    return paths;
  }

  FSSpec app_{};
};

TEST_F(AppLaunchTest, LaunchesTheApplicationWithItsDocuments) {
  const FSSpec docs[2] = {Document("scan 1.tif"), Document("scan 2.tif")};
  ASSERT_EQ(noErr, LaunchApplicationWithDocument(&app_, docs, 2));
  // The names contain spaces, so this also shows that each path arrives as a single argument.
  EXPECT_EQ(root_.Join("scan 1.tif") + "\n" + root_.Join("scan 2.tif") + "\n", Arguments());
  ASSERT_EQ(1u, TBUITestCountEffects(kTBEffectLaunch));
  // The recorded launch carries the number of documents, here 2.
  EXPECT_EQ(2, TBUITestEffects()[0].value);
}

TEST_F(AppLaunchTest, LaunchesWithoutDocumentsWhenNoneAreGiven) {
  // A null document pointer outweighs the count of 1: the application still starts, with no
  // arguments. DoLaunchAP answers the same input with paramErr.
  ASSERT_EQ(noErr, LaunchApplicationWithDocument(&app_, nullptr, 1));
  EXPECT_EQ("", Arguments());
}

TEST_F(AppLaunchTest, ACountOfZeroBuildsAndStartsNothing) {
  const FSSpec doc = Document("scan.tif");
  // Addressing this process means that a request sent by mistake would turn up in
  // ReceivedDocuments below.
  const ProcessSerialNumber self{0, kCurrentProcess};
  EXPECT_EQ(-1, SendOpenDocumentEventToProcess(&self, &doc, 0));
  EXPECT_EQ(-1, LaunchApplicationWithDocument(&app_, &doc, 0));
  EXPECT_EQ(paramErr, LaunchApplicationWithDocument(&app_, &doc, -2));
  EXPECT_EQ(paramErr, DoLaunchAP(&app_, nullptr, 1));
  EXPECT_TRUE(TBUITestEffects().empty());
  EXPECT_TRUE(ReceivedDocuments().empty());
}

TEST_F(AppLaunchTest, TheRequestListsEachDocumentAsAnAlias) {
  const FSSpec docs[3] = {Document("a.tif"), Document("b.tif"), Document("c.tif")};
  // The event is only built, never sent, so the number need not belong to a process; it is read
  // back from the address attribute.
  const ProcessSerialNumber target{0, 0x4242};
  AppleEvent event{};
  ASSERT_EQ(noErr, BuildOpenDocumentEvent(&target, docs, 3, &event));
  AEEventClass eventClass = 0;
  AEEventID eventID = 0;
  ProcessSerialNumber address{};
  AEGetAttributePtr(&event, keyEventClassAttr, typeType, nullptr, &eventClass, sizeof eventClass, nullptr);
  AEGetAttributePtr(&event, keyEventIDAttr, typeType, nullptr, &eventID, sizeof eventID, nullptr);
  DescType addressType = 0;
  AEGetAttributePtr(&event, keyAddressAttr, typeWildCardAE, &addressType, &address, sizeof address, nullptr);
  EXPECT_EQ(kCoreEventClass, eventClass);
  EXPECT_EQ(kAEOpenDocuments, eventID);
  EXPECT_EQ(typeProcessSerialNumber, addressType);
  EXPECT_EQ(0x4242u, address.lowLongOfPSN);

  AEDescList list{};
  ASSERT_EQ(noErr, AEGetParamDesc(&event, keyDirectObject, typeAEList, &list));
  long count = 0;
  AECountItems(&list, &count);
  ASSERT_EQ(3, count);
  for (long i = 1; i <= count; ++i) {
    FSSpec spec{};
    DescType type = 0;
    AEGetNthPtr(&list, i, typeWildCardAE, nullptr, &type, nullptr, 0, nullptr);
    EXPECT_EQ(typeAlias, type);
    ASSERT_EQ(noErr, AEGetNthPtr(&list, i, typeFSS, nullptr, nullptr, &spec, sizeof spec, nullptr));
    EXPECT_EQ(PathOf(docs[i - 1]), PathOf(spec));
  }
  AEDisposeDesc(&list);
  AEDisposeDesc(&event);

  // A document whose folder is gone ends the build; nothing is handed out.
  const FSSpec lost{kTBVolumeRefNum, 0x7FFFFFF0, {1, 'x'}};
  // The good document comes first, so the build fails part way, after it has had a document to
  // add.
  const FSSpec mixed[2] = {docs[0], lost};
  // Filled with a junk type so that the typeNull check proves the failed build reset the
  // descriptor instead of leaving it alone.
  event = AEDesc{FourCC("junk"), nullptr};
  EXPECT_EQ(dirNFErr, BuildOpenDocumentEvent(&target, mixed, 2, &event));
  EXPECT_EQ(typeNull, event.descriptorType);
  EXPECT_EQ(nullptr, event.dataHandle);
}

TEST_F(AppLaunchTest, ANewCopyStartsWhenTheApplicationIsNotRunning) {
  ProcessSerialNumber psn{};
  EXPECT_FALSE(IsAPAlreadyRun(app_, &psn));
  const FSSpec docs[2] = {Document("one.tif"), Document("two.tif")};
  ASSERT_EQ(noErr, DoLaunchAP(&app_, docs, 2));
  EXPECT_EQ(root_.Join("one.tif") + "\n" + root_.Join("two.tif") + "\n", Arguments());
  EXPECT_EQ(1u, TBUITestCountEffects(kTBEffectLaunch));
  // The documents travelled as launch arguments, so no event may be sent as well.
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectAppleEvent));
}

TEST_F(AppLaunchTest, ARunningApplicationGetsOneRequestForAllDocuments) {
  // Taking the probe's creator is enough to count as the running application, although this
  // process was not started from app_.
  TBSetCurrentProcessSignature(kProbeCreator);
  ProcessSerialNumber psn{}, self{};
  GetCurrentProcess(&self);
  ASSERT_TRUE(IsAPAlreadyRun(app_, &psn));
  Boolean same = false;
  SameProcess(&psn, &self, &same);
  EXPECT_TRUE(same);

  const FSSpec docs[3] = {Document("one.tif"), Document("two.tif"), Document("three.tif")};
  ASSERT_EQ(noErr, DoLaunchAP(&app_, docs, 3));
  const std::vector<std::string> expected{root_.Join("one.tif"), root_.Join("two.tif"), root_.Join("three.tif")};
  EXPECT_EQ(expected, ReceivedDocuments());
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectLaunch));
  ProcessSerialNumber front{};
  GetFrontProcess(&front);
  SameProcess(&front, &self, &same);
  EXPECT_TRUE(same);
}

TEST_F(AppLaunchTest, OnlyAProcessWithTheCreatorCounts) {
  ProcessSerialNumber psn{};
  // The status is not checked because the path names a file that was never created.
  FSSpec missing{};
  PathToFSSpec(root_.Join("Gone").c_str(), &missing);
  EXPECT_FALSE(IsAPAlreadyRun(missing, &psn));
  // A file without a creator matches no process, not even one without a signature.
  TBSetCurrentProcessSignature(0);
  const FSSpec plain = Document("plain.tif", 0);
  EXPECT_FALSE(IsAPAlreadyRun(plain, &psn));
  EXPECT_EQ(nsvErr, OpenSpecifiedDocument(&plain, false));
  EXPECT_TRUE(ReceivedDocuments().empty());
}

TEST_F(AppLaunchTest, DocumentsFindTheApplicationRegisteredForTheirCreator) {
  FSRef appRef;
  ASSERT_EQ(noErr, FSpMakeFSRef(&app_, &appRef));
  // SetUp only stamps the copy; registering it is what lets a lookup by creator find it. TearDown
  // drops the registration.
  ASSERT_EQ(noErr, LSRegisterFSRef(&appRef, false));
  const FSSpec doc = Document("scan.tif");
  FSSpec found{};
  ASSERT_EQ(noErr, FindApplicationFromDocument(&doc, &found));
  EXPECT_EQ(root_.Join("Probe"), PathOf(found));

  const FSSpec orphan = Document("orphan.tif", kUnknownApp);
  const FSSpec noCreator = Document("none.tif", 0);
  FSSpec gone{};
  PathToFSSpec(root_.Join("gone.tif").c_str(), &gone);
  struct Case {
    const char* behaviour;
    const FSSpec* doc;
    OSErr expected;
  } cases[] = {
      {"no application has the creator", &orphan, nsvErr},
      {"the document has no creator", &noCreator, nsvErr},
      {"the document is missing", &gone, fnfErr},
  };
  // Both calls share one expected value per case: opening must hand on the lookup's error
  // unchanged.
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, FindApplicationFromDocument(c.doc, &found)) << c.behaviour;
    EXPECT_EQ(c.expected, OpenSpecifiedDocument(c.doc, false)) << c.behaviour;
  }
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectLaunch));
}

TEST_F(AppLaunchTest, ADocumentOpensWithItsApplication) {
  FSRef appRef;
  ASSERT_EQ(noErr, FSpMakeFSRef(&app_, &appRef));
  ASSERT_EQ(noErr, LSRegisterFSRef(&appRef, false));
  const FSSpec doc = Document("scan.tif");
  ASSERT_EQ(noErr, OpenSpecifiedDocument(&doc, false));
  // Arguments waits for the probe to end, so the launched copy has left the process list before
  // the second half of the test.
  EXPECT_EQ(root_.Join("scan.tif") + "\n", Arguments());

  // With its application running, the document is sent to it instead.
  TBSetCurrentProcessSignature(kProbeCreator);
  ASSERT_EQ(noErr, OpenSpecifiedDocument(&doc, true));
  EXPECT_EQ(std::vector<std::string>{root_.Join("scan.tif")}, ReceivedDocuments());
  // The count is still the 1 from the first opening; the second added none.
  EXPECT_EQ(1u, TBUITestCountEffects(kTBEffectLaunch));
}

}  // namespace
