// SPDX-License-Identifier: GPL-3.0-or-later
// QuickDraw: colour graphics ports drawing into pixel maps, regions, the pen,
// shapes, transfers between pixel maps, recorded pictures, colour tables,
// graphics devices, cursors and text.
//
// Everything draws into memory: a port's pixel map is either pixels it owns
// (an off-screen world, see QDOffscreen.h), a caller's pixels, or a screen's
// pixels. Screens are graphics devices with pixel maps of their own; nothing
// is shown on a display (headless), but any pixel map can be written as a
// PNG file.
//
// Coordinates are the port's local coordinates: the pixel map's bounds give
// the local coordinates of its first pixel and move with SetOrigin, so a
// pixel keeps its memory place when the origin changes. Rectangles are
// half-open: right and bottom are outside. Drawing is clipped to the port's
// visible region, its clip region and its pixel map's bounds.
//
// 32-bit pixels lie in memory as the bytes pad, red, green, blue (big-endian
// xRGB), so a "0rgb" image buffer is directly a 32-bit pixel map. The pad
// byte is ignored when read; drawing writes the colour bytes only, except
// CopyBits between 32-bit maps, which moves whole pixels.
// 16-bit pixels are big-endian x-5-5-5. Indexed pixels (1, 2, 4, 8 bits) are
// entries of the pixel map's colour table, leftmost pixel in the high bits;
// a plain BitMap (no 0x8000 flag in rowBytes) is one bit deep, 1 = black.
//
// The current port and device are process-wide and belong to the main
// thread. QDError reports the last failure of a call that can fail.
#pragma once

#include <toolbox/MacTypes.h>

// ---- Basic records ---------------------------------------------------------

struct RGBColor {
  UInt16 red;
  UInt16 green;
  UInt16 blue;
};

// 8 rows of 8 pixels, the leftmost pixel in the top bit; a 1 bit draws the
// foreground colour. Patterns are aligned to local coordinates: pixel (h, v)
// takes bit h mod 8 of row v mod 8, so a pattern moves with the origin (a
// frame drawn in patXor is erased by drawing it again at the same local
// place, even after the pixels were scrolled and the origin moved with them).
struct Pattern {
  UInt8 pat[8];
};
using PatPtr = Pattern*;
using ConstPatternParam = const Pattern*;

struct BitMap {
  Ptr baseAddr;
  SInt16 rowBytes;  // bytes per row; 0x8000 set when the record is a PixMap
  Rect bounds;
};
using BitMapPtr = BitMap*;

struct ColorSpec {
  SInt16 value;
  RGBColor rgb;
};

// A colour table: 8 bytes of header and 8 bytes per entry, so a table of n
// entries is a block of 8 + 8 n bytes. Pixel value i shows entry i (the
// value fields are kept but not used for drawing).
struct ColorTable {
  SInt32 ctSeed;   // changes whenever the colours change (GetCTSeed, CTabChanged)
  SInt16 ctFlags;
  SInt16 ctSize;   // number of entries minus one
  ColorSpec ctTable[1];
};
using CTabPtr = ColorTable*;
using CTabHandle = CTabPtr*;

inline constexpr Size ColorTableSize(int entries) { return 8 + 8 * Size(entries); }

// Pixel maps start like a BitMap, so a PixMap* may be passed where a BitMap*
// is expected (CopyBits tells them apart by the 0x8000 flag of rowBytes).
struct PixMap {
  Ptr baseAddr;
  SInt16 rowBytes;  // 0x8000 | bytes per row (low 14 bits, at most 0x3FFE)
  Rect bounds;
  SInt16 pmVersion;
  SInt16 packType;
  SInt32 packSize;
  Fixed hRes;
  Fixed vRes;
  SInt16 pixelType;  // 0 indexed, RGBDirect for direct pixels
  SInt16 pixelSize;  // 1, 2, 4, 8, 16 or 32
  SInt16 cmpCount;
  SInt16 cmpSize;
  OSType pixelFormat;
  CTabHandle pmTable;  // indexed maps without a table use the standard table of their depth
  void* pmExt;
};
using PixMapPtr = PixMap*;
using PixMapHandle = PixMapPtr*;

enum : SInt16 { RGBDirect = 16 };
enum : OSType {
  k1MonochromePixelFormat = 0x00000001,
  k2IndexedPixelFormat = 0x00000002,
  k4IndexedPixelFormat = 0x00000004,
  k8IndexedPixelFormat = 0x00000008,
  k16BE555PixelFormat = 0x00000010,
  k32ARGBPixelFormat = 0x00000020,
};

// A region: a handle whose block starts with this header; for a region that
// is not a plain rectangle, its scanline bands follow (private layout).
// rgnSize is the block's size, held at 0x7FFF for larger blocks; the handle's
// size is the authority. A rectangular or empty region is the header alone.
struct MacRegion {
  UInt16 rgnSize;
  Rect rgnBBox;
};
using RgnPtr = MacRegion*;
using RgnHandle = RgnPtr*;

// Colour patterns: type 0 draws its 1-bit pattern with the port's colours,
// type 2 is one solid colour (MakeRGBPat).
struct PixPat {
  SInt16 patType;
  Pattern pat1Data;
  RGBColor patRGB;
};
using PixPatPtr = PixPat*;
using PixPatHandle = PixPatPtr*;
enum : SInt16 { kPatType1Bit = 0, kPatTypeRGB = 2 };

struct PenState {
  Point pnLoc;
  Point pnSize;
  SInt16 pnMode;
  Pattern pnPat;
};

struct FontInfo {
  SInt16 ascent;
  SInt16 descent;
  SInt16 widMax;
  SInt16 leading;
};

// Inverse table (MakeITable): for each colour quantised to iTabRes bits per
// component, the index of the nearest entry of a colour table.
struct ITab {
  SInt32 iTabSeed;
  SInt16 iTabRes;
  UInt8 iTTable[1];
};
using ITabPtr = ITab*;
using ITabHandle = ITabPtr*;

struct GDevice;
using GDPtr = GDevice*;
using GDHandle = GDPtr*;

struct GDevice {
  SInt16 gdRefNum;
  SInt16 gdID;
  SInt16 gdType;  // clutType, fixedType or directType
  ITabHandle gdITable;
  SInt16 gdResPref;
  Handle gdSearchProc;
  Handle gdCompProc;
  SInt16 gdFlags;  // attribute bits, see SetDeviceAttribute
  PixMapHandle gdPMap;
  long gdRefCon;
  GDHandle gdNextGD;
  Rect gdRect;  // global coordinates
  SInt32 gdMode;
  SInt16 gdCCBytes;
  SInt16 gdCCDepth;
  Handle gdCCXData;
  Handle gdCCXMask;
  Handle gdExt;
};

enum : SInt16 { clutType = 0, fixedType = 1, directType = 2 };
// Device attribute bit numbers of gdFlags.
enum : SInt16 {
  gdDevType = 0,  // set: a colour device
  ramInit = 10,
  mainScreen = 11,
  allInit = 12,
  screenDevice = 13,
  noDriver = 14,
  screenActive = 15,
};

// Text styles.
using Style = UInt8;
using StyleParameter = SInt16;
enum : Style {
  normal = 0,
  bold = 1,
  italic = 2,
  underline = 4,
  outline = 8,
  shadow = 0x10,
  condense = 0x20,
  extend = 0x40,
};

// Font numbers. Monaco and Courier draw monospaced, every other number
// proportional; names only select numbers (GetFNum, GetFontName).
enum : SInt16 {
  systemFont = 0,
  applFont = 1,
  newYork = 2,
  geneva = 3,
  monaco = 4,
  venice = 5,
  london = 6,
  athens = 7,
  sanFran = 8,
  toronto = 9,
  cairo = 11,
  losAngeles = 12,
  times = 20,
  helvetica = 21,
  courier = 22,
  symbol = 23,
  mobile = 24,
};

// Transfer modes. ditherCopy (and the ditherCopy bit on any mode) copies as
// its mode without the bit: pixels are mapped to the nearest colour.
enum : SInt16 {
  srcCopy = 0,
  srcOr = 1,
  srcXor = 2,
  srcBic = 3,
  notSrcCopy = 4,
  notSrcOr = 5,
  notSrcXor = 6,
  notSrcBic = 7,
  patCopy = 8,
  patOr = 9,
  patXor = 10,
  patBic = 11,
  notPatCopy = 12,
  notPatOr = 13,
  notPatXor = 14,
  notPatBic = 15,
  transparent = 36,  // source pixels of the background colour leave the destination
  grayishTextOr = 49,
  ditherCopy = 64,
};

// Classic eight-colour constants for ForeColor and BackColor.
enum : long {
  whiteColor = 30,
  blackColor = 33,
  yellowColor = 69,
  magentaColor = 137,
  redColor = 205,
  cyanColor = 273,
  greenColor = 341,
  blueColor = 409,
};

// ---- Ports --------------------------------------------------------------

// A colour graphics port. Windows embed one (OpenCPort/CloseCPort); off-screen
// worlds are ports that own their pixels. Read it through the accessors; the
// fields are public so that other managers can embed it.
struct CGrafPort {
  PixMapHandle portPixMap;  // the port's own PixMap record
  SInt16 portVersion;       // 0xC000 for a colour port
  Rect portRect;
  RgnHandle visRgn;
  RgnHandle clipRgn;
  PixPatHandle bkPixPat;
  PixPatHandle pnPixPat;
  PixPatHandle fillPixPat;
  RGBColor rgbFgColor;
  RGBColor rgbBkColor;
  Point pnLoc;
  Point pnSize;
  SInt16 pnMode;
  SInt16 pnVis;  // drawing with the pen shows only while >= 0
  SInt16 txFont;
  Style txFace;
  SInt16 txMode;
  SInt16 txSize;  // 0: the default size (12)
  Fixed spExtra;  // extra width of each space character
  // This port:
  Point globalOrigin;  // global position of the pixel map's first pixel
  GDHandle device;     // the off-screen world's own device, else null
  UInt32 portFlags;    // private: kind of port, what it owns
  Ptr ownedPixels;     // pixels an off-screen world allocated
  void* recorder;      // private: the region being recorded (OpenRgn)
  void* picRecorder;   // private: the picture being recorded (OpenCPicture)
};
using CGrafPtr = CGrafPort*;
using GrafPtr = CGrafPort*;
using GWorldPtr = CGrafPort*;

// A port over the main screen's pixels (Carbon style); null when memory is
// short. DisposePort takes ports made here; off-screen worlds go to
// DisposeGWorld and embedded ports to CloseCPort (others: paramErr).
CGrafPtr CreateNewPort();
void DisposePort(CGrafPtr port);
// Initialises a port record the caller owns, over the main screen's pixels,
// and makes it current; CloseCPort disposes of what OpenCPort allocated.
void OpenCPort(CGrafPtr port);
void CloseCPort(CGrafPtr port);
bool IsValidPort(CGrafPtr port);

void SetPort(GrafPtr port);  // an unknown port is refused (QDError paramErr)
void GetPort(GrafPtr* port);
bool QDSwapPort(CGrafPtr inNewPort, CGrafPtr* outOldPort);

void SetOrigin(SInt16 h, SInt16 v);
void ClipRect(const Rect* r);
void GetClip(RgnHandle rgn);
void SetClip(RgnHandle rgn);
void PortSize(SInt16 width, SInt16 height);
// Places the port's rectangle at (leftGlobal, topGlobal) in global coordinates.
void MovePortTo(SInt16 leftGlobal, SInt16 topGlobal);
void LocalToGlobal(Point* pt);
void GlobalToLocal(Point* pt);

Rect* GetPortBounds(CGrafPtr port, Rect* rect);
void SetPortBounds(CGrafPtr port, const Rect* rect);
PixMapHandle GetPortPixMap(CGrafPtr port);
const BitMap* GetPortBitMapForCopyBits(CGrafPtr port);
RgnHandle GetPortVisibleRegion(CGrafPtr port, RgnHandle visRgn);  // copies into visRgn, returns it
void SetPortVisibleRegion(CGrafPtr port, RgnHandle visRgn);
RgnHandle GetPortClipRegion(CGrafPtr port, RgnHandle clipRgn);
void SetPortClipRegion(CGrafPtr port, RgnHandle clipRgn);
RGBColor* GetPortForeColor(CGrafPtr port, RGBColor* color);
RGBColor* GetPortBackColor(CGrafPtr port, RGBColor* color);
PixPatHandle GetPortBackPixPat(CGrafPtr port, PixPatHandle backPattern);  // copies into backPattern
PixPatHandle GetPortPenPixPat(CGrafPtr port, PixPatHandle penPattern);
Point* GetPortPenSize(CGrafPtr port, Point* penSize);
SInt32 GetPortPenMode(CGrafPtr port);
Point* GetPortPenLocation(CGrafPtr port, Point* penLocation);
SInt16 GetPortTextFont(CGrafPtr port);
Style GetPortTextFace(CGrafPtr port);
SInt16 GetPortTextMode(CGrafPtr port);
SInt16 GetPortTextSize(CGrafPtr port);
bool IsPortColor(CGrafPtr port);
void SetPortPenSize(CGrafPtr port, Point penSize);
void SetPortTextFont(CGrafPtr port, SInt16 font);
void SetPortTextSize(CGrafPtr port, SInt16 size);
void SetPortTextFace(CGrafPtr port, StyleParameter face);
void SetPortTextMode(CGrafPtr port, SInt16 mode);

OSErr QDError();

// ---- Colours --------------------------------------------------------------

void RGBForeColor(const RGBColor* color);
void RGBBackColor(const RGBColor* color);
void GetForeColor(RGBColor* color);
void GetBackColor(RGBColor* color);
void ForeColor(long color);  // whiteColor, blackColor, redColor...
void BackColor(long color);
void GetCPixel(SInt16 h, SInt16 v, RGBColor* cPix);
void SetCPixel(SInt16 h, SInt16 v, const RGBColor* cPix);

// The system highlight colour (this port keeps it process-wide).
void LMGetHiliteRGB(RGBColor* hiliteRGBValue);
void LMSetHiliteRGB(const RGBColor* hiliteRGBValue);

// ---- Colour tables and devices ----------------------------------------

// A new seed, never handed out before: give it to a table whose colours changed.
SInt32 GetCTSeed();
void CTabChanged(CTabHandle ctab);
// The standard tables: 1, 2, 4, 8 (the default table of each depth) and
// 33, 34, 36, 40 (grey ramps of 2, 4, 16, 256 entries from white to black);
// any other id is looked up as a 'clut' resource. Null when none exists.
CTabHandle GetCTable(SInt16 ctID);
void DisposeCTable(CTabHandle ctab);
// Colour of an index, index of a colour, and whether a colour is exactly
// available, on the current device.
void Index2Color(long index, RGBColor* aColor);
long Color2Index(const RGBColor* myColor);
bool RealColor(const RGBColor* color);
// Fills iTab (resized as needed) for cTab at res bits per component (3 to 5).
void MakeITable(CTabHandle cTab, ITabHandle iTab, SInt16 res);

// Screens form the device list, main screen first. The default is one main
// screen of 1280 x 1024 pixels at 32 bits. TBSetScreens replaces the list
// with screens of the given global rectangles (the first is the main screen
// and must have its top-left at (0, 0)); it is refused (cDevErr) while a port
// other than the screen port draws into a screen.
OSErr TBSetScreens(const Rect* globalBounds, SInt16 count);
GDHandle GetMainDevice();
GDHandle GetDeviceList();
GDHandle GetNextDevice(GDHandle curDevice);
GDHandle GetGDevice();
void SetGDevice(GDHandle gd);
// The deepest screen intersecting a global rectangle (the first of equals).
GDHandle GetMaxDevice(const Rect* globalRect);
// A new device record with no pixels (a fresh empty pixel map and inverse table).
GDHandle NewGDevice(SInt16 refNum, long mode);
// A device record for drawing into a pixel map that is not a screen (not in
// the device list): up to 8 bits per pixel a colour-table device with an
// inverse table built from the map's colour table at resolution 4, above that
// a direct device; bounds from the map, mode -1, the colour-device attribute
// above 1 bit and the no-driver attribute. The device refers to pm; dispose of
// it with DisposeGDevice (gdPMap cleared first when pm is to stay). noErr;
// paramErr for a missing map or output; the error of an allocation or of the
// inverse table, with nothing kept.
OSErr TBNewPixMapDevice(PixMapHandle pm, GDHandle* device);
// Disposes of the device, its inverse table and its pixel map (set gdPMap to
// null first to keep the pixel map).
void DisposeGDevice(GDHandle gdh);
void SetDeviceAttribute(GDHandle gdh, SInt16 attribute, bool value);
bool TestDeviceAttribute(GDHandle gdh, SInt16 attribute);

// ---- Pixel maps and colour patterns -----------------------------------

// A PixMap record with no pixels: 32-bit direct, empty bounds, no table.
PixMapHandle NewPixMap();
// Disposes of the record and its colour table (never of its pixels).
void DisposePixMap(PixMapHandle pm);
Ptr GetPixBaseAddr(PixMapHandle pm);
long GetPixRowBytes(PixMapHandle pm);  // the low 14 bits of rowBytes
Rect* GetPixBounds(PixMapHandle pm, Rect* bounds);
SInt16 GetPixDepth(PixMapHandle pm);

PixPatHandle NewPixPat();  // type 0, black pattern
void DisposePixPat(PixPatHandle pp);
void CopyPixPat(PixPatHandle srcPP, PixPatHandle dstPP);
void MakeRGBPat(PixPatHandle pp, const RGBColor* color);
void BackPat(const Pattern* pat);
void BackPixPat(PixPatHandle pp);  // copied into the port
void PenPixPat(PixPatHandle pp);   // copied into the port

Pattern* GetQDGlobalsBlack(Pattern* black);
Pattern* GetQDGlobalsWhite(Pattern* white);
Pattern* GetQDGlobalsGray(Pattern* gray);
Pattern* GetQDGlobalsLightGray(Pattern* lightGray);
Pattern* GetQDGlobalsDarkGray(Pattern* darkGray);

// ---- Rectangles and points ------------------------------------------------

void SetRect(Rect* r, SInt16 left, SInt16 top, SInt16 right, SInt16 bottom);
void OffsetRect(Rect* r, SInt16 dh, SInt16 dv);
void InsetRect(Rect* r, SInt16 dh, SInt16 dv);  // an empty result becomes (0, 0, 0, 0)
bool SectRect(const Rect* src1, const Rect* src2, Rect* dstRect);
void UnionRect(const Rect* src1, const Rect* src2, Rect* dstRect);
bool PtInRect(Point pt, const Rect* r);
void Pt2Rect(Point pt1, Point pt2, Rect* dstRect);
// Angle of pt around the rectangle's centre, in whole degrees clockwise from
// 12 o'clock (0 to 359), scaled so the rectangle's corners lie at 45-degree
// multiples.
void PtToAngle(const Rect* r, Point pt, SInt16* angle);
bool EqualRect(const Rect* rect1, const Rect* rect2);
bool EmptyRect(const Rect* r);
void SetPt(Point* pt, SInt16 h, SInt16 v);
void AddPt(Point src, Point* dst);
void SubPt(Point src, Point* dst);
bool EqualPt(Point pt1, Point pt2);

// ---- Regions --------------------------------------------------------------

RgnHandle NewRgn();
void DisposeRgn(RgnHandle rgn);
void CopyRgn(RgnHandle srcRgn, RgnHandle dstRgn);
void SetEmptyRgn(RgnHandle rgn);
void SetRectRgn(RgnHandle rgn, SInt16 left, SInt16 top, SInt16 right, SInt16 bottom);
void RectRgn(RgnHandle rgn, const Rect* r);
// Recording: between OpenRgn and CloseRgn the pen is hidden, and lines and
// framed shapes drawn in the current port add their outlines to the region
// (even-odd: an area enclosed twice is outside).
void OpenRgn();
void CloseRgn(RgnHandle dstRgn);
void OffsetRgn(RgnHandle rgn, SInt16 dh, SInt16 dv);
void InsetRgn(RgnHandle rgn, SInt16 dh, SInt16 dv);
void SectRgn(RgnHandle srcRgnA, RgnHandle srcRgnB, RgnHandle dstRgn);
void UnionRgn(RgnHandle srcRgnA, RgnHandle srcRgnB, RgnHandle dstRgn);
void DiffRgn(RgnHandle srcRgnA, RgnHandle srcRgnB, RgnHandle dstRgn);
void XorRgn(RgnHandle srcRgnA, RgnHandle srcRgnB, RgnHandle dstRgn);
bool RectInRgn(const Rect* r, RgnHandle rgn);  // true when they share a pixel
bool PtInRgn(Point pt, RgnHandle rgn);
bool EqualRgn(RgnHandle rgnA, RgnHandle rgnB);
bool EmptyRgn(RgnHandle rgn);
Rect* GetRegionBounds(RgnHandle region, Rect* bounds);
bool IsRegionRectangular(RgnHandle region);
// The 1 pixels of a 1-bit BitMap or PixMap, in its own coordinates;
// pixMapTooDeepErr for deeper maps.
OSErr BitMapToRegion(RgnHandle region, const BitMap* bMap);

// ---- Pen, lines and shapes ------------------------------------------------

void HidePen();
void ShowPen();
void GetPen(Point* pt);
void GetPenState(PenState* pnState);
void SetPenState(const PenState* pnState);
void PenSize(SInt16 width, SInt16 height);
void PenMode(SInt16 mode);
void PenPat(const Pattern* pat);
void PenNormal();
void MoveTo(SInt16 h, SInt16 v);
void Move(SInt16 dh, SInt16 dv);
// The pen's top-left corner follows the line; both end points are drawn.
void LineTo(SInt16 h, SInt16 v);
void Line(SInt16 dh, SInt16 dv);

// Frame: the pen's mode, pattern and size, inside the shape. Paint: the pen's
// mode and pattern. Erase: the background pattern. Invert: every pixel's
// value complemented (its own inverse). Fill: the given pattern, copied.
void FrameRect(const Rect* r);
void PaintRect(const Rect* r);
void EraseRect(const Rect* r);
void InvertRect(const Rect* r);
void FillRect(const Rect* r, const Pattern* pat);
void FillCRect(const Rect* r, PixPatHandle pp);
void FrameOval(const Rect* r);
// Angles in degrees clockwise from 12 o'clock; the arc runs clockwise for a
// positive arcAngle.
void FrameArc(const Rect* r, SInt16 startAngle, SInt16 arcAngle);
void PaintOval(const Rect* r);
void EraseOval(const Rect* r);
void InvertOval(const Rect* r);
void FillOval(const Rect* r, const Pattern* pat);
void FrameRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight);
void PaintRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight);
void EraseRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight);
void InvertRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight);
void FillRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight, const Pattern* pat);
void FrameRgn(RgnHandle rgn);
void PaintRgn(RgnHandle rgn);
void EraseRgn(RgnHandle rgn);
void InvertRgn(RgnHandle rgn);
void FillRgn(RgnHandle rgn, const Pattern* pat);

// ---- Transfers ---------------------------------------------------------

// Copies srcRect of srcBits into dstRect of dstBits, scaling by nearest
// neighbour (destination pixel x takes source pixel
// srcRect.left + (x - dstRect.left) * srcWidth / dstWidth, likewise in y).
// Clipped to dstBits' bounds, to maskRgn (in destination coordinates) and,
// when dstBits is the current port's pixel map, to the port's visible and
// clip regions. Modes: srcCopy to notSrcBic, transparent, each with or
// without ditherCopy; copies with other modes are refused (QDError paramErr).
// With a foreground colour other than black or a background other than
// white, colour sources are colourised ((not src and fore) or (src and back)
// per component). A 1-bit BitMap source draws its 1 bits in the foreground
// and its 0 bits in the background colour, like a pattern.
void CopyBits(const BitMap* srcBits, const BitMap* dstBits, const Rect* srcRect, const Rect* dstRect,
              SInt16 mode, RgnHandle maskRgn);
// Moves the pixels of r (within the visible and clip regions) by (dh, dv),
// erases what the move uncovered and returns that area in updateRgn.
void ScrollRect(const Rect* r, SInt16 dh, SInt16 dv, RgnHandle updateRgn);

// ---- Text ----------------------------------------------------------------

// Text is drawn anti-aliased in DejaVu Sans (DejaVu Sans Mono for monaco
// and courier) at txSize pixels (12 when 0), from the faces fontconfig
// finds or from the folder TBSetFontFolder (else $SUITE_FONT_DIR) names.
// Widths are whole pixels per character, as the faces' hinted advances
// give them; bold uses the bold face, italic slants the upright one, and
// underline draws a line under the run. Other styles draw plain. Mac Roman
// characters are drawn as their Unicode counterparts; control characters
// take no room.
void TextFont(SInt16 font);
void TextFace(StyleParameter face);
void TextMode(SInt16 mode);  // srcOr (default), srcCopy, srcXor, srcBic, grayishTextOr
void TextSize(SInt16 size);
void SpaceExtra(Fixed extra);
void DrawChar(SInt16 ch);
void DrawString(ConstStr255Param s);
void DrawText(const void* textBuf, SInt16 firstByte, SInt16 byteCount);
SInt16 CharWidth(SInt16 ch);
SInt16 StringWidth(ConstStr255Param s);
SInt16 TextWidth(const void* textBuf, SInt16 firstByte, SInt16 byteCount);
void GetFontInfo(FontInfo* info);
// Erases box and draws the text in it, broken into lines at spaces (a word
// wider than the box is broken where it must) and at returns, clipped to
// the box.
enum : SInt16 { teJustLeft = 0, teJustCenter = 1, teJustRight = -1 };
void TextBox(const void* text, long length, const Rect* box, SInt16 just);
// Draws text from the DejaVu files in folder (DejaVuSans.ttf,
// DejaVuSans-Bold.ttf, DejaVuSansMono.ttf, DejaVuSansMono-Bold.ttf) instead
// of the ones fontconfig finds; null or empty goes back to fontconfig.
void TBSetFontFolder(const char* folder);
// Font numbers by name and back. An unknown name gives 0 (the system font);
// an unknown number gives an empty name.
void GetFNum(ConstStr255Param name, SInt16* familyID);
void GetFontName(SInt16 familyID, Str255 name);

// Shortens theString to at most width pixels in the current port's font,
// replacing the removed characters with an ellipsis (Mac Roman 0xC9).
using TruncCode = SInt16;
enum : TruncCode { truncEnd = 0, truncMiddle = 0x4000 };
enum : SInt16 { notTruncated = 0, truncated = 1, truncErr = -1 };
SInt16 TruncString(SInt16 width, Str255 theString, TruncCode truncWhere);

// ---- Smooth shapes -----------------------------------------------------------

// Anti-aliased shapes in the current port (local coordinates, its clip) for
// the toolbox's own windows and controls. A rounded rectangle's corners are
// quarter circles of radius (at most half the shorter side, so a square with
// half its side as radius is a circle); opacity 0..1 mixes with what lies
// below. Frames lie inside r, pen pixels wide.
void TBFillSmoothRoundRect(const Rect* r, double radius, const RGBColor* color, double opacity = 1.0);
void TBFillSmoothRoundRectGradient(const Rect* r, double radius, const RGBColor* top, const RGBColor* bottom);
void TBFrameSmoothRoundRect(const Rect* r, double radius, double pen, const RGBColor* color, double opacity = 1.0);
// A line of the given width with round ends between two points (pixel
// corners are whole numbers, so a pixel's centre is at +0.5).
void TBDrawSmoothLine(double x0, double y0, double x1, double y1, double width, const RGBColor* color);

// ---- Cursors ---------------------------------------------------------------

// The 'CURS' record as stored: 16 rows of 16 pixels (two bytes a row,
// leftmost pixel in the top bit), the mask likewise, then the hot spot as
// big-endian 16-bit v and h.
struct Cursor {
  UInt8 data[32];
  UInt8 mask[32];
  UInt8 hotSpot[4];
};
using CursPtr = Cursor*;
using CursHandle = CursPtr*;

enum : SInt16 { iBeamCursor = 1, crossCursor = 2, plusCursor = 3, watchCursor = 4 };

using ThemeCursor = UInt32;
enum : ThemeCursor {
  kThemeArrowCursor = 0,
  kThemeCopyArrowCursor = 1,
  kThemeAliasArrowCursor = 2,
  kThemeContextualMenuArrowCursor = 3,
  kThemeIBeamCursor = 4,
  kThemeCrossCursor = 5,
  kThemePlusCursor = 6,
  kThemeWatchCursor = 7,
  kThemeClosedHandCursor = 8,
  kThemeOpenHandCursor = 9,
  kThemePointingHandCursor = 10,
  kThemeCountingUpHandCursor = 11,
  kThemeCountingDownHandCursor = 12,
  kThemeCountingUpAndDownHandCursor = 13,
  kThemeSpinningCursor = 14,
  kThemeResizeLeftCursor = 15,
  kThemeResizeRightCursor = 16,
  kThemeResizeLeftRightCursor = 17,
};

// Cursors are state only: nothing is shown.
void InitCursor();  // the arrow, shown
void SetCursor(const Cursor* crsr);
void HideCursor();
void ShowCursor();
void ObscureCursor();  // hidden until the mouse moves (TBCursorMoved)
OSStatus SetThemeCursor(ThemeCursor inCursor);
// The 'CURS' resource of that id (a resource handle), or null.
CursHandle GetCursor(SInt16 cursorID);

struct TBCursorState {
  bool isArrow;           // the arrow (InitCursor, SetThemeCursor(kThemeArrowCursor))
  bool isTheme;           // set by SetThemeCursor
  ThemeCursor theme;      // when isTheme
  Cursor cursor;          // when set by SetCursor
  SInt16 hideLevel;       // 0 shown; each HideCursor lowers it
  bool obscured;
};
void TBGetCursorState(TBCursorState* state);
void TBCursorMoved();  // the mouse moved: an obscured cursor shows again

// ---- Pictures -----------------------------------------------------------

// A picture: a handle holding a picture in its stored form (version 2 with
// the extended header), as 'PICT' resources and files hold it: the picture
// size and frame, big-endian, then its operations (Pictures.cpp lists those
// recorded and played). The block holds no pointers, so a byte copy of it
// (HandToHand) is the same picture. picSize holds the low 16 bits of the
// block's size; the handle's size is the authority. Read the frame through
// QDGetPictureBounds.
struct Picture {
  UInt8 picSize[2];
  UInt8 picFrame[8];
};
using PicPtr = Picture*;
using PicHandle = PicPtr*;

struct OpenCPicParams {
  Rect srcRect;  // the picture's frame
  Fixed hRes;    // stored in the header; frames are in the port's pixels
  Fixed vRes;
  SInt16 version;  // -2 (extended version 2)
  SInt16 reserved1;
  SInt32 reserved2;
};

// Starts recording a picture in the current port and returns it (the caller
// owns it). Until ClosePicture the pen is hidden, and FrameRect, PaintRect,
// EraseRect, InvertRect, FillRect, FillCRect and CopyBits into the port's
// pixel map are recorded with the colours, pen and patterns in force,
// instead of drawn; other drawing is not recorded. Null with QDError
// paramErr for no parameters or a port already recording a picture, or
// memFullErr. A CopyBits with a mask region is refused (paramErr) while
// recording; an indexed source keeps its pixels and colour table, a direct
// one is recorded as 32-bit colours.
PicHandle OpenCPicture(const OpenCPicParams* newHeader);
// Ends the current port's recording: paramErr when none is open; the
// Memory Manager's error when the picture could not grow (what was recorded
// before is kept, nothing after).
void ClosePicture();
// Plays the picture in the current port, mapping its frame onto dstRect:
// shapes and pen sizes scale (a pen of at least one pixel stays at least
// one), pixels scale by nearest neighbour as in CopyBits. Drawing is
// clipped to dstRect as well as to the port. paramErr, with nothing drawn,
// for a handle that is not a whole stored picture of the operations played.
void DrawPicture(PicHandle myPicture, const Rect* dstRect);
void KillPicture(PicHandle myPicture);
// The 'PICT' resource (the Resource Manager's handle), or null.
PicHandle GetPicture(SInt16 pictureID);
// The picture's frame; paramErr (and an empty rectangle) for a handle too
// short to hold one.
OSErr QDGetPictureBounds(PicHandle picH, Rect* outRect);

// ---- Pictures of pixel maps (this port) --------------------------------

// Writes the pixel map's whole bounds as an 8-bit RGB PNG file, through a
// temporary beside it that is renamed over path. ioErr when it cannot be
// written, paramErr for a map that cannot be read.
OSErr TBSavePixMapPNG(PixMapHandle pm, const char* path);
OSErr TBSavePortPNG(CGrafPtr port, const char* path);
// Writes width by height pixels of three bytes each (red, green, blue; rows
// without padding) as TBSavePixMapPNG does; paramErr for no pixels.
OSErr TBSaveRGBPNG(const UInt8* rgb, int width, int height, const char* path);
// Reads a PNG file into a new 32-bit off-screen world with bounds
// (0, 0, height, width). fnfErr for a missing file, notAFileErr for a FIFO,
// device or socket in its place (never waited on), ioErr for a file that is
// not a readable PNG, or the off-screen world's error.
OSErr TBLoadPNG(const char* path, CGrafPtr* world);
