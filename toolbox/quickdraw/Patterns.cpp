// SPDX-License-Identifier: GPL-3.0-or-later
// Patterns: the standard ones, colour patterns, the port's pen and background
// patterns, and the inks drawing makes of them.

#include "QDState.h"

#include <toolbox/Memory.h>

using namespace qd;

namespace {

// Supplies the standard 8 by 8 patterns and keeps a port's pen and background patterns, which the
// ink functions combine with its colours through MakeInk. BackPat, PenPat and their PixPat forms
// write into pattern records the port already holds; PenInk and BackInk read those records when an
// ink is asked for.
constexpr Pattern kBlack{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
constexpr Pattern kWhite{{0, 0, 0, 0, 0, 0, 0, 0}};
constexpr Pattern kGray{{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}};
constexpr Pattern kLightGray{{0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}};
// The light grey with its bits flipped: 0x77 is ~0x88 and 0xDD is ~0x22, six of eight bits set.
constexpr Pattern kDarkGray{{0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD}};

bool IsPixPat(PixPatHandle pp) { return pp && IsHandleValid(reinterpret_cast<Handle>(pp)) && *pp; }

Pattern* Give(Pattern* out, const Pattern& p) {
  if (out) *out = p;
  return out;
}

void SetPatType1(PixPatHandle pp, const Pattern& pat) {
  if (!IsPixPat(pp)) return;
  (**pp).patType = kPatType1Bit;
  (**pp).pat1Data = pat;
}

}  // namespace

namespace qd {

Ink PixPatInk(CGrafPtr port, const Surface& s, PixPatHandle pp, SInt16 mode) {
  if (IsPixPat(pp) && (**pp).patType == kPatTypeRGB) {
    const RGBColor c = (**pp).patRGB;
    // Both colours are c, so it makes no difference which pattern bits are set.
    return MakeInk(s, mode, kBlack, c, c);
  }
  // An invalid handle falls back to solid bits in the port's foreground colour.
  const Pattern& pat = IsPixPat(pp) ? (**pp).pat1Data : kBlack;
  return MakeInk(s, mode, pat, port->rgbFgColor, port->rgbBkColor);
}

Ink PenInk(CGrafPtr port, const Surface& s) { return PixPatInk(port, s, port->pnPixPat, port->pnMode); }
// The pen's mode plays no part here: the background is laid with patCopy.
Ink BackInk(CGrafPtr port, const Surface& s) { return PixPatInk(port, s, port->bkPixPat, patCopy); }

Ink PatternInk(CGrafPtr port, const Surface& s, const Pattern& pat) {
  return MakeInk(s, patCopy, pat, port->rgbFgColor, port->rgbBkColor);
}

Ink InvertInk() {
  Ink ink;
  ink.op = PatOp::kXor;
  ink.pat = kBlack;
  return ink;
}

}  // namespace qd

Pattern* GetQDGlobalsBlack(Pattern* black) { return Give(black, kBlack); }
Pattern* GetQDGlobalsWhite(Pattern* white) { return Give(white, kWhite); }
Pattern* GetQDGlobalsGray(Pattern* gray) { return Give(gray, kGray); }
Pattern* GetQDGlobalsLightGray(Pattern* lightGray) { return Give(lightGray, kLightGray); }
Pattern* GetQDGlobalsDarkGray(Pattern* darkGray) { return Give(darkGray, kDarkGray); }

PixPatHandle NewPixPat() {
  auto pp = reinterpret_cast<PixPatHandle>(NewHandleClear(sizeof(PixPat)));
  SetError(pp ? noErr : memFullErr);
  // After a failed allocation pp is null, and SetPatType1 returns without touching it.
  SetPatType1(pp, kBlack);
  return pp;
}

void DisposePixPat(PixPatHandle pp) {
  if (pp) DisposeHandle(reinterpret_cast<Handle>(pp));
}

// Copies the record, not the handle, so after PenPixPat or BackPixPat the caller still owns pp and
// the port keeps its own handle.
void CopyPixPat(PixPatHandle srcPP, PixPatHandle dstPP) {
  if (IsPixPat(srcPP) && IsPixPat(dstPP)) **dstPP = **srcPP;
}

void MakeRGBPat(PixPatHandle pp, const RGBColor* color) {
  if (!IsPixPat(pp) || !color) return;
  (**pp).patType = kPatTypeRGB;
  (**pp).pat1Data = kBlack;
  (**pp).patRGB = *color;
}

void BackPat(const Pattern* pat) {
  if (pat) SetPatType1(CurrentPort()->bkPixPat, *pat);
}

void BackPixPat(PixPatHandle pp) { CopyPixPat(pp, CurrentPort()->bkPixPat); }
void PenPixPat(PixPatHandle pp) { CopyPixPat(pp, CurrentPort()->pnPixPat); }

void PenPat(const Pattern* pat) {
  if (pat) SetPatType1(CurrentPort()->pnPixPat, *pat);
}
