// SPDX-License-Identifier: GPL-3.0-or-later
// The small floating readout windows pinned to one pixel of the preview
// image: InfoWindowBase owns the window, its layout and number formats;
// T3_TagWindow adds the tag number, the readouts' values and the shadow,
// highlight and neutral droppers.
#pragma once

#include <toolbox/IconServices.h>
#include <toolbox/Icons.h>

#include <pixelmill/LPointType.h>

#include <servicore/WindowLayers.h>

#include <toolbox/Controls.h>
#include <toolbox/Events.h>
#include <toolbox/Windows.h>

// Declares a base class for a readout window and a derived tag window that changes parts of it by
// overriding virtual methods. The base holds the window references, the pixel, the values and the
// rectangles as protected members, so both classes work on one set of state. Drawing, number
// formatting, coordinate mapping, idle time and events are separate virtual steps, and the base
// versions of the last two answer 0. The tag window overrides the drawing, location, mapping, idle
// and event steps and adds its own controls, icons and indicator state.
struct UISB;
struct UIPB;

class InfoWindowBase {
 public:
  // A virtual call made while this constructor runs reaches the base version, even when a
  // T3_TagWindow is being built. Set-up that needs an override belongs in the derived constructor.
  InfoWindowBase(SInt16 windowResID, SInt16 rectBaseID, WindowRef owner, long coordRef, Point where,
                 const LPoint* pixel);
  // Virtual, so deleting a tag window through an InfoWindowBase pointer also runs the derived
  // destructor.
  virtual ~InfoWindowBase();
  // The object holds raw window and handle references; a copy would leave two objects referring to
  // the same ones.
  InfoWindowBase(const InfoWindowBase&) = delete;
  InfoWindowBase& operator=(const InfoWindowBase&) = delete;

  virtual void drawWindow();
  virtual void updateScreenLocation();
  virtual SInt16 getPixelLocation(LPoint* out) const;
  virtual SInt16 setPixelLocation(LPoint pixel);
  virtual void drawSeparator(SInt16 y);
  virtual void drawCursorLocation();
  virtual void printCursorLocation(unsigned char* text, long value, SInt16 which);
  virtual void drawInputValues();
  virtual void printInputValue(unsigned char* text, UInt16 value);
  virtual void printOutputValues(unsigned char* text, UInt16 before, UInt16 after, SInt16 channel, SInt16 depth);
  virtual void drawOutputValues();
  virtual void updateWindow();
  virtual void highlightWindow() {}
  virtual SInt16 handleIdle(Point*) { return 0; }
  virtual SInt16 handleEvent(EventRecord*) { return 0; }
  virtual void ownerWindowPtToImagePt(Point p, LPoint* out);
  virtual void imagePtToOwnerWindowPt(const LPoint* in, Point* out);
  virtual KVsaActivateProcPtr getActivateHandler();
  virtual OSErr getInfoWindow(WindowRef* window, SInt16 windowResID, WindowRef behind, KVsaActivateProcPtr handler);
  virtual Rect* setAveragingRect(Rect* rect, SInt16 h, SInt16 v, SInt16 size);
  void drawDataText(const Rect* rect, const unsigned char* text);

  // The member starts out null, so a caller must be ready for null here.
  WindowRef window() const { return mWindow; }
  Point windowPosition() const { return mWhere; }

 protected:
  Handle mUISB = nullptr;
  UIPB* mUIPB = nullptr;
  RGBColor mColor{0, 0, 0};
  WindowRef mWindow = nullptr;
  WindowRef mOwner = nullptr;
  LPoint mPixel{0, 0};
  Point mWhere{0, 0};
  long mCoordRef = 0;
  SInt16 mSeparators[4] = {0, 0, 0, 0};
  // Three inputs take bits 0 to 2 and four output pairs bits 4 to 7; output pair 2, for example,
  // is bit 6 or 0x40. A subclass's own bits therefore start at bit 8.
  UInt32 mMask = 0;  // bit i input i, bit 4 + i output pair i; higher bits the subclass's
  SInt16 mOutputDepth = 8;
  SInt16 mRectBase = 0;
  UInt16 mInput[3] = {0, 0, 0}, mBefore[4] = {0, 0, 0, 0}, mAfter[4] = {0, 0, 0, 0};
  Rect mLocationRects[2]{}, mInputRects[3]{}, mOutputRects[4]{};
  Rect mAveragingRect{};
  KVsaActivateProcPtr mActivate = nullptr;
};

long InfoWindowBaseActivateHandler(WindowRef window, Boolean active);

class T3_TagWindow : public InfoWindowBase {
 public:
  T3_TagWindow(SInt16 number, SInt16 windowResID, SInt16 rectBaseID, WindowRef owner, long coordRef, Point where,
               const LPoint* pixel);
  ~T3_TagWindow() override;

  void drawWindow() override;
  SInt16 setPixelLocation(LPoint pixel) override;
  void printCursorLocation(unsigned char* text, long value, SInt16 which) override;
  SInt16 handleIdle(Point* globalMouse) override;
  SInt16 handleEvent(EventRecord* event) override;
  // Both mapping directions are overridden, so a change to one needs the matching change to the
  // other.
  void ownerWindowPtToImagePt(Point p, LPoint* out) override;
  void imagePtToOwnerWindowPt(const LPoint* in, Point* out) override;

  virtual SInt16 updateValuesTagWindow();
  virtual void setTagWTitle();
  virtual void showIndicator();
  virtual void hideIndicator();
  virtual void drawIndicator();
  virtual void highlightIndicator() {}
  virtual void invalIndicatorRect();
  virtual void getIndicatorRect(Rect* r);

  bool NeutralButtonActive() const;
  void EnableDisableResetMenuItems();
  static bool IsPressed(UInt16 keyCode);

  SInt16 number() const { return mNumber; }
  // Stores the number and nothing else: the title and the drawn window stay as they are until they
  // are refreshed separately.
  void setNumber(SInt16 number) { mNumber = number; }
  UInt32 indicatorFlags() const { return mIndicatorFlags; }

  // The indicator drawn in the preview ('cicn' 26000), loaded by
  // T3_TAGW_Init and disposed of by T3_TAGW_Term; null disables indicators.
  static CIconHandle tagCIcon;

 private:
  void RefreshReferences();
  const UISB* Job() const;
  SInt16 ImageType() const;
  void DrawIcon(const Rect& r, SInt16 kind);
  static SInt16 T3_TWRegisterDropperIcon(const char* fileName, OSType type, IconRef* ref);
  static void T3_TWUnRegisterDropperIcon(OSType type, IconRef* ref);
  void SetPopupState();
  // The array parameter is really a pointer, so the compiler does not check its length; the caller
  // must supply room for four values.
  SInt16 FreshBeforeValues(SInt16 screen, UInt16 values[4], SInt16* format, SInt16* depth);
  SInt16 PointValues(UInt16 values[4], SInt16* format);
  void NeutralPoint(bool remove);

  SInt16 mNumber = 1;
  EventHandlerRef mHandler = nullptr;
  UInt16 mDisplay[4] = {0, 0, 0, 0};
  // Kept apart from the base's mOutputDepth, so the two depths can differ.
  SInt16 mDisplayDepth = 8;
  Rect mBlackRect{}, mWhiteRect{}, mNeutralRect{}, mSwatchRect{};
  UInt32 mIndicatorFlags = 0;
  ControlRef mPopup = nullptr, mResetButton = nullptr;
  SInt16 mNeutralIcon = 26052;
  // The dropper icons: white point, black point, add cast, remove cast.
  IconRef mIcons[4] = {nullptr, nullptr, nullptr, nullptr};
};
