// SPDX-License-Identifier: GPL-3.0-or-later
// QColorCastPane: the a/b plane of Lab at one lightness, computed through
// a Lab converter the owner keeps alive, with a small round mark for the
// chosen colour cast (right is +a, up is +b; a and b -128..127, lightness
// 0..255). User changes call HandleABChange, whose default derives the
// lightness from the mark's height. Draw only copies the off-screen image;
// the operations below keep it up to date. The plane is recomputed only
// when the lightness changes: moving the mark restores the 7 x 7 pixels
// saved from under it.
#pragma once

#include <widgetry/CustomControl.h>
#include <widgetry/LabConverter.h>

#include <toolbox/QDOffscreen.h>

class QColorCastPane : public KVSACustomControl {
 public:
  QColorCastPane();
  QColorCastPane(ControlRef control, short item, QLabConverter* converter);
  ~QColorCastPane() override;

  void Draw(short part) override;
  ControlPartCode HitTest(Point where) override { return KVSACustomControl::HitTest(where); }
  ControlPartCode Tracking(Point where) override;
  int SetTheCursor(EventRecord* event) override;

  virtual void DrawColorCastToOff();
  virtual void DrawMarkToOff(Point point);
  virtual void OffToOnScreen();
  virtual void RestoreMarkAreaToOff();
  virtual void HandleABChange();
  virtual int Init(short lightness, short a, short b);
  virtual int Init(ControlRef control, short item, QLabConverter* converter, short lightness, short a, short b);
  virtual void Term();
  virtual int ColorCastPaneMoved();

  // 0 for a or b outside -128..127 (nothing changes).
  int SetCurrentAB(short a, short b, bool redraw);
  int GetCurrentAB(short* a, short* b);
  // 0 outside 0..255; 1 without work when unchanged.
  int SetL(short lightness, bool redraw);
  short GetL() const { return lightness_; }
  int Pt2AB(Point point, Point centre, short* a, short* b) const;
  int AB2Pt(short a, short b, Point* out, Point centre) const;
  Point Mark() const { return mark_; }
  Point Center() const { return center_; }
  GWorldPtr OffScreen() const { return offScreen_; }

 private:
  void ReadBounds();
  int PrepareOffScreenStuffs();
  void DisposeOffScreenStuffs();
  int SetupLabBuffer();
  int ChangeLinLabBuffer(short lightness);
  void SaveCurrentMarkArea(Point point);
  void CopyBetween(GWorldPtr from, GWorldPtr to, const Rect& source, const Rect& dest);

  Point center_{0, 0};
  Point mark_{0, 0};
  Rect bounds_{0, 0, 0, 0};
  short lightness_ = 128;
  IMAGEBUF labBuffer_{};
  Rect markArea_{0, 0, 0, 0};
  QLabConverter* converter_ = nullptr;
  GWorldPtr offScreen_ = nullptr;
  GWorldPtr markSave_ = nullptr;
};
