// SPDX-License-Identifier: GPL-3.0-or-later
// The curve control of the film-table editor: the tone-curve editor showing
// the four curves of a film table at once (red, green, blue and their
// point-by-point mean, the master). One of them is active, drawn in its own
// colour with its handle marks over the others in grey; with no active
// channel all four are drawn in their own colours. The edit tool only drags
// the middle handles of the active curve: every step bends the working film
// table itself, and a step that breaks any list's rules is taken back.
#pragma once

#include <glimmerset/FilmTableRecords.h>

#include <widgetry/CurveObject.h>

// The record sent with the set-up command (qcmd_SetValue).
struct FTCurveSetup {
  SInt16 method;  // curve method
  SInt16 tool;    // 1 edit, 2 pan, 3 zoom
  SInt16 gamma;   // 0: unchanged
  UPOINT* points;  // the handles; null: unchanged
  RGBColor color;
};

class FilmTable_CurveObject : public CurveObject {
 public:
  // Tables of `bits` bits; depths above 16 are refused by Init.
  explicit FilmTable_CurveObject(short bits);

  int Init(CGrafPtr port, const Rect* itemRect, short bitDepth) override;
  // Drags only a middle handle of the active curve.
  void doNormalCurve(Point where) override;

  // Binds the record (it stays the caller's) and draws its curves.
  void SetupCurveData(FTB_CurveData* data);
  FTB_CurveData* CurveData() const { return data_; }
  // 0 to 3 becomes the record's channel and the curves are redrawn; -1 for
  // any other channel (nothing changes).
  short SetCurrentChannel(short channel);
  // Draws the record's four curves for its channel into the off-screen
  // world and shows them; the handles are then the list drawn last.
  void DrawAllChannelCurve();

  void SetOldRGBPoint(const UPOINT* master, const UPOINT* red, const UPOINT* green, const UPOINT* blue);
  void GetOldRGBPoint(UPOINT* master, UPOINT* red, UPOINT* green, UPOINT* blue) const;

  // Colours: active (own) and inactive, master, red, green, blue.
  void SetChannelColors(const RGBColor active[4], const RGBColor inactive[4]);

 protected:
  void drawPlot() override;

 private:
  FTB_CurveData* data_ = nullptr;
  UPOINT saved_[4][kMaxCurvePoints] = {};
  RGBColor active_[4] = {};
  RGBColor inactive_[4] = {};
};

// The control as the film-table curve screen uses it: obeys the screen's
// tool and set-up messages and reports changed handles (qmsg_CurveSetValue
// with the handles, then 20021), zoom levels and tick pairs.
class QFT_CurveScreenCurveControl : public FilmTable_CurveObject {
 public:
  explicit QFT_CurveScreenCurveControl(short bits);

  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;
  int updateCurvesegement(handle_ty type, Point handle, Point where, long left, long right,
                          handleNodeTy* node) override;
  void HandlesChanged() override;
  void GammaChanged() override;
  void ZoomLevelChanged() override;
  void HandleNewCurvePoint() override {}
  void HandleNewInputLimits() override;
  void HandleNewOutputLimits() override;

 private:
  // A window point in handle units.
  UPOINT HandlePoint(Point where);
};

// The message by which the curve control tells the screen that the curves
// changed and may be saved.
constexpr long kFTSaveEnableMessage = 20021;
// The message by which it tells that a drag step was taken back (a
// SInt32 1) or that the point moves again (0).
constexpr long kFTPointHeldMessage = 20022;
constexpr long kFTSaveDisableCommand = 20020;
