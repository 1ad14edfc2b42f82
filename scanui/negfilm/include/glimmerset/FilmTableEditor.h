// SPDX-License-Identifier: GPL-3.0-or-later
// The film-table editor: a modeless dialog over the current job's film
// table. The job runs on the editor's working copy while it is open (its
// film-table-editor flag and film-table reference), so the preview follows
// every curve change. OK hands the save record to the negative scan
// settings window (which selects a table just saved), Cancel gives the job
// back its settings as they were when the editor opened, Reset reloads the
// stored curves. Opened by the negative scan settings window; while open,
// the window manager hands it every event first (FilmTableProcessEvent)
// and ends it with FilmTableTerm when the answer has bit kFTClosed.
#pragma once

#include <glimmerset/FilmTableRecords.h>
#include <glimmerset/FilmTableScreen.h>

#include <toolbox/Dialogs.h>
#include <toolbox/Events.h>
#include <toolbox/Listeners.h>

struct UIPB;
struct UISB;

constexpr SInt16 kFilmTableDialogID = 26100;
constexpr SInt16 kFilmTableScreen = 6;
// Result word of ProcessEvent.
enum : SInt16 { kFTHandled = 1, kFTClosed = 2, kFTClosedOK = 4 };

class FilmTableMainDlg : public LListener {
 public:
  explicit FilmTableMainDlg(SInt16 dialogID = kFilmTableDialogID);
  ~FilmTableMainDlg() override;
  FilmTableMainDlg(const FilmTableMainDlg&) = delete;
  FilmTableMainDlg& operator=(const FilmTableMainDlg&) = delete;

  void ListenToMessage(long message, void* param) override;
  virtual void SendCommand(short item, long command, void* param);
  virtual void BroadcastItemMessage(short item, long message, void* param);
  virtual void BroadcastControlMessage(ControlRef control, long message, void* param);
  // 1 open; 0 failed (after the alert of a negative code).
  virtual SInt16 Init(UIPB* parameters, void (*eventProc)(EventRecord*));
  virtual void Term();
  virtual DialogRef GetDialogPtr() const { return mDialog; }
  virtual Handle GetUisbH() const { return mUISB; }
  virtual void Show();
  virtual void Hide();
  virtual void Idle(EventRecord*) {}
  virtual SInt16 ProcessEvent(DialogRef dialog, EventRecord* event);
  virtual void ListenToCommand(long, void*) {}

  void SendCommandToScreen(long command, void* param);
  QFT_QCurveScreenRGB* Screen() const { return mScreen; }
  ST_FilmTableDlgSavePara& SaveRecord() { return mSave; }
  const FTB_CurveData* ScreenData() const;
  SInt16 PreviewDepth() const { return mPreviewDepth; }

 private:
  UISB* Job() const;
  SInt16 InitScreen(SInt16 screen);
  void TermScreen();
  // Loads a fresh working film table for the job into the record: 1, or 0
  // (beep) when the table cannot be loaded or corrected for exposure.
  SInt16 SetUpScreenData(FTB_CurveData* data);
  void ReleaseWorkingTable(FTB_CurveData* data);
  void UpdateThumbnail(SInt16 first, SInt16 post);
  void RefreshOnce();
  void WaitForPreview() const;
  void StoreWindowLoc();
  SInt16 SetupControlObj(short item, QMsgBase* object);
  ControlRef ItemControl(short item) const;
  SInt16 CloseWithOK();
  void OK();
  void Cancel();
  void Reset();
  void DetachFromJob();

  SInt16 mDialogID;
  DialogRef mDialog = nullptr;
  SInt16 mScreenNumber = kFilmTableScreen;
  QFT_QCurveScreenRGB* mScreen = nullptr;
  Handle mScreenData = nullptr;  // FTB_CurveData
  SInt16 mBaseItemCount = 0;
  Handle mUISB = nullptr;
  UIPB* mUIPB = nullptr;
  SInt16 mPreviewDepth = 8;
  void (*mEventProc)(EventRecord*) = nullptr;
  ST_FilmTableDlgSavePara mSave = {};
  // The job as it was when the editor opened, for Cancel: the editor's own
  // copy, not shared with any other dialog.
  Handle mSavedJob = nullptr;
};

extern FilmTableMainDlg* gFilmTableDlgObj;
// 1 with the dialog in *dialogOut; 0 and a null dialog otherwise.
SInt16 FilmTableInit(DialogRef* dialogOut, UIPB* parameters, void (*eventProc)(EventRecord*));
SInt16 FilmTableProcessEvent(DialogRef dialog, EventRecord* event);
void FilmTableTerm();
