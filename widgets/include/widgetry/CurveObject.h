// SPDX-License-Identifier: GPL-3.0-or-later
// CurveObject: the tone-curve editor. One transfer curve of a lookup table
// of 8 to 16 bits is shown in a 192 x 192 plot (an item rectangle of
// 196 x 196 with a grey frame) and shaped with handles, a gamma handle, a
// zoom tool and a hand tool. The screens derive from it (or from
// CurveObjectAnchored, whose end handles stay put) and implement the six
// hooks; the control itself broadcasts nothing.
//
// Coordinates: window pixels; plot column/row (0..191 from the bottom-left
// plot origin); display coordinates (the range laid out at the current zoom
// level, 0..display extent); LUT coordinates; and handle units (LUT
// coordinates shifted up to 16 bits). Handles travel to and from the screens
// as arrays of up to 32 UPOINT records, ended by {0, 0} when shorter.
//
// Zoom levels 0..maximum shift double the view; one level more shows one
// LUT entry per display unit. The zoom value is the percentage for the
// screen, kept as an unsigned 16-bit number (34133 for the 16-bit one-to-one
// view).
#pragma once

#include <widgetry/CustomControl.h>

#include <pixelmill/CurveTables.h>
#include <toolbox/QDOffscreen.h>

// One handle, allocated with NewPtr. Input and output in handle units; -1
// and -1 mark a handle being dragged out of the curve.
struct handleNodeTy {
  handleNodeTy* previous;
  SInt32 input;
  SInt32 output;
  handleNodeTy* next;
};

// What a click in the plot lies on.
enum handle_ty : short {
  kHandleLeftEnd = 0,
  kHandleMiddle = 1,
  kHandleRightEnd = 2,
  kHandleNone = 3,  // no handle within reach of the column: one may be added
  kHandleMissed = 4,  // near a handle's column but not on it: nothing happens
};

// Column drawing state of the curve.
enum state_ty : short {
  kCurveInside = 0,
  kCurveInsideLine = 1,
  kCurveStart = 2,
  kCurveAlongEdge = 3,
  kCurveReachedEdge = 4,
  kCurveHidden = 5,
};

class CurveObject : public KVSACustomControl {
 public:
  static constexpr short kPlotSpan = 191;
  static constexpr int kMaxHandles = 32;

  explicit CurveObject(short bitDepth);
  CurveObject(CGrafPtr port, Rect* itemRect, short bitDepth);
  ~CurveObject() override;

  void SetControlHandle(ControlRef control) override;
  void Draw(short part) override;
  ControlPartCode Tracking(Point where) override;
  void Idle() override;
  int SetTheCursor(EventRecord* event) override;

  virtual void doNormalCurve(Point where);
  virtual void draw_one_handle(short x, short y, short on);
  virtual short handlesFromArray(UPOINT* array);
  virtual handle_ty touch_which_handle(Point where, Point* handle, long* left, long* right);
  virtual int updateCurvesegement(handle_ty type, Point handle, Point where, long left, long right,
                                  handleNodeTy* node);
  virtual int Init(CGrafPtr port, const Rect* itemRect, short bitDepth);
  virtual void Term();
  virtual void HandlesChanged() = 0;
  virtual void GammaChanged() = 0;
  virtual void ZoomLevelChanged() = 0;
  virtual void HandleNewCurvePoint() = 0;
  virtual void HandleNewInputLimits() = 0;
  virtual void HandleNewOutputLimits() = 0;
  virtual int doEvent(EventRecord* event);
  virtual int setCurveMethod(short method);
  virtual short getCurveMethod() { return curveMethod_; }
  virtual int setItemRect(Rect* r);
  virtual int getItemRect(Rect* r);
  virtual int setCurveHandles(UPOINT* array);
  virtual int getCurveHandles(UPOINT* array);
  virtual int setGammaValue(short gamma);
  virtual short getGammaValue() { return gamma_; }
  virtual int getCurveCoordinates(Point* where, UPOINT* point);
  virtual int setCurrentTool(short tool);
  virtual short getCurrentTool() { return currentTool_; }
  virtual int setZoomValue(unsigned short zoom);
  virtual unsigned short getZoomValue() { return zoomValue_; }
  virtual int setCurveColor(RGBColor* c) { return Put(curveColor_, c); }
  virtual int getCurveColor(RGBColor* c) { return Take(curveColor_, c); }
  virtual int setCurveEraseColor(RGBColor* c) { return Put(eraseColor_, c); }
  virtual int getCurveEraseColor(RGBColor* c) { return Take(eraseColor_, c); }
  virtual int setCurveGrayColor(RGBColor* c) { return Put(grayColor_, c); }
  virtual int getCurveGrayColor(RGBColor* c) { return Take(grayColor_, c); }
  virtual int getInputTicks(unsigned short* lo, unsigned short* hi);
  virtual int setInputTicks(unsigned short lo, unsigned short hi);
  virtual int getOutputTicks(unsigned short* lo, unsigned short* hi);
  virtual int setOutputTicks(unsigned short lo, unsigned short hi);

  // Redraws the plot and copies it to the window: 1, or 0 for no method.
  int refreshCurve();
  // Every handle not being dragged out, at most 32, ended by {0, 0} when
  // fewer.
  void handlesToArray(UPOINT* array);
  // The two handles of the identity: 2, or 0 when memory ran out.
  short getDefaultHandles();
  static handleNodeTy* get_handle_node(long input, long output);
  // After the screen moved the item rectangle (setItemRect).
  void calibrateOffscreenRect();

  static unsigned short hndlC2LutC(short bitDepth, unsigned short h);
  static unsigned short LutC2HndlC(short bitDepth, unsigned short v);
  unsigned short LutC2DispC(unsigned short v) const;
  unsigned short dispC2LutC(unsigned short d) const;
  unsigned short dispC2PrintLutC(unsigned short d) const;
  unsigned short dispWidth2LutC() const;
  Point scrnC2DispC(Point p) const;
  Point dispC2ScrnC(UPOINT u) const;
  void updateInputTick(short lo, short hi);
  void updateOutputTick(short lo, short hi);
  // The midtone column of a gamma (x 100) and the gamma of a column.
  static short computeMidtoneLoc(short left, short right, short gamma);
  static short computeGamma(short left, short right, short x);

  // Zoom and pan, started by the zoom and hand tools.
  void zoom_in_curve(Point where);
  void zoom_out_curve(Point where);
  void view_100();
  void do_pane();
  void updateZoomLevel();
  static short get_length(Point a, Point b);
  // A display coordinate one level further in: doubled, or 4/3 (step -1).
  static unsigned long get_new(short step, unsigned long v);
  // Doubling levels of this table: bit depth - 8.
  short getMaxShift() const;
  // The magnification of a dragged rectangle of `length`: the number of
  // doublings, -1 for the 4/3 step, 0 for none.
  short get_shift(short length) const;
  // The rubber band's centre column (kept for the zoom).
  short get_right_left_x(Point a, Point b);
  // Grid lines rescaled for a view one or more levels in or out, staying on
  // the same LUT values.
  void zoom_in_reference(short step);
  void zoom_in_reference_twice();
  void zoom_in_reference_4_3();
  void zoom_in_reference_select(short shift);
  void zoom_out_reference(short step);
  void zoom_out_reference_twice();
  void zoom_out_reference_4_3();

  // Readout of the curve point under the mouse.
  void update_mouse_loc(Point where);
  void gammaHandleMoveRoutine(Point where);
  static bool IsPressed(unsigned short keyCode);

  // The view, for the screens and tests.
  short getZoomLevel() const { return zoomLevel_; }
  unsigned short getDisplayExtent() const { return extent_; }
  unsigned short getInputOffset() const { return inOffset_; }
  unsigned short getOutputOffset() const { return outOffset_; }
  const unsigned short* getReferenceLines() const { return refLines_; }
  // The curve height of a plot column in plot rows (0..191).
  SInt32 getCurveColumn(short column) const { return columns_[column]; }
  short getHandleCount() const { return handleCount_; }
  short getCurrentInput() const { return currentInput_; }
  short getCurrentOutput() const { return currentOutput_; }
  GWorldPtr getOffScreen() const { return world_; }

 protected:
  // The cursors of the pointer modes (resource IDs).
  static constexpr short kCursorHand = 130, kCursorPan = 134, kCursorZoomIn = 135, kCursorZoomOut = 136,
                         kCursorZoomLimit = 137, kCursorEdit = 141, kCursorZoomCommand = 165,
                         kCursorRubberBand = 555;

  short plotX() const { return plotX_; }
  short plotY() const { return plotY_; }
  // Plot column of a handle at the current view.
  long HandleColumn(const handleNodeTy* node) const;
  // Window row of a handle at the current view.
  long HandleRow(const handleNodeTy* node) const;
  // The curve at the plot column of a click (hit test, slot 23 of both classes).
  handle_ty HitCurve(Point where, Point* handle, long* left, long* right);
  void DrawHandleSquare(short x, short y, short on);
  // The plot drawn into the erased off-screen world (its port current):
  // grid, curve and handle marks. Controls that show more than the one
  // curve draw it all here.
  virtual void drawPlot();
  // The pieces of a plot, drawn into the current port.
  void computeColumns();
  void drawCurve(const RGBColor& color);
  void drawRef(const RGBColor& color);
  void drawHandles(short on);
  void drawOnScreen();
  const Rect& offscreenRect() const { return offRect_; }
  short bitDepth() const { return bitDepth_; }
  handleNodeTy* firstHandle() const { return head_; }
  handleNodeTy* get_moving_handle(Point handle);
  void delete_handle(handleNodeTy* node);
  void MouseInWindow(Point* p);

 private:
  template <class T>
  static int Put(T& field, const T* value) {
    if (!value) return 0;
    field = *value;
    return 1;
  }
  template <class T>
  static int Take(const T& field, T* value) {
    if (!value) return 0;
    *value = field;
    return 1;
  }
  void Reset();
  void FreeHandles();
  bool OneToOne() const { return zoomLevel_ > maxShift_; }
  short Shift() const { return short(maxShift_ - zoomLevel_ + 2); }
  bool IsIdentity() const;
  short get_handle_order(unsigned short d) const;
  // The column where the curve crosses the plot's edge between column i0
  // (value p) and the next (value c); -1 when it does not.
  static short get_h_cross(short i0, SInt32 p, SInt32 c);
  void drawSquare();
  void changeGammaCurve(short gamma, unsigned char copy);
  void initReferenceLine();
  // The curve columns of the identity at input offset 0 (column i = i).
  void adjust_line();
  // Removes the curve, grid and handles before a view change, then redraws
  // them for the new view (the grid rescaled by `rescale`, when given); the
  // limits are reported in between with the caller's world current.
  void BeginViewChange(CGrafPtr* port, GDHandle* device);
  void EndViewChange(CGrafPtr port, GDHandle device, void (CurveObject::*rescale)(short), short by);
  void ReportLimits();
  void center_zoom_in(Point where, short step);
  void do_zoom_in(Point where, short step, CGrafPtr port, GDHandle device);
  void do_zoom_out(Point where, short step, CGrafPtr port, GDHandle device);
  void zoom_in_basic_var(short row, short shift);
  void do_select(short row, short shift, CGrafPtr port, GDHandle device);
  void select_curve(Point a, Point b, short length);
  bool doscale_get_newpoint(Point start, Point* end);
  void doscale_draw_select(Point a, Point b, const RGBColor& color);
  void horizontal_move(Point last, Point now);
  void vertical_move(Point last, Point now);
  void setMyCursor(short id);
  void releaseCursor();
  void ShowRemembered();
  void addNewHandle(Point where);
  handleNodeTy* FirstAtColumn(long column) const;
  void new_middle_handle(Point* m, long left, long right, bool* removed) const;
  void new_left_handle(Point* m, handleNodeTy* node) const;
  void new_right_handle(Point* m, handleNodeTy* node) const;
  int doGamma(Point mouse);

  long pointerMode_ = 0;
  handleNodeTy* head_ = nullptr;
  handleNodeTy* leftEnd_ = nullptr;
  handleNodeTy* rightEnd_ = nullptr;
  short zoomLevel_ = 0;
  short maxShift_ = 0;
  short bitDepth_;
  short rbCenter_ = 0;
  short plotX_ = 0;
  short plotY_ = 0;
  short span_ = 0;
  unsigned short inOffset_ = 0;
  unsigned short inEnd_ = 0;
  unsigned short extent_ = 0;
  unsigned short outOffset_ = 0;
  unsigned short refLines_[7] = {};
  SInt32 columns_[192] = {};
  SInt32 lutSize_ = 0;
  GWorldPtr world_ = nullptr;
  Rect offRect_ = {};
  CTabHandle ctab_ = nullptr;
  short curveMethod_ = -1;
  short handleCount_ = 0;
  short currentTool_ = 0;
  short gamma_ = 0;
  RGBColor curveColor_ = {0, 0, 0};
  RGBColor eraseColor_ = {0xFFFF, 0xFFFF, 0xFFFF};
  RGBColor grayColor_ = {0xC000, 0xC000, 0xC000};
  unsigned short inTicks_[2] = {};
  unsigned short outTicks_[2] = {};
  short currentInput_ = 0;
  short currentOutput_ = 0;
  unsigned short zoomValue_ = 0;
  CursHandle cursor_ = nullptr;
  EventRecord lastDown_ = {};
  CGrafPtr port_ = nullptr;
  Rect itemRect_ = {};
};

// The end handles stay where the handle array put them: they are neither
// drawn nor grabbed.
class CurveObjectAnchored : public CurveObject {
 public:
  using CurveObject::CurveObject;
  void draw_one_handle(short x, short y, short on) override;
  handle_ty touch_which_handle(Point where, Point* handle, long* left, long* right) override;
};
