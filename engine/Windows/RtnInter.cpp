// SPDX-License-Identifier: GPL-3.0-or-later
// Start, end and dispatch of the line interpolation, and the helpers both
// families share.
#include "RtnInter.h"

#include "RtnMem.h"

#include <algorithm>
#include <cstring>

// Resizes an image handed over as a stream of lines. InterpStart allocates the state, lets the
// chosen family pick its line and horizontal routines, and adds two line buffers when the heights
// differ. Interpolate then runs the line routine, which reports the lines it consumed and
// produced, and InterpEnd frees everything. Position and previous line live in the state, so calls
// must follow image order.
UInt32 Extrapolate(const InterpState* s, UInt32 a, UInt32 b) {
  // Signed arithmetic lets a negative result clamp to 0 instead of wrapping: a = 10, b = 30 gives
  // −10, then 0.
  const SInt64 v = 2 * SInt64(a) - SInt64(b);
  return UInt32(std::clamp<SInt64>(v, 0, s->maxValue));
}

void FirstPreviousLine(InterpState* s, const UInt8* src, UInt32 given) {
  const int w = SampleWidth(s);
  // With a single line given, a stands in for b as well, and 2a − a leaves the line unchanged.
  const UInt8* second = given > 1 ? src + s->setUp.srcBytes : src;
  for (UInt32 i = 0; i < SourceSamples(s); ++i) {
    const UInt32 a = GetSample(src, i, w);
    PutSample(s->previous, i, w, s->setUp.colour ? a : Extrapolate(s, a, GetSample(second, i, w)));
  }
}

void ScaleLine(const InterpState* s, UInt8* destination, const UInt8* source) {
  if (s->horizontal)
    s->horizontal(s, destination, source);
  else
    std::memmove(destination, source, std::size_t(SourceSamples(s)) * SampleWidth(s));
}

int CopyLines(InterpState* s, UInt8* out, UInt32 wanted, const UInt8* src, UInt32 given, UInt32* consumed,
              UInt32* produced) {
  const UInt32 n = std::min(given, wanted);
  for (UInt32 i = 0; i < n; ++i)
    ScaleLine(s, out + std::size_t(i) * s->setUp.dstBytes, src + std::size_t(i) * s->setUp.srcBytes);
  *consumed = *produced = n;
  return 0;
}

void ChooseRoutines(InterpState* s, const HorizontalFamily& family, InterpLineRoutine up, InterpLineRoutine down) {
  const int wide = SampleWidth(s) == 2, colour = s->setUp.colour != 0;
  const InterpSetUp& u = s->setUp;
  s->horizontal = u.dw > u.sw ? family.up[wide][colour] : u.dw < u.sw ? family.down[wide][colour] : nullptr;
  // Heights and widths are judged separately, so an image can grow in one direction and shrink in
  // the other.
  s->line = u.dh > u.sh ? up : u.dh == u.sh ? CopyLines : down;
}

InterpState* InterpStart(std::uintptr_t* handle, const InterpSetUp* setUp) {
  if (!setUp || setUp->sw == 0 || setUp->sh == 0 || setUp->dw == 0 || setUp->dh == 0) return nullptr;
  auto* s = static_cast<InterpState*>(lpMyGlobalAlloc(handle, sizeof(InterpState)));
  if (!s) return nullptr;
  std::memset(s, 0, sizeof *s);
  s->setUp = *setUp;
  s->handle = *handle;
  s->firstLine = 1;
  s->remaining = setUp->sh;
  s->outRemaining = setUp->dh;
  // 12 bits give 4095. The cap at 16 keeps the maximum within a 2-byte sample.
  s->maxValue = setUp->bitDepth > 8 ? (1u << std::min<UInt16>(setUp->bitDepth, 16)) - 1 : 255;
  if (setUp->method == 1)
    BilinearInterpPrologue(s);
  else
    LinearInterpPrologue(s);
  // Equal heights use CopyLines, which touches neither buffer.
  if (setUp->dh != setUp->sh) {
    // Each half is sized for the longer of the two lines.
    const std::size_t line = std::max(setUp->srcBytes, setUp->dstBytes);
    auto* block = static_cast<UInt8*>(lpMyGlobalAlloc(&s->lineHandle, 2 * line));
    if (!block) {
      // previous is still null from the memset, so this frees only the state.
      InterpEnd(handle, &s);
      return nullptr;
    }
    s->previous = block;
    s->work = block + line;
  }
  return s;
}

int Interpolate(InterpState* s, UInt8* output, UInt32 wanted, const UInt8* source, UInt32 given, UInt32* consumed,
                UInt32* produced) {
  *consumed = *produced = 0;
  if (!s || wanted == 0 || given == 0 || s->outRemaining == 0) return 0;
  // Keeps the total output within dh lines however much the caller asks for.
  wanted = std::min(wanted, s->outRemaining);
  const int r = s->line(s, output, wanted, source, given, consumed, produced);
  s->outRemaining -= *produced;
  return r;
}

void InterpEnd(std::uintptr_t* handle, InterpState** state) {
  if (!*state) return;
  // The line block goes first because its handle and pointer are stored in the state.
  vMyGlobalFree(&(*state)->lineHandle, &(*state)->previous);
  vMyGlobalFree(handle, state);
}
