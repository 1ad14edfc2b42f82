// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs driven by the test driver's file-dialog steps: what each
// kind hands back, the order of the messages to the caller, the browser's
// filters, the custom area with real items, the Show pop-up, and a picture
// of each kind.
#include <testsupport/DialogResources.h>

#include <toolbox/MoreFiles.h>
#include <toolbox/Navigation.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using dlgtest::FromPStr;

// What the caller's event procedure saw, and what it does.
struct Caller {
  std::vector<NavEventCallbackMessage> messages;
  std::vector<NavUserAction> actions;  // userAction of every message
  Rect customRect{};
  SInt16 wantWidth = 0, wantHeight = 0;  // 0: no custom area
  std::string ditl;                      // added at start when not empty
  SInt16 first = 0;
  std::vector<std::string> selections;  // first selected name at each kNavCBSelectEntry
  std::vector<std::string> locations;   // the folder's name at each kNavCBNewLocation
  std::vector<DialogItemIndex> clicked;  // custom items hit by tracked clicks
  DialogItemIndex cancelOn = 0;          // a custom item whose click cancels
  DialogItemIndex toggles = 0;           // a check box the caller ticks
  std::vector<NavMenuItemSpec> shows;
  int customizeRounds = 0;
  std::string ending;  // its files' own, taken off the name typed as Save is pressed
  std::string number;  // put before the ending of the file written for a name typed
};

std::string FirstName(const AEDescList* list) {
  FSSpec spec{};
  long count = 0;
  if (!list || AECountItems(list, &count) != noErr || count < 1) return "";
  if (AEGetNthPtr(list, 1, typeFSS, nullptr, nullptr, &spec, sizeof spec, nullptr) != noErr) return "?";
  return FromPStr(spec.name);
}

void CallerProc(NavEventCallbackMessage message, NavCBRecPtr rec, void* ud) {
  auto* c = static_cast<Caller*>(ud);
  c->messages.push_back(message);
  c->actions.push_back(rec->userAction);
  switch (message) {
    case kNavCBCustomize:
      ++c->customizeRounds;
      if (c->wantWidth) {
        if (rec->customRect.right - rec->customRect.left < c->wantWidth) {
          rec->customRect.right = SInt16(rec->customRect.left + c->wantWidth);
        }
        if (rec->customRect.bottom - rec->customRect.top < c->wantHeight) {
          rec->customRect.bottom = SInt16(rec->customRect.top + c->wantHeight);
        }
      }
      break;
    case kNavCBStart:
      if (!c->ditl.empty()) {
        Handle h = dlgtest::BytesHandle(c->ditl);
        EXPECT_EQ(NavCustomControl(rec->context, kNavCtlAddControlList, h), noErr);
        DisposeHandle(h);
        EXPECT_EQ(NavCustomControl(rec->context, kNavCtlGetFirstControlID, &c->first), noErr);
      }
      break;
    case kNavCBSelectEntry:
      c->selections.push_back(FirstName(static_cast<AEDescList*>(rec->eventData.eventDataParms.param)));
      break;
    case kNavCBNewLocation: {
      FSSpec folder{};
      const auto* location = static_cast<const AEDesc*>(rec->eventData.eventDataParms.param);
      EXPECT_EQ(AEGetDescData(location, &folder, sizeof folder), noErr);
      c->locations.push_back(FromPStr(folder.name));
      break;
    }
    case kNavCBPopupMenuSelect:
      c->shows.push_back(*static_cast<NavMenuItemSpec*>(rec->eventData.eventDataParms.param));
      break;
    case kTBNavCBFileName: {
      auto* name = static_cast<StringPtr>(rec->eventData.eventDataParms.param);
      const std::string typed = FromPStr(name);
      const std::size_t n = c->ending.size();
      if (typed.size() > n && typed.compare(typed.size() - n, n, c->ending) == 0) name[0] = UInt8(name[0] - n);
      break;
    }
    case kTBNavCBWrittenName: {
      auto* name = static_cast<StringPtr>(rec->eventData.eventDataParms.param);
      std::string typed = FromPStr(name);
      if (c->number.empty()) break;
      const std::size_t at = typed.size() >= c->ending.size() ? typed.size() - c->ending.size() : typed.size();
      typed.insert(at, c->number);
      name[0] = UInt8(typed.size());
      std::memcpy(name + 1, typed.data(), typed.size());
      break;
    }
    case kNavCBEvent: {
      EventRecord* e = rec->eventData.eventDataParms.event;
      if (e->what != mouseDown) break;
      // The caller traces a click in its area to its item and tracks it.
      Point local = e->where;
      SetPortWindowPort(rec->window);
      GlobalToLocal(&local);
      ControlPartCode part = kControlNoPart;
      ControlRef control = FindControlUnderMouse(local, rec->window, &part);
      DialogRef d = GetDialogFromWindow(rec->window);
      for (DialogItemIndex n = 1; control && n <= CountDITL(d) - c->first; ++n) {
        ControlRef item = nullptr;
        if (GetDialogItemAsControl(d, SInt16(c->first + n), &item) != noErr || item != control) continue;
        if (HandleControlClick(control, local, e->modifiers, nullptr) == kControlNoPart) break;
        c->clicked.push_back(n);
        if (n == c->toggles) SetControlValue(control, SInt16(1 - GetControlValue(control)));
        if (n == c->cancelOn) NavCustomControl(rec->context, kNavCtlCancel, nullptr);
      }
      break;
    }
    default:
      break;
  }
  c->customRect = rec->customRect;
}

std::vector<NavEventCallbackMessage> Without(std::vector<NavEventCallbackMessage> m, NavEventCallbackMessage drop) {
  m.erase(std::remove(m.begin(), m.end(), drop), m.end());
  return m;
}

void SavePicture(const char* file) {
  TBUITestWhenIdle([file] { EXPECT_EQ(TBUITestSaveWindowPNG(FrontWindow(), file), noErr); });
}

class NavDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_.WriteFile("pick/beta.txt", "b");
    root_.WriteFile("pick/photo.tif", "t");
    root_.WriteFile("pick/.hidden", "h");
    root_.WriteFile("pick/Alpha/inside.txt", "i");
    root_.WriteFile("pick/Gamma/inside.txt", "i");
    ASSERT_EQ(PathToFSSpec(root_.Join("pick").c_str(), &pick_), noErr);
    SInt32 id = 0;
    Boolean folder = false;
    ASSERT_EQ(GetDirectoryID(pick_.vRefNum, pick_.parID, pick_.name, &id, &folder), noErr);
    pickID_ = id;
  }
  NavDialogOptions Options(NavDialogOptionFlags add = 0) {
    NavDialogOptions o;
    NavGetDefaultDialogOptions(&o);
    o.dialogOptionFlags = (o.dialogOptionFlags | add) & ~kNavAllowPreviews;
    return o;
  }
  FSSpec Spec(const NavReplyRecord& reply) {
    FSSpec spec{};
    EXPECT_EQ(AEGetNthPtr(&reply.selection, 1, typeFSS, nullptr, nullptr, &spec, sizeof spec, nullptr), noErr);
    return spec;
  }

  testsupport::TempRoot root_;
  TBUITestSession session_;
  FSSpec pick_{};
  SInt32 pickID_ = 0;
  Caller caller_;
  NavReplyRecord reply_{};
};

TEST_F(NavDialogsTest, OpenDialogHandsBackTheChosenFileAfterMessagesInOrder) {
  TBUITestFileDialogGoTo(pick_);
  TBUITestFileDialogSelect("beta.txt");
  SavePicture("file_dialog_open.png");
  TBUITestFileDialogPress(kTBFileDialogDefault);
  NavDialogOptions o = Options();
  ASSERT_EQ(NavGetFile(nullptr, &reply_, &o, CallerProc, nullptr, nullptr, nullptr, &caller_), noErr);
  EXPECT_TRUE(reply_.validRecord);
  const FSSpec chosen = Spec(reply_);
  EXPECT_EQ(FromPStr(chosen.name), "beta.txt");
  EXPECT_EQ(chosen.parID, pickID_);
  EXPECT_EQ(NavDisposeReply(&reply_), noErr);
  // Customize first (as often as the negotiation takes), events in between.
  EXPECT_EQ(caller_.messages.front(), kNavCBCustomize);
  EXPECT_EQ(Without(Without(caller_.messages, kNavCBEvent), kNavCBCustomize),
            (std::vector<NavEventCallbackMessage>{kNavCBStart, kNavCBNewLocation, kNavCBSelectEntry, kNavCBAccept,
                                                  kNavCBUserAction, kNavCBTerminate}));
  EXPECT_EQ(caller_.actions.back(), kNavUserActionOpen);
  EXPECT_EQ(caller_.selections, std::vector<std::string>{"beta.txt"});
  EXPECT_TRUE(std::filesystem::exists("file_dialog_open.png"));
}

TEST_F(NavDialogsTest, DoubleClickOpensAFolderAndCancelHandsBackNothing) {
  TBUITestFileDialogGoTo(pick_);
  TBUITestFileDialogOpen("Alpha");
  TBUITestFileDialogSelect("inside.txt");
  TBUITestFileDialogPress(kTBFileDialogCancel);
  NavDialogOptions o = Options();
  EXPECT_EQ(NavGetFile(nullptr, &reply_, &o, CallerProc, nullptr, nullptr, nullptr, &caller_), userCanceledErr);
  EXPECT_FALSE(reply_.validRecord);
  // Alpha selected by the first click, then cleared by opening it, then inside.txt.
  EXPECT_EQ(caller_.selections, (std::vector<std::string>{"Alpha", "", "inside.txt"}));
  EXPECT_EQ(caller_.locations, (std::vector<std::string>{"pick", "Alpha"}));
  EXPECT_EQ(Without(Without(caller_.messages, kNavCBEvent), kNavCBSelectEntry).back(), kNavCBTerminate);
  EXPECT_NE(std::find(caller_.messages.begin(), caller_.messages.end(), kNavCBCancel), caller_.messages.end());
  EXPECT_EQ(caller_.actions.back(), kNavUserActionCancel);
  NavDisposeReply(&reply_);
}

// A dialog whose default button confirms what the caller's own items did
// accepts whatever the browser has selected; a plain open dialog needs a
// file.
TEST_F(NavDialogsTest, AnOpenDialogCanBeAcceptedWithoutAFile) {
  struct Case {
    const char* selected;  // "": nothing
    NavDialogOptionFlags flags;
    OSErr want;
    std::vector<std::string> reply;
  };
  const Case cases[] = {
      {"", kTBNavAcceptWithoutFile, noErr, {}},
      {"Alpha", kTBNavAcceptWithoutFile, noErr, {}},
      {"beta.txt", kTBNavAcceptWithoutFile, noErr, {"beta.txt"}},
      {"", 0, userCanceledErr, {}},  // the button stays dimmed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    TBUITestFileDialogGoTo(pick_);
    if (*c.selected) TBUITestFileDialogSelect(c.selected);
    TBUITestWhenIdle([&c] {
      DialogRef d = GetDialogFromWindow(FrontWindow());
      ControlRef button = nullptr;
      ASSERT_EQ(GetDialogItemAsControl(d, 1, &button), noErr);
      EXPECT_EQ(IsControlActive(button), c.flags != 0);
    });
    TBUITestFileDialogPress(kTBFileDialogDefault);
    NavDialogOptions o = Options(c.flags);
    ASSERT_EQ(NavGetFile(nullptr, &reply_, &o, nullptr, nullptr, nullptr, nullptr, nullptr), c.want);
    long count = 0;
    if (c.want == noErr) {
      EXPECT_TRUE(reply_.validRecord);
      ASSERT_EQ(AECountItems(&reply_.selection, &count), noErr);
      EXPECT_EQ(std::size_t(count), c.reply.size());
      if (count == 1) EXPECT_EQ(FromPStr(Spec(reply_).name), c.reply[0]);
    }
    NavDisposeReply(&reply_);
  }
}

TEST_F(NavDialogsTest, NothingLeftToDoEndsTheDialogAsCancelled) {
  NavDialogOptions o = Options();
  EXPECT_EQ(NavGetFile(nullptr, &reply_, &o, nullptr, nullptr, nullptr, nullptr, nullptr), userCanceledErr);
  EXPECT_EQ(NavGetFile(nullptr, nullptr, &o, nullptr, nullptr, nullptr, nullptr, nullptr), paramErr);
}

// The object filter sees every visible entry as an FSSpec with its info.
struct FilterLog {
  std::vector<std::string> seen;
  std::string hide;
};
Boolean HideOne(AEDesc* item, void* info, void* ud, NavFilterModes mode) {
  auto* log = static_cast<FilterLog*>(ud);
  FSSpec spec{};
  EXPECT_EQ(item->descriptorType, typeFSS);
  EXPECT_EQ(mode, kNavFilteringBrowserList);
  AEGetDescData(item, &spec, sizeof spec);
  const std::string name = FromPStr(spec.name);
  EXPECT_EQ(bool(static_cast<NavFileOrFolderInfo*>(info)->isFolder), name == "Alpha" || name == "Gamma") << name;
  log->seen.push_back(name);
  return name != log->hide;
}

TEST_F(NavDialogsTest, FiltersDecideWhatCanBeChosen) {
  struct Case {
    const char* name;
    const char* choose;
    bool withTypes;  // a type list of 'TIFF' only
    OSErr want;
  };
  const Case cases[] = {
      {"plain file", "beta.txt", false, noErr},
      {"hidden by the filter", "Gamma", false, userCanceledErr},
      {"invisible", ".hidden", false, userCanceledErr},
      {"type not in the list", "beta.txt", true, userCanceledErr},
      {"type in the list", "photo.tif", true, noErr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FilterLog log{{}, "Gamma"};
    std::string types = std::string("\0\0\0\0\0\0\0\1TIFF", 12);
    Handle typeList = dlgtest::BytesHandle(types);
    TBUITestFileDialogGoTo(pick_);
    TBUITestFileDialogSelect(c.choose);
    TBUITestFileDialogPress(kTBFileDialogDefault);
    NavDialogOptions o = Options();
    EXPECT_EQ(NavGetFile(nullptr, &reply_, &o, nullptr, nullptr, HideOne, c.withTypes ? typeList : nullptr, &log),
              c.want);
    if (c.want == noErr) {
      EXPECT_EQ(FromPStr(Spec(reply_).name), c.choose);
    }
    EXPECT_EQ(std::count(log.seen.begin(), log.seen.end(), ".hidden"), 0);
    NavDisposeReply(&reply_);
    DisposeHandle(typeList);
  }
}

TEST_F(NavDialogsTest, FolderChooserHandsBackTheSelectedOrTheShownFolder) {
  TBUITestFileDialogGoTo(pick_);
  TBUITestFileDialogSelect("Alpha");
  SavePicture("file_dialog_choose_folder.png");
  TBUITestFileDialogPress(kTBFileDialogDefault);
  NavDialogOptions o = Options();
  ASSERT_EQ(NavChooseFolder(nullptr, &reply_, &o, CallerProc, nullptr, &caller_), noErr);
  EXPECT_EQ(FromPStr(Spec(reply_).name), "Alpha");
  EXPECT_EQ(caller_.actions.back(), kNavUserActionChoose);
  NavDisposeReply(&reply_);
  // Files are not listed; without a selection the shown folder is chosen.
  TBUITestFileDialogSelect("beta.txt");
  TBUITestFileDialogPress(kTBFileDialogDefault);
  AEDesc location{typeNull, nullptr};
  ASSERT_EQ(AECreateDesc(typeFSS, &pick_, sizeof pick_, &location), noErr);
  ASSERT_EQ(NavChooseFolder(&location, &reply_, &o, nullptr, nullptr, nullptr), noErr);
  const FSSpec chosen = Spec(reply_);
  EXPECT_EQ(FromPStr(chosen.name), FromPStr(pick_.name));
  EXPECT_EQ(chosen.parID, pick_.parID);
  NavDisposeReply(&reply_);
  AEDisposeDesc(&location);
}

TEST_F(NavDialogsTest, DefaultLocationCanBeSelectedInItsParent) {
  FSSpec beta{};
  ASSERT_EQ(PathToFSSpec(root_.Join("pick/beta.txt").c_str(), &beta), noErr);
  AEDesc location{typeNull, nullptr};
  ASSERT_EQ(AECreateDesc(typeFSS, &beta, sizeof beta, &location), noErr);
  TBUITestFileDialogPress(kTBFileDialogDefault);
  NavDialogOptions o = Options(kNavSelectDefaultLocation);
  ASSERT_EQ(NavGetFile(&location, &reply_, &o, nullptr, nullptr, nullptr, nullptr, nullptr), noErr);
  EXPECT_EQ(FromPStr(Spec(reply_).name), "beta.txt");
  NavDisposeReply(&reply_);
  AEDisposeDesc(&location);
}

TEST_F(NavDialogsTest, SaveDialogNamesTheFileAndAsksBeforeReplacing) {
  struct Case {
    const char* name;
    const char* typed;
    std::vector<SInt16> alertAnswers;  // the replace confirmation
    OSErr want;
    bool replacing;
  };
  const Case cases[] = {
      {"new name", "Scan", {}, noErr, false},
      {"existing, replaced", "beta.txt", {kAlertStdAlertOKButton}, noErr, true},
      {"existing, kept", "beta.txt", {kAlertStdAlertCancelButton}, userCanceledErr, false},
      {"a folder is never replaced", "Alpha", {}, userCanceledErr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBUITestClearEffects();
    TBUITestFileDialogGoTo(pick_);
    TBUITestFileDialogTypeName(c.typed);
    if (c.want == noErr && !c.replacing) SavePicture("file_dialog_save.png");
    for (SInt16 a : c.alertAnswers) TBUITestAnswerAlert(a);
    TBUITestFileDialogPress(kTBFileDialogDefault);
    NavDialogOptions o = Options();
    std::memcpy(o.savedFileName, "\x08Untitled", 9);
    EXPECT_EQ(NavPutFile(nullptr, &reply_, &o, nullptr, FourCC("TIFF"), FourCC("zrQ5"), nullptr), c.want);
    EXPECT_EQ(TBUITestCountEffects(kTBEffectAlert), c.alertAnswers.size());
    if (c.want == noErr) {
      const FSSpec spec = Spec(reply_);
      EXPECT_EQ(FromPStr(spec.name), c.typed);
      EXPECT_EQ(spec.parID, pickID_);
      EXPECT_EQ(bool(reply_.replacing), c.replacing);
      EXPECT_EQ(NavCompleteSave(&reply_, kNavTranslateInPlace), noErr);
    }
    NavDisposeReply(&reply_);
  }
  EXPECT_TRUE(std::filesystem::exists("file_dialog_save.png"));
}

// The folder a path names.
SInt32 FolderOf(const std::string& path) {
  FSSpec spec{};
  SInt32 id = 0;
  Boolean folder = false;
  EXPECT_EQ(PathToFSSpec(path.c_str(), &spec), noErr) << path;
  EXPECT_EQ(GetDirectoryID(spec.vRefNum, spec.parID, spec.name, &id, &folder), noErr) << path;
  return id;
}

// A person saving where the save cannot go as asked: the folder shown
// removed from a shell meanwhile (Save, or Up, says so and shows the
// nearest folder above it, where the next Save goes), a path typed as the
// name (its folder is where the file goes, as on every desktop here; a
// folder that is not there is said), a folder that cannot hold files
// (said, naming it, before anything is written), and a name no file may
// have (too long, with a colon, a folder's: said with what to change). Each alert is answered
// with Return; pictures of the alert and of the dialog after it.
TEST_F(NavDialogsTest, SaveDialogSaysWhereAFileCannotGo) {
  const std::string deep = root_.Join("pick/Alpha/Deep"), system = "/proc/" + std::to_string(getpid());
  const std::string pick = root_.Join("pick"), gamma = root_.Join("pick/Gamma");
  // A folder whose name the disk holds in UTF-8 and the dialog in Mac Roman.
  root_.WriteFile("pick/\xC3\x96lfarbe/x.txt", "x");
  const std::string paints = root_.Join("pick/\xC3\x96lfarbe");
  struct Case {
    const char* what;  // names the pictures
    std::string from;  // the folder shown first
    bool removed;      // its parent removed while the dialog is open
    bool up;           // Up pressed before the name is typed
    std::string typed;
    std::string said;     // how the alert begins; empty: none
    std::string savedIn;  // empty: the save is refused (then Cancel)
    const char* savedAs;
  };
  std::vector<Case> cases = {
      {"gone_save", deep, true, false, "Scan", "The folder \xD2" + deep + "\xD3 is no longer there.", pick, "Scan"},
      {"gone_up", deep, true, true, "Scan", "The folder \xD2" + deep + "\xD3 is no longer there.", pick, "Scan"},
      {"path", pick, false, false, gamma + "/Typed", "", gamma, "Typed"},
      {"relative_path", pick, false, false, "Gamma/Typed", "", gamma, "Typed"},
      {"accented_path", pick, false, false, "\x85lfarbe/Typed", "", paints, "Typed"},
      {"missing_path", pick, false, false, root_.Join("nowhere/Typed"),
       "The folder \xD2" + root_.Join("nowhere") + "\xD3 does not exist.", "", ""},
      {"system_folder", system, false, false, "Scan", "The folder \xD2" + system + "\xD3 cannot hold files.", "", ""},
      {"colon", pick, false, false, "a:b", "The name \xD2" "a:b\xD3 holds a colon.", "", ""},
      {"long_name", pick, false, false, std::string(64, 'n'), "The name is too long.", "", ""},
      {"dot_dot", pick, false, false, "..",
       "The name \xD2..\xD3 stands for a folder.\n\xD2.\xD3 is the folder shown", "", ""},
  };
  // Another user's link to a folder, in a folder anyone may write with the
  // sticky bit (as /tmp), is not followed. Giving it to another user (an ID
  // without an account) needs root.
  if (geteuid() == 0) {
    const std::string shared = root_.Join("shared"), theirs = shared + "/theirs";
    ASSERT_EQ(mkdir(shared.c_str(), 0700), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(symlink(gamma.c_str(), theirs.c_str()), 0);
    ASSERT_EQ(lchown(theirs.c_str(), 54321, 54321), 0);
    cases.push_back({"theirs_path", pick, false, false, theirs + "/Typed",
                     "The folder \xD2" + theirs + "\xD3 is reached through another user's symbolic link.", "", ""});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TBUITestClearEffects();
    root_.WriteFile("pick/Alpha/Deep/x.txt", "x");
    FSSpec from{};
    ASSERT_EQ(PathToFSSpec(c.from.c_str(), &from), noErr);
    TBUITestFileDialogGoTo(from);
    if (c.removed) TBUITestWhenIdle([this] { std::filesystem::remove_all(root_.Join("pick/Alpha")); });
    const std::string alert = TBUITestPicturePath((std::string("file_dialog_") + c.what + "_alert").c_str());
    const std::string after = TBUITestPicturePath((std::string("file_dialog_") + c.what).c_str());
    const auto answer = [&] {
      if (c.said.empty()) return;
      TBUITestWhenIdle([alert] {
        EXPECT_EQ(TBUITestSaveWindowPNG(FrontWindow(), alert.c_str()), noErr);
        TBUITestPressKey(kVK_Return, '\r');
      });
      TBUITestWhenIdle([after] { EXPECT_EQ(TBUITestSaveWindowPNG(FrontWindow(), after.c_str()), noErr); });
    };
    if (c.up) {
      TBUITestFileDialogPress(kTBFileDialogUp);
      answer();
    }
    TBUITestFileDialogTypeName(c.typed.c_str());
    TBUITestFileDialogPress(kTBFileDialogDefault);
    if (!c.up) answer();
    if (c.savedIn.empty()) TBUITestFileDialogPress(kTBFileDialogCancel);
    else if (!c.said.empty() && !c.up) TBUITestFileDialogPress(kTBFileDialogDefault);
    NavDialogOptions o = Options();
    const OSErr result = NavPutFile(nullptr, &reply_, &o, nullptr, FourCC("TIFF"), FourCC("zrQ5"), nullptr);
    const std::vector<TBEffect> effects = TBUITestEffects();
    std::vector<std::string> alerts;
    for (const TBEffect& e : effects)
      if (e.kind == kTBEffectAlert) alerts.push_back(e.text);
    ASSERT_EQ(alerts.size(), c.said.empty() ? 0u : 1u);
    if (!c.said.empty()) EXPECT_EQ(alerts[0].substr(0, c.said.size()), c.said) << alerts[0];
    if (c.savedIn.empty()) {
      EXPECT_EQ(result, userCanceledErr);
    } else {
      ASSERT_EQ(result, noErr);
      const FSSpec spec = Spec(reply_);
      EXPECT_EQ(FromPStr(spec.name), c.savedAs);
      EXPECT_EQ(spec.parID, FolderOf(c.savedIn));
    }
    NavDisposeReply(&reply_);
  }
}

// A caller whose files take an ending of their own (".txt") takes it off
// the name typed as Save is pressed: a name that leaves "." or ".." is
// refused as those typed are, the alert saying what it is without the
// ending; any other saves as typed.
TEST_F(NavDialogsTest, ANameLeavingAFoldersOnceTheCallersEndingIsOffIsRefused) {
  caller_.ending = ".txt";
  const struct {
    const char* typed;
    const char* said;  // how the alert begins; empty: the name saves
    const char* picture;
  } cases[] = {
      {"..txt",
       "The name \xD2..txt\xD3 stands for a folder.\nWithout \xD2.txt\xD3 it is \xD2.\xD3; \xD2.\xD3 is the folder shown",
       "file_dialog_dot_before_ending_alert"},
      {"...txt", "The name \xD2...txt\xD3 stands for a folder.\nWithout \xD2.txt\xD3 it is \xD2..\xD3; ",
       "file_dialog_dot_dot_before_ending_alert"},
      {"a..txt", "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TBUITestClearEffects();
    TBUITestFileDialogGoTo(pick_);
    TBUITestFileDialogTypeName(c.typed);
    TBUITestFileDialogPress(kTBFileDialogDefault);
    if (*c.said) {
      const std::string picture = TBUITestPicturePath(c.picture);
      TBUITestWhenIdle([picture] {
        EXPECT_EQ(TBUITestSaveWindowPNG(FrontWindow(), picture.c_str()), noErr);
        TBUITestPressKey(kVK_Return, '\r');
      });
      TBUITestFileDialogPress(kTBFileDialogCancel);
    }
    NavDialogOptions o = Options();
    const OSErr result = NavPutFile(nullptr, &reply_, &o, CallerProc, FourCC("TEXT"), FourCC("zrQ5"), &caller_);
    std::vector<std::string> alerts;
    for (const TBEffect& e : TBUITestEffects())
      if (e.kind == kTBEffectAlert) alerts.push_back(e.text);
    if (*c.said) {
      EXPECT_EQ(result, userCanceledErr);
      ASSERT_EQ(alerts.size(), 1u);
      EXPECT_EQ(alerts[0].substr(0, std::strlen(c.said)), c.said) << alerts[0];
    } else {
      ASSERT_EQ(result, noErr);
      EXPECT_TRUE(alerts.empty());
      EXPECT_EQ(FromPStr(Spec(reply_).name), c.typed);
    }
    NavDisposeReply(&reply_);
  }
}

// A caller whose files are numbered ("beta_1.txt" for "beta.txt") gives
// the name it writes: the question before replacing asks about that file,
// and only when it is there; the reply names the file typed.
TEST_F(NavDialogsTest, TheReplaceQuestionNamesTheFileTheCallerWrites) {
  caller_.ending = ".txt";
  caller_.number = "_1";
  root_.WriteFile("pick/gamma_1.txt", "g");
  const struct {
    const char* typed;
    const char* asked;  // the question; null: none
  } cases[] = {
      {"beta.txt", nullptr},
      {"gamma.txt", "\xD2gamma_1.txt\xD3 already exists. Do you want to replace it?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TBUITestClearEffects();
    TBUITestFileDialogGoTo(pick_);
    TBUITestFileDialogTypeName(c.typed);
    if (c.asked) TBUITestAnswerAlert(kAlertStdAlertOKButton);
    TBUITestFileDialogPress(kTBFileDialogDefault);
    NavDialogOptions o = Options();
    ASSERT_EQ(NavPutFile(nullptr, &reply_, &o, CallerProc, FourCC("TEXT"), FourCC("zrQ5"), &caller_), noErr);
    std::vector<std::string> alerts;
    for (const TBEffect& e : TBUITestEffects())
      if (e.kind == kTBEffectAlert) alerts.push_back(e.text);
    if (c.asked) {
      ASSERT_EQ(alerts.size(), 1u);
      EXPECT_EQ(alerts[0].substr(0, std::strlen(c.asked)), c.asked) << alerts[0];
    } else {
      EXPECT_TRUE(alerts.empty()) << alerts.size() << " alerts";
    }
    EXPECT_EQ(FromPStr(Spec(reply_).name), c.typed);
    EXPECT_EQ(bool(reply_.replacing), c.asked != nullptr);
    NavDisposeReply(&reply_);
  }
  EXPECT_EQ(root_.ReadFile("pick/beta.txt"), "b");
}

// The browser's scroll bar in the dialog in front: the tall, narrow control
// found across the window's middle rows.
ControlRef BrowserScrollBar() {
  WindowRef w = FrontWindow();
  Rect port{};
  GetWindowPortBounds(w, &port);
  for (SInt16 h = port.left; h < port.right; ++h) {
    ControlPartCode part = kControlNoPart;
    ControlRef c = FindControlUnderMouse(Point{SInt16(port.top + 120), h}, w, &part);
    Rect r{};
    if (c && GetControlBounds(c, &r) && r.bottom - r.top > 5 * (r.right - r.left)) return c;
  }
  return nullptr;
}

// A person in the save dialog: the wheel over the file list scrolls it
// (three rows a notch, up again too), and the name field takes the desktop's
// editing keys: Control-A selects the name the dialog offers, typing
// replaces it, Home and End move the caret, Control-Z takes a word back.
TEST_F(NavDialogsTest, TheWheelScrollsTheFileListAndTheNameTakesEditingKeys) {
  for (int i = 0; i < 40; ++i) root_.WriteFile("pick/scan " + std::to_string(100 + i) + ".tif", "t");
  std::vector<SInt16> tops;
  TBUITestFileDialogGoTo(pick_);
  TBUITestWhenIdle([&tops] {
    ControlRef bar = BrowserScrollBar();
    ASSERT_NE(bar, nullptr);
    Rect r{};
    GetControlBounds(bar, &r);
    const Point overList = TBUITestLocalToGlobal(FrontWindow(), Point{SInt16((r.top + r.bottom) / 2), SInt16(r.left - 60)});
    for (SInt32 delta : {-2, -1, 1}) {
      TBUITestWhenIdle([overList, delta] { TBUITestWheelGlobal(overList, delta); });
      TBUITestWhenIdle([bar, &tops] { tops.push_back(GetControlValue(bar)); });
    }
    TBUITestWhenIdle([] { TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath("file_dialog_wheel").c_str()); });
    TBUITestWhenIdle([] {
      TBUITestTypeText("a", cmdKey);
      TBUITestTypeText("scan");
      TBUITestPressKey(0x73, 0x01);  // Home
      TBUITestTypeText("my ");
      TBUITestPressKey(0x77, 0x04);  // End
      TBUITestTypeText(" x");
      TBUITestTypeText("z", cmdKey);
      TBUITestTypeText("2");
    });
    TBUITestFileDialogPress(kTBFileDialogDefault);
  });
  NavDialogOptions o = Options();
  std::memcpy(o.savedFileName, "\x08Untitled", 9);
  ASSERT_EQ(NavPutFile(nullptr, &reply_, &o, nullptr, FourCC("TIFF"), FourCC("zrQ5"), nullptr), noErr);
  EXPECT_EQ(tops, (std::vector<SInt16>{6, 9, 6}));
  EXPECT_EQ(FromPStr(Spec(reply_).name), "my scan2");
  NavDisposeReply(&reply_);
}

// A double click on the row the list shows only in part, at its bottom,
// opens that folder: the first click selects the row where it lies, so the
// second lands on it too.
TEST_F(NavDialogsTest, ADoubleClickOnAPartlyShownRowOpensIt) {
  for (int i = 0; i < 40; ++i) root_.WriteFile("pick/F" + std::to_string(10 + i) + "/x.txt", "x");
  TBUITestFileDialogGoTo(pick_);
  TBUITestWhenIdle([] {
    ControlRef bar = BrowserScrollBar();
    ASSERT_NE(bar, nullptr);
    Rect r{};
    GetControlBounds(bar, &r);
    // The rows lie within the list's frame, one pixel inside the bar's ends.
    constexpr SInt16 kRow = 18;
    const SInt16 top = SInt16(r.top + 1), height = SInt16(r.bottom - r.top - 2), whole = SInt16(height / kRow);
    ASSERT_GE(height - whole * kRow, 4) << "a row shown in part";
    const Point partly{SInt16(top + whole * kRow + 2), SInt16(r.left - 60)};
    TBUITestClick(FrontWindow(), partly);
    TBUITestClick(FrontWindow(), partly);
  });
  TBUITestWhenIdle([] { TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath("file_dialog_partly_shown_opened").c_str()); });
  TBUITestFileDialogTypeName("scan");
  TBUITestFileDialogPress(kTBFileDialogDefault);
  NavDialogOptions o = Options();
  std::memcpy(o.savedFileName, "\x08Untitled", 9);
  ASSERT_EQ(NavPutFile(nullptr, &reply_, &o, CallerProc, FourCC("TIFF"), FourCC("zrQ5"), &caller_), noErr);
  ASSERT_FALSE(caller_.selections.empty());
  const std::string clicked = caller_.selections.front();
  ASSERT_EQ(clicked.substr(0, 1), "F");
  FSSpec folder{};
  ASSERT_EQ(PathToFSSpec(root_.Join("pick/" + clicked).c_str(), &folder), noErr);
  SInt32 id = 0;
  Boolean isFolder = false;
  ASSERT_EQ(GetDirectoryID(folder.vRefNum, folder.parID, folder.name, &id, &isFolder), noErr);
  EXPECT_EQ(Spec(reply_).parID, id) << "the save goes into the folder double-clicked, " << clicked;
  NavDisposeReply(&reply_);
}

// Custom items: a select button, a text and a check box, placed relative to
// the custom area; a click on the button cancels from the caller's side.
TEST_F(NavDialogsTest, CustomItemsAreRealItemsTheCallerTracks) {
  caller_.wantWidth = 469;
  caller_.wantHeight = 112;
  caller_.ditl = dlgtest::Ditl({
      {kButtonDialogItem, Rect{10, 20, 30, 120}, "Select"},
      {statText, Rect{40, 20, 56, 300}, "Nothing chosen"},
      {kCheckBoxDialogItem, Rect{70, 20, 90, 200}, "Keep"},
  });
  caller_.cancelOn = 1;
  caller_.toggles = 3;
  TBUITestFileDialogGoTo(pick_);
  TBUITestFileDialogClickItem(3);
  TBUITestFileDialogSelect("Alpha");
  SavePicture("file_dialog_custom_area.png");
  TBUITestWhenIdle([this] {
    DialogRef d = GetDialogFromWindow(FrontWindow());
    ControlRef button = nullptr, box = nullptr;
    ASSERT_EQ(GetDialogItemAsControl(d, SInt16(caller_.first + 1), &button), noErr);
    Rect r{};
    GetControlBounds(button, &r);
    EXPECT_EQ(r.left, caller_.customRect.left + 20);
    EXPECT_EQ(r.top, caller_.customRect.top + 10);
    ASSERT_EQ(GetDialogItemAsControl(d, SInt16(caller_.first + 3), &box), noErr);
    EXPECT_EQ(GetControlValue(box), 1);  // the check box took the click
  });
  TBUITestFileDialogClickItem(1);
  NavDialogOptions o = Options();
  EXPECT_EQ(NavGetFile(nullptr, &reply_, &o, CallerProc, nullptr, nullptr, nullptr, &caller_), userCanceledErr);
  EXPECT_EQ(caller_.clicked, (std::vector<DialogItemIndex>{3, 1}));
  EXPECT_EQ(caller_.customRect.right - caller_.customRect.left, 469);
  EXPECT_EQ(caller_.customRect.bottom - caller_.customRect.top, 112);
  EXPECT_GT(caller_.first, 0);
  EXPECT_EQ(TBUITestPendingIdleActions(), 0u);
  NavDisposeReply(&reply_);
}

TEST_F(NavDialogsTest, CustomAreaNegotiationSettles) {
  struct Case {
    const char* name;
    SInt16 wantWidth, wantHeight;
    SInt16 gotWidth, gotHeight;
  };
  const Case cases[] = {
      {"fits", 469, 112, 469, 112},
      {"narrower than the browser gets the browser's width", 300, 40, 436, 40},
      {"too large is cut to the limit", 2000, 900, kNavMaxCustomWidth, kNavMaxCustomHeight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Caller caller;
    caller.wantWidth = c.wantWidth;
    caller.wantHeight = c.wantHeight;
    NavDialogOptions o = Options();
    NavChooseFolder(nullptr, &reply_, &o, CallerProc, nullptr, &caller);
    EXPECT_EQ(caller.customRect.right - caller.customRect.left, c.gotWidth);
    EXPECT_EQ(caller.customRect.bottom - caller.customRect.top, c.gotHeight);
    EXPECT_LE(caller.customizeRounds, 10);
    NavDisposeReply(&reply_);
  }
}

TEST_F(NavDialogsTest, ResizingAdjustsTheCustomArea) {
  caller_.wantWidth = 469;
  caller_.wantHeight = 40;
  TBUITestFileDialogResize(60, 0);
  TBUITestFileDialogPress(kTBFileDialogCancel);
  NavDialogOptions o = Options();
  NavChooseFolder(nullptr, &reply_, &o, CallerProc, nullptr, &caller_);
  EXPECT_NE(std::find(caller_.messages.begin(), caller_.messages.end(), kNavCBAdjustRect), caller_.messages.end());
  EXPECT_EQ(caller_.customRect.right - caller_.customRect.left, 529);
  NavDisposeReply(&reply_);
}

// The name field through NavCustomControl, from the event procedure.
void NameFieldProc(NavEventCallbackMessage message, NavCBRecPtr rec, void* ud) {
  if (message != kNavCBStart) return;
  auto* seen = static_cast<std::string*>(ud);
  Str255 name;
  EXPECT_EQ(NavCustomControl(rec->context, kNavCtlGetEditFileName, name), noErr);
  *seen = FromPStr(name);
  Str255 photo;
  std::memcpy(photo, "\x0CPhoto_12.tif", 13);
  EXPECT_EQ(NavCustomControl(rec->context, kNavCtlSetEditFileName, photo), noErr);
  ControlEditTextSelectionRec base{0, 5};
  EXPECT_EQ(NavCustomControl(rec->context, kNavCtlSelectEditFileName, &base), noErr);
  EXPECT_EQ(NavCustomControl(rec->context, 9999, &base), paramErr);
}

TEST_F(NavDialogsTest, CallerSetsTheNameField) {
  std::string seen;
  TBUITestFileDialogGoTo(pick_);
  TBUITestFileDialogPress(kTBFileDialogDefault);
  NavDialogOptions o = Options();
  std::memcpy(o.savedFileName, "\x04Scan", 5);
  ASSERT_EQ(NavPutFile(nullptr, &reply_, &o, NameFieldProc, 0, 0, &seen), noErr);
  EXPECT_EQ(seen, "Scan");
  EXPECT_EQ(FromPStr(Spec(reply_).name), "Photo_12.tif");
  NavDisposeReply(&reply_);
  EXPECT_EQ(NavCustomControl(nullptr, kNavCtlCancel, nullptr), paramErr);
}

// The Show pop-up: the caller's item first, then "All Files".
Boolean OnlyFolders(AEDesc*, void* info, void* ud, NavFilterModes) {
  const auto* chosen = static_cast<const NavMenuItemSpec*>(ud);
  return chosen->menuCreator == 0 || static_cast<NavFileOrFolderInfo*>(info)->isFolder;
}
void ShowProc(NavEventCallbackMessage message, NavCBRecPtr rec, void* ud) {
  auto* chosen = static_cast<NavMenuItemSpec*>(ud);
  if (message == kNavCBStart) {
    EXPECT_EQ(NavCustomControl(rec->context, kNavCtlSelectCustomType, chosen), noErr);
  }
  if (message == kNavCBPopupMenuSelect) *chosen = *static_cast<NavMenuItemSpec*>(rec->eventData.eventDataParms.param);
}

TEST_F(NavDialogsTest, ShowPopupChangesWhatTheFilterLetsThrough) {
  auto extension = reinterpret_cast<NavMenuItemSpecArrayHandle>(NewHandleClear(sizeof(NavMenuItemSpec)));
  ASSERT_NE(extension, nullptr);
  (**extension).menuCreator = FourCC("****");
  (**extension).menuType = FourCC("prof");
  std::memcpy((**extension).menuItemName, "\x08Profiles", 9);
  NavMenuItemSpec chosen = **extension;
  NavDialogOptions o = Options(kNavAllFilesInPopup);
  o.popupExtension = extension;
  // Under the caller's item only folders pass; "All Files" lets beta.txt through.
  TBUITestFileDialogGoTo(pick_);
  TBUITestFileDialogSelect("beta.txt");
  TBUITestFileDialogShow(2);
  TBUITestFileDialogSelect("beta.txt");
  TBUITestFileDialogPress(kTBFileDialogDefault);
  ASSERT_EQ(NavGetFile(nullptr, &reply_, &o, ShowProc, nullptr, OnlyFolders, nullptr, &chosen), noErr);
  const OSType creator = chosen.menuCreator;  // a member of a 2-byte aligned record
  EXPECT_EQ(creator, 0u);
  EXPECT_EQ(FromPStr(chosen.menuItemName), "All Files");
  EXPECT_EQ(FromPStr(Spec(reply_).name), "beta.txt");
  NavDisposeReply(&reply_);
  DisposeHandle(reinterpret_cast<Handle>(extension));
}

}  // namespace
