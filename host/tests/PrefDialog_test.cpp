// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences dialog's application list.
#include "HostFixture.h"

#include <quasset/PrefDialog.h>

#include <testsupport/IconFiles.h>
#include <testsupport/ScopedEnv.h>
#include <testsupport/WindowPixels.h>

#include <toolbox/Endian.h>

namespace hosttest {
namespace {

// Tests the preferences dialog's application list on two levels. The first tests call the list
// functions directly on a record, and the later ones open the real dialog and answer it with
// queued clicks and keys. The dialog runs to its end inside its constructor, so the steps must be
// queued before it is built, and the results are read from the dialog object afterwards. The rows
// live in the settings record, apart from the one application shown at the top.
class PrefList : public HostTest {
 protected:
  // Writes a minimal entry with neither Name nor MimeType, so the application goes by its file
  // name and declares no document types. The file must exist before PathToFSSpec is asked for its
  // spec.
  FSSpec App(const std::string& folder, const std::string& name) {
    jobstest::MakeFolder(root_.Join(folder));
    root_.WriteFile(folder + "/" + name, "[Desktop Entry]\nType=Application\nExec=/bin/true\n");
    FSSpec s{};
    EXPECT_EQ(noErr, PathToFSSpec(root_.Join(folder + "/" + name).c_str(), &s));
    return s;
  }
  // The name in a spec is a Pascal string: byte 0 holds the length and the characters start at
  // byte 1. Rows count from 0.
  std::string Row(const QSSETHeader& r, int i) {
    const FSSpec s = r.fsspec(qsset::AppEntry(i));
    return std::string(reinterpret_cast<const char*>(s.name + 1), s.name[0]);
  }
};

TEST_F(PrefList, AddRemoveMoveAndAccept) {
  QSSETHeader r{};
  GetQSSETDefaultHeader(&r);
  for (const char* n : {"1.desktop", "2.desktop", "3.desktop", "4.desktop", "5.desktop"}) {
    const FSSpec a = App("apps", n);
    EXPECT_EQ(1, PrefAddApplication(&r, &a));
  }
  // The same file name in another folder counts as a duplicate, so the list stays at five.
  const FSSpec same = App("other", "2.desktop");
  EXPECT_EQ(0, PrefAddApplication(&r, &same));
  EXPECT_EQ(5, PrefRowCount(r));
  // Rows count from 0, so removing row 2 takes out 3.desktop and the later rows close up: 1, 2, 4,
  // 5.
  EXPECT_EQ(1, PrefRemoveApplication(&r, 2));
  EXPECT_EQ(4, PrefRowCount(r));
  EXPECT_EQ("4.desktop", Row(r, 2));
  EXPECT_EQ("5.desktop", Row(r, 3));
  // True moves a row up and false down. The first row can't go up nor the last one down, and both
  // calls return 0. Moving row 3 up then gives 1, 2, 5, 4.
  EXPECT_EQ(0, PrefMoveApplication(&r, 0, true));
  EXPECT_EQ(0, PrefMoveApplication(&r, 3, false));
  EXPECT_EQ(1, PrefMoveApplication(&r, 3, true));
  EXPECT_EQ("5.desktop", Row(r, 2));
  const FSSpec before = r.fsspec(qsset::kPrefDialogApp);
  // Accepting makes the first row the target application.
  PrefAccept(&r, before);
  EXPECT_EQ("1.desktop", std::string(reinterpret_cast<const char*>(r.fsspec(qsset::kTargetApp).name + 1), 9));
  // The list holds four rows here, so there is room: the file is refused because it is not an
  // application.
  root_.WriteFile("apps/plain.txt", "x");
  FSSpec text{};
  ASSERT_EQ(noErr, PathToFSSpec(root_.Join("apps/plain.txt").c_str(), &text));
  EXPECT_EQ(0, PrefAddApplication(&r, &text));
}

TEST_F(PrefList, AFullListTakesNothing) {
  QSSETHeader r{};
  for (int i = 0; i < 10; ++i) {
    const FSSpec a = App("apps", std::to_string(i) + ".desktop");
    EXPECT_EQ(1, PrefAddApplication(&r, &a));
  }
  // The ten names before it all differ from this one, so only the full list can be the reason for
  // the refusal.
  const FSSpec more = App("apps", "more.desktop");
  EXPECT_EQ(0, PrefAddApplication(&r, &more));
}

}  // namespace
}  // namespace hosttest

namespace hosttest {
namespace {

// The dialog itself, played through the driver.
class PrefDialogWindow : public PrefList {
 protected:
  // Each test starts with five rows and a sixth application at the top. That one is not in the
  // list, and prefApp_ keeps its spec for comparison.
  PrefDialogWindow() {
    GetQSSETDefaultHeader(&record_);
    for (const char* n : {"1.desktop", "2.desktop", "3.desktop", "4.desktop", "5.desktop"}) {
      const FSSpec a = App("apps", n);
      PrefAddApplication(&record_, &a);
    }
    prefApp_ = App("apps", "top.desktop");
    record_.setFSSpec(qsset::kPrefDialogApp, prefApp_);
  }

  static WindowRef Window() { return FrontWindow(); }
  static void ClickItem(SInt16 item) {
    DialogItemType type = 0;
    Handle h = nullptr;
    Rect box{};
    GetDialogItem(GetDialogFromWindow(Window()), item, &type, &h, &box);
    // Clicks the middle of the item. Point takes the vertical coordinate first.
    TBUITestClick(Window(), Point{SInt16((box.top + box.bottom) / 2), SInt16((box.left + box.right) / 2)});
  }
  // Takes a row counted from 0, while the browser's item numbers start at kPrefFirstRow. The row
  // must be laid out when this runs, so it belongs inside a queued step.
  static void ClickRow(SInt16 row) {
    Rect r{};
    TBGetDataBrowserItemRect(QuassetPrefDialog::RunningList(), kPrefFirstRow + UInt32(row), &r);
    TBUITestClick(Window(), Point{SInt16(r.top + 5), SInt16(r.left + 30)});
  }

  TBUITestSession session_;
  QSSETHeader record_{};
  FSSpec prefApp_{};
};

TEST_F(PrefDialogWindow, RemoveMoveAndOK) {
  // Rows after each edit: removing row 2 leaves 1, 2, 4, 5; the first row can't move up; moving
  // row 3 up gives 1, 2, 5, 4.
  TBUITestWhenIdle([] {
    ClickRow(2);
    ClickItem(kPrefRemoveApp);
    ClickRow(0);
    ClickItem(kPrefMoveUp);  // the first row stays where it is
    ClickRow(3);
    ClickItem(kPrefMoveUp);
  });
  TBUITestWhenIdle([] {
    TBUITestSaveWindowPNG(Window(), "quasset_preferences.png");
    ClickItem(kPrefOK);
  });
  QuassetPrefDialog dialog(&record_, nullptr);
  ASSERT_EQ(dialog.acceptChanges(), 1);
  const QSSETHeader edited = dialog.getQuassetHeader();
  EXPECT_EQ(PrefRowCount(edited), 4);
  std::vector<std::string> rows;
  for (int i = 0; i < 4; ++i) rows.push_back(Row(edited, i));
  EXPECT_EQ(rows, (std::vector<std::string>{"1.desktop", "2.desktop", "5.desktop", "4.desktop"}));
  const FSSpec target = edited.fsspec(qsset::kTargetApp), pref = edited.fsspec(qsset::kPrefDialogApp);
  EXPECT_EQ(SpecName(target), "1.desktop");
  // Editing the list leaves the application at the top as it was.
  EXPECT_EQ(IsSameFSSpec(&pref, &prefApp_), 1);
  // Selecting a row beeps.
  EXPECT_GE(TBUITestCountEffects(kTBEffectBeep), 3u);
  // The caller's record is its own.
  EXPECT_EQ(PrefRowCount(record_), 5);
}

TEST_F(PrefDialogWindow, KeysAnswerTheDialog) {
  struct Case {
    UInt16 keyCode;
    char key;
    SInt16 accepted;
  } cases[] = {{kVK_Escape, 27, 0}, {kVK_Return, 13, 1}, {kVK_ANSI_KeypadEnter, 3, 1}};
  // The dialog edits its own copy, so each case starts from five rows again and ends with four.
  // Escape also leaves four in the dialog's header: cancelling does not undo the edits there, and
  // only acceptChanges tells whether to use them.
  for (const Case& c : cases) {
    TBUITestWhenIdle([c] {
      ClickRow(1);
      ClickItem(kPrefRemoveApp);
      TBUITestPressKey(UInt16(c.keyCode), UInt8(c.key));
    });
    QuassetPrefDialog dialog(&record_, nullptr);
    EXPECT_EQ(dialog.acceptChanges(), c.accepted) << int(c.key);
    EXPECT_EQ(PrefRowCount(dialog.getQuassetHeader()), 4);
  }
}

TEST_F(PrefDialogWindow, TheFullPathOfTheApplicationAtTheTop) {
  std::string shown;
  // Capturing shown by reference works because the step runs while the dialog is being
  // constructed, when shown is still alive.
  TBUITestWhenIdle([&shown] {
    DialogItemType type = 0;
    Handle h = nullptr;
    Rect box{};
    GetDialogItem(GetDialogFromWindow(Window()), kPrefAppPath, &type, &h, &box);
    Str255 text;
    GetDialogItemText(h, text);
    shown.assign(reinterpret_cast<const char*>(text + 1), text[0]);
    ClickItem(kPrefCancel);
  });
  QuassetPrefDialog dialog(&record_, nullptr);
  EXPECT_EQ(shown, root_.Join("apps/top.desktop"));
  EXPECT_EQ(dialog.acceptChanges(), 0);
}

// Applications show their own name, localised, and their icon: in the
// list of the dialog, in the chooser, and to the program; their document
// types become file types.
TEST_F(PrefDialogWindow, ApplicationsShowTheirOwnNameAndIcon) {
  // LC_ALL and LC_MESSAGES take precedence over LANG, so they must be out of the way for the
  // German name to be picked.
  testsupport::ScopedEnv noAll("LC_ALL", nullptr), noMessages("LC_MESSAGES", nullptr), lang("LANG", "de_DE.UTF-8");
  // Icons are looked up under the data folder, so this leads the name "viewer" to the PNG written
  // below.
  testsupport::ScopedEnv data("XDG_DATA_HOME", root_.Join("data").c_str());
  root_.WriteFile("apps/viewer.desktop", "[Desktop Entry]\nType=Application\nExec=/bin/true %F\nName=Viewer\n"
                                         "Name[de]=Betrachter\nIcon=viewer\nMimeType=image/png;image/tiff;text/plain;\n");
  root_.WriteFile("apps/editor.desktop", "[Desktop Entry]\nType=Application\nExec=/bin/true %F\nName=Editor\n");
  root_.WriteFile("apps/notes.txt", "x");
  testsupport::WriteIconPNG(root_.Join("data/icons/hicolor/16x16/apps/viewer.png"), 16, 0xFF0000);
  const FSSpec viewer = SpecOf(root_.Join("apps/viewer.desktop")), editor = SpecOf(root_.Join("apps/editor.desktop"));
  const FSSpec notes = SpecOf(root_.Join("apps/notes.txt"));
  EXPECT_EQ("Betrachter", ApplicationName(viewer));
  EXPECT_EQ("Editor", ApplicationName(editor));
  EXPECT_EQ("top.desktop", ApplicationName(prefApp_)) << "no name in the entry: its file name";
  Handle types = nullptr;
  // Two of the three MIME types become file types; text/plain adds none. The handle holds the
  // four-byte codes one after another in big-endian order, so the second is at offset 4.
  ASSERT_EQ(2, GetApplicationSupportFileTypeList(&viewer, &types));
  EXPECT_EQ(FourCC("PNGf"), be::Get32(*types));
  EXPECT_EQ(FourCC("TIFF"), be::Get32(*types + 4));
  DisposeHandle(types);
  // An application without document types gives 0 and a null handle, which also replaces the
  // disposed one still in types. A file that is no application gives -1.
  EXPECT_EQ(0, GetApplicationSupportFileTypeList(&editor, &types));
  EXPECT_EQ(nullptr, types);
  EXPECT_EQ(-1, GetApplicationSupportFileTypeList(&notes, &types));

  QSSETHeader record{};
  GetQSSETDefaultHeader(&record);
  ASSERT_EQ(1, PrefAddApplication(&record, &viewer));
  ASSERT_EQ(1, PrefAddApplication(&record, &editor));
  record.setFSSpec(qsset::kPrefDialogApp, viewer);
  // Static, so that the lambda below can set them without a capture.
  static UInt32 iconPixel = 0, topIconPixel = 0;
  TBUITestWhenIdle([] {
    Rect r{};
    TBGetDataBrowserItemRect(QuassetPrefDialog::RunningList(), kPrefFirstRow, &r);
    // WindowPixel takes the horizontal coordinate first, the other way round from Point.
    iconPixel = testsupport::WindowPixel(Window(), SInt16(r.left + 10), SInt16((r.top + r.bottom) / 2));
    // The application at the top shows its icon on its button.
    DialogItemType type = 0;
    Handle h = nullptr;
    Rect box{};
    GetDialogItem(GetDialogFromWindow(Window()), kPrefAppIcon, &type, &h, &box);
    topIconPixel = testsupport::WindowPixel(Window(), SInt16((box.left + box.right) / 2), SInt16((box.top + box.bottom) / 2));
    TBUITestSaveWindowPNG(Window(), "quasset_preferences_names.png");
    // Opens the chooser, so the steps queued next act on it until its Cancel; the last one then
    // closes the dialog itself. The pixels must be read before this click.
    ClickItem(kPrefAddApp);
  });
  TBUITestFileDialogGoTo(SpecOf(root_.Join("apps")));
  TBUITestWhenIdle([] { TBUITestSaveWindowPNG(FrontWindow(), "quasset_application_chooser_names.png"); });
  TBUITestFileDialogPress(kTBFileDialogCancel);
  TBUITestWhenIdle([] { ClickItem(kPrefCancel); });
  QuassetPrefDialog dialog(&record, nullptr);
  EXPECT_EQ(0xFF0000u, iconPixel);
  EXPECT_EQ(0xFF0000u, topIconPixel);
  // Nothing left in the queue shows that the chooser and the dialog both came up and took their
  // steps.
  EXPECT_EQ(0u, TBUITestPendingIdleActions());
}

// The application chooser lists only applications that open an export
// format; Add puts the chosen one at the end, Choose sets the one at the top.
TEST_F(PrefDialogWindow, TheChooserListsApplicationsForTheFormats) {
  // Only the viewer declares image types, so the editor has nothing that matches an export format.
  root_.WriteFile("apps/viewer.desktop", "[Desktop Entry]\nType=Application\nExec=/bin/true %F\nMimeType=image/png;image/tiff;\n");
  root_.WriteFile("apps/editor.desktop", "[Desktop Entry]\nType=Application\nExec=/bin/true %F\n");
  IEFM_ShowUI* formats = nullptr;
  ASSERT_EQ(0, InitIEFMSupport(&formats));
  const FSSpec apps = SpecOf(root_.Join("apps"));
  TBUITestWhenIdle([] { ClickItem(kPrefAddApp); });
  TBUITestFileDialogGoTo(apps);
  TBUITestFileDialogSelect("editor.desktop");  // not listed: nothing to choose
  // With nothing chosen the button leaves the chooser open, and the following steps go on in the
  // same one.
  TBUITestFileDialogPress(kTBFileDialogDefault);
  TBUITestWhenIdle([] { TBUITestSaveWindowPNG(FrontWindow(), "quasset_application_chooser.png"); });
  TBUITestFileDialogSelect("viewer.desktop");
  TBUITestFileDialogPress(kTBFileDialogDefault);
  TBUITestWhenIdle([] { ClickItem(kPrefChooseApp); });
  // It starts with the folder of the application at the top selected.
  TBUITestFileDialogOpen("apps");
  TBUITestFileDialogSelect("viewer.desktop");
  TBUITestFileDialogPress(kTBFileDialogDefault);
  TBUITestWhenIdle([] { ClickItem(kPrefOK); });
  QuassetPrefDialog dialog(&record_, formats);
  // The dialog has already finished by now, so the formats can be released; what follows only
  // reads its result.
  TermIEFMSupport(&formats);
  ASSERT_EQ(1, dialog.acceptChanges());
  const QSSETHeader edited = dialog.getQuassetHeader();
  // Five rows and the added one make six, with the viewer in row 5. Choose replaces the
  // application at the top and adds no row.
  EXPECT_EQ(6, PrefRowCount(edited));
  EXPECT_EQ("viewer.desktop", Row(edited, 5));
  EXPECT_EQ("viewer.desktop", SpecName(edited.fsspec(qsset::kPrefDialogApp)));
  EXPECT_EQ(0u, TBUITestPendingIdleActions());
}

}  // namespace
}  // namespace hosttest
