// SPDX-License-Identifier: GPL-3.0-or-later
// QColorWheelControl: a colour wheel on which the user picks a range of
// colours as a wedge (an annular sector between two radii and two angles),
// with a from mark kept inside the wedge and a to mark anywhere on the
// wheel. The state travels as ColorWheelData in units independent of the
// control's size; every user change calls HandleDataChanged.
//
// Two angle conventions meet here: standard angles (counter-clockwise from
// 3 o'clock) in the data and for the wedge, platform angles (clockwise from
// 12 o'clock, as PtToAngle and FrameArc use) for mark positions. Both are
// kept in 0..359 by a true modulo, whatever the sign of what comes in.
#pragma once

#include <widgetry/CustomControl.h>

#include <toolbox/QDOffscreen.h>

struct ColorWheelData {
  UInt16 wedgeAngle;   // tenths of a degree: standard angle of the wedge's counter-clockwise edge
  UInt16 wedgeWidth;   // tenths of a degree
  UInt16 wedgeRadius;  // thousandths of the wheel radius: inner radius
  UInt16 wedgeDepth;   // thousandths of the wheel radius: outer minus inner radius
  UInt16 fromAngle;    // tenths of a degree, standard
  UInt16 fromRadius;   // thousandths of the wheel radius
  UInt16 toAngle;
  UInt16 toRadius;
};

enum QCW_SelMode : SInt32 { QCW_SelFrom = 1, QCW_SelTo = 2 };

class QColorWheelControl : public KVSACustomControl {
 public:
  enum TMarkShape { kMarkSquare = 1, kMarkCircle = 2 };
  // Resource IDs of the wheel picture and the cursors.
  enum : short {
    kWheelPictureID = 17241,
    kCursorWedge = 2000,
    kCursorMoveWedge = 2001,
    kCursorRadialEdge = 2002,
    kCursorFromMark = 2003,
    kCursorToMark = 2004,
    kCursorAngularEdge = 2007,
  };

  QColorWheelControl(ControlRef control, short item);
  ~QColorWheelControl() override;

  void Draw(short part) override;
  ControlPartCode HitTest(Point where) override { return KVSACustomControl::HitTest(where); }
  ControlPartCode Tracking(Point where) override;
  int SetTheCursor(EventRecord* event) override;

  // Called with null after each user change, and with the corrected record
  // when a set had to re-centre the wedge.
  virtual void HandleDataChanged(ColorWheelData* data) {}
  virtual int Init(const ColorWheelData* data);
  virtual void Term();
  virtual int GetColorWheelData(ColorWheelData* data);
  virtual int SetColorWheelData(const ColorWheelData* data, unsigned char recenter);
  virtual void SetSelectedMode(QCW_SelMode mode);
  virtual QCW_SelMode GetSelectedMode() { return selectedMode_; }
  virtual int ColorWheelMoved();

  // Geometry. Angles of points are platform angles in whole degrees.
  static short Apple2StandardAngle(short angle);
  static short Standard2AppleAngle(short angle) { return Apple2StandardAngle(angle); }
  static void Pt2AngleRadius(Point point, Point centre, short* angle, short* radius);
  static int AngleRadius2Pt(Point* out, Point centre, short angle, short radius);
  static bool IsAngleInsideRange(short angle, short start, short width);
  // angle: standard angle of the counter-clockwise edge, in degrees.
  bool IsPtInWedge(Point point, short angle, short width, short radius, short depth) const;
  bool IsMarkInWedge(Point point, short angle, short width, short radius, short depth) const;
  void GetMarkEdgePoint(Point* out, Point point) const;
  void CenterWedgeByPoint(Point point);
  // kind 1 radial, 2 angular, 3 both; 0 when the mark would leave the wedge.
  int MoveWedgeByPoints(Point from, Point to, Point mark, short kind);
  int ResizeWedgeRadius(Point from, Point to, Point mark, bool outer);
  int ResizeWedgeAngle(Point from, Point to, Point mark, bool startEdge);

  Point FromMark() const { return fromMark_; }
  Point ToMark() const { return toMark_; }
  Point Center() const { return center_; }
  short WedgeAngle() const { return wedgeAngle_; }
  short WedgeWidth() const { return wedgeWidth_; }
  unsigned short WedgeRadius() const { return wedgeRadius_; }
  unsigned short WedgeDepth() const { return wedgeDepth_; }
  unsigned short WheelRadius() const { return wheelRadius_; }
  GWorldPtr OffScreen() const { return offScreen_; }

 private:
  enum Zone { kNoZone, kDragTo, kPlaceTo, kDragFrom, kInnerEdge, kOuterEdge, kStartEdge, kEndEdge, kMoveWedge, kRecenter };
  bool InWedge(Point p) const { return IsPtInWedge(p, wedgeAngle_, wedgeWidth_, wedgeRadius_, wedgeDepth_); }
  bool InRadialBand(Point p, bool outer) const;
  bool InAngularBand(Point p, bool start) const;
  Zone ZoneOf(Point press, bool option);
  bool DragFromMark(Point prev, Point* cur);
  void ReadBounds();
  int PrepareOffScreenStuffs();
  void DisposeOffScreenStuffs();
  void DrawColorWheelToOff();
  void DrawWedgeToOff();
  void DrawMarkToOff(Point point, TMarkShape shape, bool selected);
  void OffToOnScreen();

  GWorldPtr offScreen_ = nullptr;
  Point toMark_ = {0, 0};
  Point fromMark_ = {0, 0};
  Point center_ = {0, 0};
  RgnHandle wheelRgn_ = nullptr;
  Rect bounds_ = {0, 0, 0, 0};
  short wedgeAngle_ = 105;
  short wedgeWidth_ = 30;
  unsigned short wedgeRadius_ = 50;
  unsigned short wedgeDepth_ = 20;
  unsigned short wheelRadius_ = 0;
  QCW_SelMode selectedMode_ = QCW_SelFrom;
};
