// SPDX-License-Identifier: GPL-3.0-or-later
// Curve files: the own format and the image editor's curves format.
#include <glimmerset/CurveFiles.h>

#include <toolbox/Endian.h>
#include <toolbox/Errors.h>

#include <algorithm>
#include <string>

namespace {

// Turns curve records into file bytes and back, and reads and writes those files. Both formats are
// big-endian 16-bit words: a leading 1, a curve count, then for each curve its point count and its
// points, output before input. The own format keeps 16-bit levels, while the editor format holds
// levels from 0 to 255 and a fixed number of curves. Saving builds all the bytes before it touches
// the file, and loading checks the records it will use before it changes a curve, so bad input
// leaves the caller's record as it was.
constexpr OSType kOwnType = FourCC("crvQ");
constexpr OSType kEditorType = FourCC("8BSC");
constexpr int kEditorCurves = 5;
constexpr int kEditorMaxCount = 19;
constexpr int kEditorLoadCount = 4;

void PutS16(std::vector<std::uint8_t>* out, int value) {
  out->push_back(std::uint8_t(UInt16(value) >> 8));
  out->push_back(std::uint8_t(value));
}

void PutIdentityRecord(std::vector<std::uint8_t>* out) {
  // Two points, (0, 0) and (255, 255), make a straight line that leaves levels unchanged.
  PutS16(out, 2);
  for (int v : {0, 0, 255, 255}) PutS16(out, v);
}

const UPOINT* ChannelCurve(const CurveData& record, SInt16 count, int i) {
  // With a count of 1 the current channel is meant, clamped to the array; otherwise i is the
  // channel itself.
  const int channel = count == 1 ? std::clamp<int>(record.channel, 0, kCurveChannels - 1) : i;
  return record.curves[channel];
}

// A record's curve as the reader builds it, at most 32 points.
// The editor's levels are widened by 257 (255 becomes 65535); a level
// above 255 counts as 255.
void BuildCurve(const std::uint8_t* points, int n, bool editor, UPOINT* curve) {
  auto value = [&](std::size_t at) {
    const UInt16 v = be::Get16(points + at);
    return editor ? UInt16(std::min<UInt16>(v, 255) * 257) : v;
  };
  auto stored = [&](int k) { return UPOINT{value(4 * k), value(4 * k + 2)}; };
  int at = 0;
  // The caller passes at least one point, as the first is read unchecked. A curve that starts
  // above input 0 gets an extra point there with the same output, so it runs flat to the left
  // edge.
  if (stored(0).input != 0) curve[at++] = UPOINT{stored(0).output, 0};
  int take = std::min(n, kMaxCurvePoints - at);
  // Gives up the last point when the array would be full without one at input 65535. With 32
  // stored points starting at input 5 and none at the end, 1 slot is used, 31 would be taken, and
  // dropping one leaves the last slot for the closing point.
  if (stored(take - 1).input != 0xFFFF && at + take == kMaxCurvePoints) --take;
  for (int k = 0; k < take; ++k) curve[at++] = stored(k);
  if (curve[at - 1].input != 0xFFFF) {
    curve[at] = UPOINT{curve[at - 1].output, 0xFFFF};
    ++at;
  }
  if (at < kMaxCurvePoints) curve[at] = UPOINT{0, 0};
}

}  // namespace

SInt16 CurveModeChannels(SInt16 colourMode) {
  switch (colourMode) {
    case kCurveModeCMYK: return 5;
    case kCurveModeRGB: return 4;
    default: return 1;
  }
}

void CurveFileKind(SInt16 format, OSType* type, OSType* creator) {
  switch (format) {
    case kCurveFileEditor: *type = kEditorType, *creator = FourCC("8BIM"); break;
    case kCurveFileText: *type = FourCC("TEXT"), *creator = FourCC("????"); break;
    default: *type = kOwnType, *creator = FourCC("zrQ5"); break;
  }
}

OSErr MakeCurveFileBytes(const CurveData& record, SInt16 format, SInt16 count, std::vector<std::uint8_t>* bytes) {
  count = std::clamp<SInt16>(count, 1, kCurveChannels);
  const bool editor = format == kCurveFileEditor;
  if (editor) {
    for (int i = 0; i < count; ++i)
      if (CurvePointCount(ChannelCurve(record, count, i)) > kCurveFileEditorMaxPoints) return kCurveFileEditorPointsErr;
  }
  std::vector<std::uint8_t> out;
  PutS16(&out, 1);
  // The editor's header says 5 whatever was asked for; the loop at the end makes up the
  // difference, with one straight curve after the 4 of RGB.
  PutS16(&out, editor ? kEditorCurves : count);
  for (int i = 0; i < count; ++i) {
    const UPOINT* curve = ChannelCurve(record, count, i);
    const int n = CurvePointCount(curve);
    // An empty curve becomes a straight line for the editor, while the own format stores a point
    // count of 0.
    if (editor && n == 0) {
      PutIdentityRecord(&out);
      continue;
    }
    PutS16(&out, n);
    for (int k = 0; k < n; ++k) {
      // The high byte is the editor's level. 65535 becomes 255 and reads back as 65535, but 32768
      // becomes 128 and reads back as 32896.
      PutS16(&out, editor ? curve[k].output >> 8 : curve[k].output);
      PutS16(&out, editor ? curve[k].input >> 8 : curve[k].input);
    }
  }
  for (int i = count; editor && i < kEditorCurves; ++i) PutIdentityRecord(&out);
  *bytes = std::move(out);
  return noErr;
}

OSErr ReadCurveFileBytes(const std::uint8_t* data, std::size_t size, OSType type, SInt16 colourMode,
                         CurveData* record) {
  if (!record || size < 4) return kCurveFileCountErr;
  const bool editor = type == kEditorType;
  int count = be::GetS16(data + 2);
  if (editor) {
    if (count < 0 || count > kEditorMaxCount) return kCurveFileCountErr;
    // Files with up to 19 curves are accepted, but just the first four are used, so the fifth
    // curve of a CMYK record stays as it was.
    count = std::min(count, kEditorLoadCount);
  } else if (count != 1 && count != 4 && count != 5) {
    return kCurveFileCountErr;
  }
  count = std::min<int>(count, CurveModeChannels(colourMode));

  // Every record found whole before any curve changes.
  std::size_t offsets[kCurveChannels];
  int points[kCurveChannels];
  std::size_t at = 4;
  for (int i = 0; i < count; ++i) {
    if (size - at < 2) return kCurveFileCountErr;
    points[i] = be::GetS16(data + at);
    offsets[i] = at + 2;
    // Testing against the bytes left keeps at no greater than size, so the unsigned subtraction
    // above cannot wrap. Three points, for example, need 12 bytes after their count.
    if (points[i] < 0 || std::size_t(points[i]) * 4 > size - offsets[i]) return kCurveFileCountErr;
    at = offsets[i] + std::size_t(points[i]) * 4;
  }
  for (int i = 0; i < count; ++i) {
    // A single curve goes to the current channel, whether the file held one or the colour mode has
    // one.
    const int channel = count == 1 ? std::clamp<int>(record->channel, 0, kCurveChannels - 1) : i;
    UPOINT* curve = record->curves[channel];
    if (points[i] == 0)
      curve[0] = UPOINT{0xFFFF, 0xFFFF};
    else
      BuildCurve(data + offsets[i], points[i], editor, curve);
  }
  return noErr;
}

OSErr LoadCurveFile(const FSSpec& file, SInt16 colourMode, CurveData* record) {
  FInfo info{};
  std::string path;
  if (FSpGetFInfo(&file, &info) != noErr || FSSpecToPath(&file, &path) != noErr) return fnfErr;
  // One byte past the most a curve file holds tells a file too large.
  std::vector<std::uint8_t> bytes;
  const OSErr err = TBReadRegularFile(path.c_str(), kCurveFileMaxBytes + 1, &bytes);
  if (err == fnfErr) return fnfErr;
  if (err != noErr || bytes.size() > kCurveFileMaxBytes) return kCurveFileReadErr;
  return ReadCurveFileBytes(bytes.data(), bytes.size(), info.fdType, colourMode, record);
}

OSErr SaveCurveFile(const FSSpec& file, bool replacing, const CurveData& record, SInt16 format, SInt16 count) {
  std::vector<std::uint8_t> bytes;
  // A curve with too many points for the editor fails here, before an existing file is replaced.
  if (const OSErr err = MakeCurveFileBytes(record, format, count, &bytes)) return err;
  std::string path;
  if (const OSErr err = FSSpecToPath(&file, &path)) return err;
  FInfo existing{};
  if (!replacing && FSpGetFInfo(&file, &existing) == noErr) return dupFNErr;
  if (const OSErr err = TBReplaceFile(path.c_str(), bytes.data(), bytes.size())) return err;
  FInfo info{};
  // The present file information is read first so that the call below changes the type and creator
  // and keeps the rest.
  FSpGetFInfo(&file, &info);
  CurveFileKind(format, &info.fdType, &info.fdCreator);
  return FSpSetFInfo(&file, &info);
}
