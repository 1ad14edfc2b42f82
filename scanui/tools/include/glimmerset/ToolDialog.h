// SPDX-License-Identifier: GPL-3.0-or-later
// The tool dialog: one tool's settings of the current scan job edited on a
// screen, with a before and an after thumbnail of the job's area of the
// preview. The settings window opens it with AIEInit over the current job;
// while it is open the window manager hands it every event first
// (AIEProcessEvent) and ends it with AIETerm when the answer has bit 0x2.
// Edits go straight into the job's settings block; OK keeps them, Cancel
// copies the backup job (taken when the dialog opened) back.
//
// Screens plug in by class (AICRegisterScreenClass): for a screen number and
// the image types it serves, the screen object, its data record's size and
// its two conversions to and from the settings blocks. The dialog decides
// which screens a tool mode and an image type may have at all.
//
// Thumbnails: the job's area of the preview image is scaled once per screen
// into the dialog's source buffer; every redraw runs the screen's second
// stage (a module table of the dialog's scenario file) from there into the
// display buffer the after-thumbnail shows. Main thread only.
#pragma once

#include <glimmerset/ScreenBase.h>
#include <glimmerset/ToolScreenClass.h>

#include <servicore/BufferManager.h>
#include <servicore/ModuleTable.h>

#include <widgetry/LabConverter.h>
#include <widgetry/Thumbnail.h>

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LongRectType.h>

#include <toolbox/Dialogs.h>
#include <toolbox/Events.h>
#include <toolbox/Listeners.h>

#include <utility>

struct UISB;
struct UIPB;
class SSEQ;
class AICMainDlg;

// ---- Screens ------------------------------------------------------------------------------

// Adds the class, or replaces the one registered for the same screen and
// image types. Null `make` removes it.
void AICRegisterScreenClass(const AICScreenClass& screenClass);
void AICClearScreenClasses();
// Registers every screen the framework has (called when its windows are set
// up).
void AICRegisterBuiltinScreens();
// The message by which screen `screen` says that its record changed (the
// first of its block); 0 for no screen.
long AICRecordMessage(SInt16 screen);

// ---- Thumbnails ----------------------------------------------------------------------------

// The dialog's thumbnail control: draws through its base between a pre-draw
// and a post-draw message; track and idle steps over the image report the
// image point.
class AICThumbnail : public ThumbnailCustomControl {
 public:
  AICThumbnail(long preDraw, long postDraw, long track, long idle);
  void ListenToMessage(long, void*) override {}
  // qcmd_DrawSelf draws without the messages; qcmd_ItemMoved fits the
  // thumbnail into its moved rectangle.
  void ListenToCommand(long command, void* param) override;
  void Draw(short part) override;
  ControlPartCode Tracking(Point where) override;
  void Idle() override;

 private:
  long mPreDrawMsg, mPostDrawMsg, mTrackMsg, mIdleMsg;
};

// ---- Histograms ----------------------------------------------------------------------------

Handle NewHistogram256Storage(SInt16 channels);
// Channel k (1-4) at byte (k - 1) x 1024; 1 when some address was stored.
SInt16 LockHistogram256Storage(Handle storage, SInt16 channels, UInt32** c1, UInt32** c2, UInt32** c3, UInt32** c4);
void UnlockHistogram256Storage(Handle storage);
void DisposeHistogram256Storage(Handle storage);

struct HistoSetupStruct {
  UISB* settings;
  UIPB* params;
  Handle storage;
  UInt16* levelTables[4];
  SInt32 tableSize;
  SInt16 channels;
};
using AICHistogramCallback = SInt16 (*)(HistoSetupStruct* setup, const LONGRECT* whole, const LONGRECT* strip,
                                        IMAGEBUF* stripImage);
SInt16 GetThresholdHistogramData(HistoSetupStruct*, const LONGRECT*, const LONGRECT*, IMAGEBUF*);
SInt16 GetDRangeHistogramData(HistoSetupStruct*, const LONGRECT*, const LONGRECT*, IMAGEBUF*);
SInt16 GetWBPointsHistogramData(HistoSetupStruct*, const LONGRECT*, const LONGRECT*, IMAGEBUF*);
// Level -> display value (0-255) of the density scale dmax..dmin for each
// table the setup asks for (three colour tables or one grey), every table
// of 2^depth entries, rising. 1 when some table was built.
SInt16 GenerateDRangeHistoTables(UInt16 dmax, UInt16 dmin, SInt16 depth, HistoSetupStruct* setup);
// The same tables, of 256 entries, for a preview in bytes of equal density
// steps (a negative from a scanner deeper than a byte): a byte's density is
// that of the 16-bit level it stands for.
SInt16 GenerateDensityStepHistoTables(UInt16 dmax, UInt16 dmin, HistoSetupStruct* setup);

// ---- Filter plug-in bridge ---------------------------------------------------------------

// The host procedure of a filter's dialog run from the tool dialog: only
// the parameters selector hands over the filter's parameter handle (data
// points to its ID), copied into the job's when both have one size.
void aicFilterHostProcCallback(SInt16 selector, SInt32* data);
void aicFilterProcessEventCallback(void* event);
SInt16 aicFilterDisplayPixelsProcCallback(const void* pixelMap, const VRect* rect, SInt32 row, SInt32 column,
                                          void* platformData);

// The level the scanner's answer to the DMin probe (exposure 400000)
// stands for at the preview depth; 0, no answer, when the engine left the
// probe unchanged or its answer would divide by zero.
UInt16 DMinProbeLevel(UInt32 answer, SInt16 previewDepth);
// The filter module's resolutions on a thumbnail: the preview's scaled to
// the thumbnail, and the output resolution over the frame; each 0 (none)
// where a width it divides by is 0.
std::pair<UInt16, UInt16> ThumbnailFilterResolutions(UInt32 previewResolution, SInt32 thumbnailWidth,
                                                     SInt32 previewWidth, UInt32 outputResolution,
                                                     SInt32 outputWidth, SInt32 frameWidth);

// ---- The dialog ------------------------------------------------------------------------------

// Result word of ProcessEvent.
enum : SInt16 { kAICHandled = 1, kAICClosed = 2, kAICClosedOK = 4 };
// The picker filter's answer to a click it measured.
constexpr SInt16 kAICDropperPicked = -99;

enum : SInt16 { kAICDialogID = 16500, kAICNoScenarioErr = -517 };

class AICMainDlg : public LListener {
 public:
  explicit AICMainDlg(SInt16 dialogID = kAICDialogID);
  ~AICMainDlg() override;

  void ListenToMessage(long message, void* param) override;
  virtual void SendCommand(short item, long command, void* param);
  virtual void BroadcastItemMessage(short item, long message, void* param);
  virtual void BroadcastControlMessage(ControlRef control, long message, void* param);
  // 1 open; 0 failed quietly; a negative code after its alert.
  virtual SInt16 Init(SInt16 toolIndex, UIPB* uipb, long previewBufferRef, void (*eventProc)(EventRecord*));
  virtual void Term();
  virtual DialogRef GetDialogPtr() const { return mDialog; }
  virtual Handle GetUisbH() const { return mUISB; }
  virtual void Show();
  virtual void Hide();
  virtual void Idle(EventRecord* event);
  virtual SInt16 ProcessEvent(DialogRef dialog, EventRecord* event);
  virtual void ListenToCommand(long, void*) {}

  void SendCommandToScreen(long command, void* param);

  // ---- Screens and their numbers (pure maps of the mode and the job's image type) ----
  SInt16 InitScreen(SInt16 screen);
  SInt16 TermScreen();
  SInt16 AdjustScreenForImageType(SInt16 mode, SInt16 screen) const;
  SInt16 SWScreenNumberToAICScreenNumber(SInt16 mode, SInt16 toolIndex) const;
  SInt16 AICScreenNumberToSWScreenNumber(SInt16 mode, SInt16 screen) const;
  SInt16 ScreenNumberToScreenMenu(SInt16 mode, SInt16 screen) const;
  SInt16 ScreenMenuToScreenNumber(SInt16 mode, SInt16 item, long* message) const;
  SInt16 MessageToScreenNumber(long message) const;
  SInt16 ScreenNumberToItemNumber(SInt16 mode, SInt16 screen) const;
  UInt32 ScreenNumberToUISBFLag(SInt16 mode, SInt16 screen) const;
  SInt16 ScreenNumberToSCSQScreenNumber(SInt16 mode, SInt16 screen) const;
  SInt16 getCustomSettingNameFromJob(StringPtr name) const;

  // ---- Settings menu (item 21) ----
  void SetupSettingsMenu();
  void SetSettingsMenuToCustom();
  void SetSettingsMenuToAutomatic();
  void SetSettingsMenuCustomState(Boolean enable);

  // ---- Thumbnails ----
  SInt16 InitSequences();
  void UpdateThumbnail(SInt16 drawAfter, SInt16 notify);
  void PostUpdateThumbnail(SInt16 redraw, UInt32 flags);
  void SetAICModuleDisableRequestFlags(UInt32 flags);
  Boolean IsOKToDrawIndexedColor() const;
  SInt16 PreThumbnailDraw(short item);
  SInt16 PostThumbnailDraw(short item);
  void ShowHideThumbnails(SInt16 oldHidden, SInt16 newHidden, SInt16 distance, short firstItem, short lastItem);
  SInt16 OpenAICScenarioResources();
  void CloseAICSceanrioResources();

  // ---- Histograms, picker, density range ----
  SInt16 SetUpAICHistogramSeq();
  // A picker switched on or off. While one is on, the information and tag
  // windows read their values at the current screen (the dropper's screen
  // number), and the number they read at before is given back after.
  SInt16 SetAICDropperItem(long item);
  long GetAICDropperItem() const { return mDropperItem; }
  SInt16 SetAICDropperScreen(SInt16 screen);
  void SaveDropperScreen();
  void RestroreDropperScreen();
  SInt16 SetupAICDropperCursor();
  // Null events and clicks over the preview's image or a thumbnail's: the
  // picker's cursor and the colour meter, and the measurement of a click
  // while a picker is on. 0 not handled, 1 handled, kAICDropperPicked when
  // a measurement is ready for HandleDropperClick.
  SInt16 AICDropperEventFilter(EventRecord* event);
  SInt16 HandleDropperClick(EventRecord* event);
  SInt16 DoAutoDynamicRange();
  SInt16 GetDMinRanges(UInt16 out[4]) const;
  static UInt16 GetMaximumDMax(const UISB* job, const UIPB* params);
  static UInt16 GetMinimumDMin(const UISB*, const UIPB*) { return 500; }
  SInt16 DoFilterSelection(SInt16 filterIndex);
  static void FilterSetAICObject(AICMainDlg* dialog);
  static void FilterSetupAICCallbacks();
  static void FilterUnsetupAICCallbacks();

  // What screens read of the dialog.
  UISB* Job() const;
  UIPB* Params() const { return mUIPB; }
  SInt16 ToolMode() const;
  SInt16 ImageType() const;
  SInt16 ScreenNumber() const { return mScreenNumber; }
  QScreenBase* Screen() const { return mScreen; }
  Handle HistogramStorage() const { return mHistogramStorage; }
  SInt16 PreviewDepth() const { return mPreviewDepth; }
  QLabConverter* LabConverter();
  const LONGRECT& JobFrame() const { return mJobFrame; }
  const Rect& AfterThumbRect() const { return mAfterThumbRect; }
  UInt32 ToolFlag() const { return mToolFlag; }
  SInt16 SettingsMenuValue() const { return mSettingsMenuValue; }

  // The dropper reading a screen receives with qcmd_SetDropperValue.
  using DropperReading = AICDropperReading;
  struct Pick {
    SInt16 channels, depth;
    UInt16 values[4];
    SInt16 format;
  };
  void SetPicks(const Pick& density, const Pick& level) { mDensityPick = density; mLevelPick = level; }

 private:
  QMsgBase* ItemObject(short item) const;
  ControlRef ItemControl(short item) const;
  SInt16 SetupControlObj(short item, QMsgBase* object);
  SInt16 SetupAICThumbnail(short item, AICThumbnail* thumbnail, Rect* imageRect);
  void StoreWindowLoc();
  void OKOrCancel(bool ok);
  void Edit(void* record);
  void Reload();
  SInt16 ToolIndex() const;
  const AICScreenClass* ClassFor(SInt16 screen) const;
  Handle NewScreenData(SInt16 screen);
  SInt16 SetUpScreenData(SInt16 screen, Handle record);
  void DisposeScreenData(Handle record);
  void SwitchScreens(long message);
  void PreviewCheckBox(SInt32 on);
  void Restore();
  void ResetToDefaults();
  // The reset dialog over the job (Option-Reset): the groups the user
  // chooses are reset, and remembered for the tool set in use.
  void ResetWithChoice();
  // What both resets do after the job's groups went back to their defaults.
  void AfterReset(SInt32 flags);
  void SettingsMenuPick();
  void SetScreenIconsForModeAndImageType();
  void PutTitleOnScreen();
  // Bits 0 the source stage, 1 the first, 2 the histogram, 3 the second;
  // each only while the one before succeeded.
  SInt16 SetUpAICSSeqences(SInt16 stages);
  SInt16 SetUpAICOriginal();
  SInt16 SetUpAICPositive();
  SInt16 SetUpAICFirstStage();
  SInt16 SetUpAICSecondStage();
  // The module table of a thumbnail stage from the scenario file: the
  // screen's for the job (the first and second stages), or any by its id's
  // parts.
  ModuleTableHdl LoadStageTable(SInt16 action) const;
  ModuleTableHdl LoadScenarioTable(SInt16 space, SInt16 imageType, SInt16 code, SInt16 action) const;
  bool PreviewHoldsImage() const;
  bool DropperPointUnderMouse(const EventRecord& event, LPoint* point) const;
  // True when the preview check box is on; otherwise the alert errorNumber.
  bool CheckForPreviewChecked(SInt16 errorNumber);
  void WaitForPreviewUpdate(bool askBus) const;

  SInt16 mDialogID;
  DialogRef mDialog = nullptr;
  SInt16 mScreenNumber = 0;
  QScreenBase* mScreen = nullptr;
  Handle mScreenData = nullptr;
  SInt16 mScreenAnchorItem = 28;
  SInt16 mBaseItemCount = 0;
  SInt16 mSettingsMenuValue = 0;
  SInt16 mSettingsMenuCustomItem = 0;
  SInt16 mResetTitleID = 16514;
  SInt16 mThumbnailBlockHeight = 0;
  UInt32 mToolFlag = 0;
  Handle mUISB = nullptr;
  Handle mSavedUISB = nullptr;
  UIPB* mUIPB = nullptr;
  UInt16 mSavedSelColorWord = 0;
  SInt16 mSavedPreviewFlag = -1;
  SInt16 mScenarioResFile = 0;
  ModuleTableHdl mBufferTable = nullptr;
  long mPreviewBufferRef = 0;
  BufferListRef mBufferRef = nullptr;
  SSEQ* mSequence = nullptr;
  // Bit 0: draw the thumbnails without the indexed-colour module.
  UInt16 mIndexedRequest = 0;
  // Bit 0: the module is off in mSequence; bit 15: the redraw with it is due.
  UInt16 mIndexedState = 0;
  LONGRECT mJobFrame{};
  Rect mAfterThumbRect{};
  SInt16 mPreviewDepth = 8;
  Handle mHistogramStorage = nullptr;
  QLabConverter* mLabConverter = nullptr;
  long mDropperItem = 0;
  SInt16 mSavedDropperScreen = -99;
  CursHandle mDropperCursor = nullptr;
  SInt16 mDropperCursorID = 0;
  Pick mDensityPick{};
  Pick mLevelPick{};
  IMAGEBUF mAfterImage{};   // the after-thumbnail's pixels: the display buffer, described once
  IMAGEBUF mBeforeImage{};  // the before-thumbnail's: a copy kept from the backup job's run
  Handle mBeforePixels = nullptr;
};

// ---- Entry functions ---------------------------------------------------------------------------

extern AICMainDlg* gAICDlgObj;
// 1 with the dialog in *outDialog; 0 or Init's negative code, and a null
// dialog, otherwise.
SInt16 AIEInit(DialogRef* outDialog, SInt16 toolIndex, UIPB* uipb, long previewBufferRef,
               void (*eventProc)(EventRecord*));
SInt16 AIEProcessEvent(DialogRef dialog, EventRecord* event);
void AIETerm();
Handle SnatchHandle(DialogRef dialog, short item);
