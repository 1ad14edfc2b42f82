// SPDX-License-Identifier: GPL-3.0-or-later
// The dropper's readings. A dropper scenario (a small sequence of the
// scenario file, cached by job kind) runs over the patch of the preview
// image: its image-data taps see the image as scanned (input densities
// through the scanner's density correction), before the job's corrections
// and after them, in the job's own colour format (CMYK and Lab jobs too).
// A job kind without a scenario (halftone jobs) reads the preview's two
// buffers instead: the preview image before the corrections, the display
// buffer after them.
// Each group goes through the same tap: channels chosen by image type,
// averaged over the square, then converted to the depth and format asked
// for.
#include <glimmerset/DropperUtils.h>

#include "FamilyLinks.h"
#include "HookTable.h"

#include <glimmerset/PreviewBuffer.h>

#include <servicore/BaseModule.h>
#include <servicore/BufferManager.h>
#include <servicore/DensityTables.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobProfiles.h>
#include <servicore/LchBuffers.h>
#include <servicore/NegFilmProfiles.h>
#include <servicore/PreviewImage.h>
#include <servicore/ScanSequence.h>
#include <servicore/SequencePacket.h>
#include <servicore/SequenceSelection.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <widgetry/DialogResourceFiles.h>
#include <widgetry/LabConverter.h>

#include <pixelmill/DensityRange.h>
#include <pixelmill/FilmTables.h>
#include <pixelmill/LabLch.h>

#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstring>

namespace {

SInt16 gDropperAICScreen = kT3DUNoScreen;
DListID gDropperScenarioList = nullptr;
BufferListRef gDropperBufRef = nullptr;
SInt16 gT3DUScenarioRefNum = 0;

// Interface strings: the settings folder and the scenario file in it.
constexpr SInt16 kSettingsFolderString = 106, kScenarioFileString = 179;
constexpr SInt16 kScenarioFileErr = -18301;
// Actions of the scenario tables: the shared work buffers, the readout of
// the information window and tag windows, the readout of a tool screen.
constexpr SQSC_Action kBuffersAction = 0, kReadoutAction = 2, kScreenAction = 3;
// The selective-colour word's flag that a readout run must not see.
constexpr UInt16 kSelectiveColourFlag = 0x8000;
constexpr int kMaxTaps = 4;

// Everything one request collects: the caller's arrays, what each group
// delivered, and where to average.
struct DropperStruct {
  UInt16* values[4];  // input, before, after, display
  SInt16 counts[4];
  SInt16 depths[4];
  SInt16 formats[2];  // before, after
  SInt16 modelCode;
  SInt16 imageType;  // the job's, also while a run sees it as colour
  UISB* settings;
  UIPB* params;
  Rect avg;  // in patch coordinates
  LONGRECT image;
  DCRef densityRef;
  bool densityBytes;  // the preview image keeps a negative in density steps
};
enum { kInput = 0, kBefore = 1, kAfter = 2, kDisplay = 3 };

constexpr SInt16 kChannelCodes[3] = {1, 2, 4};

// The patch of a locked preview buffer as an image of its own.
IMAGEBUF PatchOf(const IMAGEBUF& whole, const LONGRECT& r) {
  IMAGEBUF patch = whole;
  const SInt32 bytes = whole.format == kIBFormat0rgb ? 4 : 3;
  patch.planes[0] = whole.planes[0] + Size(r.top) * whole.rowBytes + Size(r.left) * bytes;
  patch.width = r.right - r.left;
  patch.height = r.bottom - r.top;
  return patch;
}

SInt16 DropperGetInputValues(DropperStruct& d, const IMAGEBUF& image) {
  if (image.depth < 24 || image.format != kIBFormatcrgb || !d.values[kInput]) return 0;
  const SInt16 bits = SInt16(image.depth / 3);
  // Bytes of density steps stand for levels of the scanner's 16 bits.
  const bool steps = d.densityBytes && bits == 8;
  d.counts[kInput] = 3;
  d.depths[kInput] = steps ? SInt16(16) : bits;
  for (SInt16 c = 0; c < 3; ++c) {
    const UInt16 average = AveragePixelsInRect(&image, &d.avg, c);
    d.values[kInput][c] = steps ? IP2_CorrectedLevel2Density(16, NEG_PreviewLevel(UInt8(average), 16),
                                                             kChannelCodes[c], d.densityRef)
                                : IP2_CorrectedLevel2Density(bits, average, kChannelCodes[c], d.densityRef);
  }
  return 1;
}

SInt16 DropperGetGroupValues(DropperStruct& d, int group, const IMAGEBUF& image) {
  if (!d.settings || !d.params || !d.values[group]) return 0;
  SInt16 first = 0, last = 0, depth = 0, format = 0;
  if (!T3DU_GetBeforeAfterChannelsDepth(d.imageType, &image, &first, &last, &depth, &format))
    return 0;
  d.counts[group] = SInt16(last - first + 1);
  d.depths[group] = depth;
  d.formats[group - kBefore] = format;
  for (SInt16 k = 0; k <= last - first; ++k)
    d.values[group][k] = AveragePixelsInRect(&image, &d.avg, SInt16(first + k));
  return 1;
}

// Only colour jobs show a displayed colour.
SInt16 DropperGetDisplayValues(DropperStruct& d, const IMAGEBUF& image) {
  if (image.depth != 24 || (image.format != kIBFormatcrgb && image.format != kIBFormat0rgb) || !d.values[kDisplay])
    return 0;
  if (!d.settings || d.imageType < 3) return 0;
  d.counts[kDisplay] = 3;
  d.depths[kDisplay] = 8;
  for (SInt16 c = 0; c < 3; ++c) d.values[kDisplay][c] = AveragePixelsInRect(&image, &d.avg, c);
  return 1;
}

// ---- The scenarios' taps ----------------------------------------------------------------

DropperStruct& Dropper(long refCon) { return *reinterpret_cast<DropperStruct*>(refCon); }

SInt16 TapInput(long refCon, LONGRECT, LONGRECT, IMAGEBUF image) { return DropperGetInputValues(Dropper(refCon), image); }
SInt16 TapBefore(long refCon, LONGRECT, LONGRECT, IMAGEBUF image) {
  return DropperGetGroupValues(Dropper(refCon), kBefore, image);
}
SInt16 TapAfter(long refCon, LONGRECT, LONGRECT, IMAGEBUF image) {
  return DropperGetGroupValues(Dropper(refCon), kAfter, image);
}

// The sequence's tap modules from the output end (at most four): the first
// sees the image after the corrections, the last the image as scanned.
int DropperTaps(SSEQ* seq, BaseModule* (&taps)[kMaxTaps]) {
  int found = 0;
  BaseModule* tap = nullptr;
  const auto answer = reinterpret_cast<std::intptr_t>(&tap);
  SInt16 asked = seq->getModule(nullptr, kImageDataModuleType, kObjModuleID, 0, 0, 0, answer);
  while (asked == 1 && tap && found < kMaxTaps) {
    taps[found++] = tap;
    BaseModule* from = tap;
    tap = nullptr;
    asked = seq->getModule(from, kImageDataModuleType, kObjNextModuleID, 0, 0, 0, answer);
  }
  return found;
}

// Hands every tap its callback with the request's block as reference; 1
// when the sequence has a tap.
SInt16 SetDropperScenarioCallbacks(SSEQ* seq, DropperStruct* d) {
  BaseModule* taps[kMaxTaps] = {};
  const int found = DropperTaps(seq, taps);
  static constexpr ImageDataCallback kByDistance[kMaxTaps] = {TapInput, TapBefore, TapAfter, TapAfter};
  for (int i = found - 1; i >= 0; --i)
    seq->setModule(taps[i], kImageDataModuleType, kObjCallBacks, 0, 0,
                   reinterpret_cast<std::intptr_t>(kByDistance[found - 1 - i]), reinterpret_cast<std::intptr_t>(d));
  return found > 0 ? 1 : 0;
}

// Runs `what` with the selective-colour flag of the parameters cleared.
template <class F>
auto WithoutSelectiveFlag(UIPB* params, F what) {
  const UInt16 word = params->u16(uipb::kSelectiveColorWord);
  params->set16(uipb::kSelectiveColorWord, UInt16(word & ~kSelectiveColourFlag));
  auto result = what();
  params->set16(uipb::kSelectiveColorWord, word);
  return result;
}

SInt16 OpenT3DUScenarioResources() {
  FSSpec folder{};
  if (SJFMGetKorvessaFolder(&folder, 0) != 1) return fnfErr;
  FSSpec settings{}, file{};
  OSErr error = FSMakeFSSpec(folder.vRefNum, folder.parID, GetUIString(kSettingsFolderString, 0, nullptr, nullptr),
                             &settings);
  if (error == noErr) error = SJFMMakeDirFSSp(&settings);
  if (error == noErr)
    error = FSMakeFSSpec(settings.vRefNum, settings.parID, GetUIString(kScenarioFileString, 0, nullptr, nullptr), &file);
  if (error == noErr) error = T3_DLG_OpenFlatResourceFile(&file, &gT3DUScenarioRefNum, fsRdPerm);
  if (error != noErr) gT3DUScenarioRefNum = 0;
  return error;
}

// The work buffers every scenario shares, from the buffers' table.
SInt16 T3DU_DropperSequenceAllocation() {
  const SInt16 depthFlag = Policy_PreviewDepth(nullptr, nullptr) != 8 ? 1 : 0;
  ModuleTableHdl table =
      SSEQ::getSequence(GetSequenceResType(0), SInt16(GetSequenceID(kSQSCInfoWindow, -1, 3, 0, depthFlag, -1,
                                                                     kBuffersAction)));
  if (!table) return 0;
  gDropperBufRef = BUFMAllocateBuffers(table, -1, 0, 0);
  SSEQ::disposeSequence(table);
  return gDropperBufRef ? 1 : 0;
}

// Reads one preview buffer's patch through `tap`; false when the buffer
// holds no image or the patch does not lie inside it.
template <class Tap>
bool ReadPatch(BufferType type, const LONGRECT& r, Tap tap) {
  IMAGEBUF whole{};
  if (!PRVMLockPreviewBuffer(type, &whole)) return false;
  const bool inside = r.left >= 0 && r.top >= 0 && r.right <= whole.width && r.bottom <= whole.height &&
                      r.right > r.left && r.bottom > r.top;
  if (inside) tap(PatchOf(whole, r));
  PRVMUnlockPreviewBuffer(type);
  return inside;
}

bool LCHReadout(const UISB* settings, const UIPB* params) {
  const SInt16 type = settings->s16(uisb::kImageType);
  return params->s16(uipb::kAutoCorrectionMode) != 0 && (params->u16(uipb::kColorMeter) & 0xF0) != 0 && type >= 3 &&
         type <= 7;
}

void HandOut(const DropperGroup& g, SInt16 count, const UInt16* values, SInt16 depth) {
  if (!g.count || !g.values) return;
  *g.count = count;
  std::memcpy(g.values, values, sizeof(UInt16) * 4);
  if (g.depth) *g.depth = depth;
}

// A before or after group: format, then depth, each converted to what was
// asked and written back.
// Under the LCH readout of a colour job "as delivered" means LCH, as the
// tool window works in it.
void HandOutConverted(const DropperGroup& g, DropperStruct& d, int group) {
  if (!g.count || !g.values) return;
  SInt16 count = d.counts[group], depth = d.depths[group], format = d.formats[group - kBefore];
  if (count > 0) {
    SInt16 wanted = g.format ? *g.format : SInt16(-1);
    if (wanted == -1 && LCHReadout(d.settings, d.params)) wanted = kIBFormatLCH;
    format = SetRequestedFormat(wanted, depth, format, &count, d.values[group], d.settings, d.params);
    if (g.depth) depth = SetRequestedDepth(*g.depth, depth, format, count, d.values[group]);
  }
  HandOut(g, count, d.values[group], depth);
  if (g.format) *g.format = format;
}

// Borrowed conversion tables, one per direction, kept for the depth last
// asked (the cache owns them).
struct BorrowedTable {
  char** table = nullptr;
  UInt32 size = 0;
};
BorrowedTable gLCH2Lab, gLab2LCH;

const void* ConversionTable(BorrowedTable& kept, UInt16 depth, bool toLab) {
  const UInt32 size = toLab ? T3_LCH2LAB_GetLCH2LabBufferSize(depth) : T3_LCH2LAB_GetLab2LCHBufferSize(depth);
  if (size != kept.size) kept = BorrowedTable{};
  if (!kept.table) {
    char** table = nullptr;
    const SInt16 got = toLab ? T3_LCH2LAB_GetLCH2LabBuffer(depth, size, &table)
                             : T3_LCH2LAB_GetLab2LCHBuffer(depth, size, &table);
    if (got == 1 && table) kept = BorrowedTable{table, size};
  }
  // Without a table the single-pixel conversions use their formulas.
  return kept.table ? *kept.table : nullptr;
}

// One pixel through the colour-management converter of the job.
bool ConvertPixel(SInt16 from, SInt16 to, SInt16 depth, SInt16 count, SInt16 resultCount, UInt16* values,
                  const UISB* settings, const UIPB* params) {
  if (!settings || !params) return false;
  const bool words = depth > 8;
  UInt16 source[4] = {}, target[4] = {};
  UInt8 sourceBytes[4] = {}, targetBytes[4] = {};
  for (SInt16 i = 0; i < count && i < 4; ++i) {
    source[i] = values[i];
    sourceBytes[i] = UInt8(values[i]);
  }
  auto image = [&](SInt16 samples, SInt16 format, void* pixels) {
    IMAGEBUF b{};
    b.depth = SInt16(samples * (words ? 16 : 8));
    b.format = format;
    b.width = 1;
    b.height = 1;
    b.rowBytes = samples * (words ? 2 : 1);
    b.planes[0] = static_cast<Ptr>(pixels);
    return b;
  };
  IMAGEBUF s = image(count, from, words ? static_cast<void*>(source) : sourceBytes);
  IMAGEBUF t = image(resultCount, to, words ? static_cast<void*>(target) : targetBytes);
  QLabConverter converter;
  if (converter.Init(PSGroupRef(params->u32(uipb::kGroupManager)), PSRef(settings->u32(uisb::kProfileSetRef))) != 1)
    return false;
  int ok = 0;
  if (from == kIBFormatLAB && to == kIBFormatCMYK) ok = converter.Lab2CMYK(&s, &t);
  else if (from == kIBFormatLAB) ok = converter.Lab2OutputRGB(&s, &t);
  else if (from == kIBFormatCMYK) ok = converter.CMYK2Lab(&s, &t);
  else ok = converter.OutputRGB2Lab(&s, &t);
  if (ok != 1) return false;
  for (SInt16 i = 0; i < resultCount; ++i) values[i] = words ? target[i] : targetBytes[i];
  return true;
}

}  // namespace

// ---- Screens -----------------------------------------------------------------------------

SInt16 T3DU_SetAICScreen(SInt16 screen) {
  if (screen != kT3DUNoScreen && (screen < -1 || screen > 5)) return 0;
  gDropperAICScreen = screen;
  return 1;
}

SInt16 T3DU_GetAICScreen() { return gDropperAICScreen; }

// ---- Rectangles ---------------------------------------------------------------------------

Rect* T3DU_GetAveragingRect(Rect* out, SInt16 h, SInt16 v, SInt16 size) {
  if (!out) return out;
  const SInt16 half = SInt16((size - 1) / 2);
  out->left = SInt16(h - half);
  out->top = SInt16(v - half);
  out->right = SInt16(out->left + size);
  out->bottom = SInt16(out->top + size);
  return out;
}

SInt16 T3DU_GetImageRectForBufferPoint(const Rect* bounds, const Point* p, SInt16 size, Rect* out) {
  if (!p || !out) return 0;
  Rect b{};
  if (bounds) b = *bounds;
  else CallHook(GetFamilyLinks().GetBufferBounds, &b);
  const SInt16 w = SInt16(b.right - b.left), h = SInt16(b.bottom - b.top);
  const SInt16 width = std::max<SInt16>(0, std::min(size, w)), height = std::max<SInt16>(0, std::min(size, h));
  const SInt16 halfW = SInt16(width / 2), halfH = SInt16(height / 2);
  *out = Rect{SInt16(p->v - halfH), SInt16(p->h - halfW), SInt16(p->v - halfH + height), SInt16(p->h - halfW + width)};
  if (out->left < b.left) OffsetRect(out, SInt16(b.left - out->left), 0);
  if (out->top < b.top) OffsetRect(out, 0, SInt16(b.top - out->top));
  if (out->right > b.right) OffsetRect(out, SInt16(b.right - out->right), 0);
  if (out->bottom > b.bottom) OffsetRect(out, 0, SInt16(b.bottom - out->bottom));
  return 1;
}

SInt16 T3DU_GetImageAndAveragingRectForBufferPoint(const Rect* bounds, Rect* image, Rect* avg, const Point* p,
                                                   SInt16 size) {
  if (!image || !avg || !p) return 0;
  if (size < 1 || size > 5) size = 5;
  T3DU_GetImageRectForBufferPoint(bounds, p, 5, image);
  T3DU_GetAveragingRect(avg, SInt16(p->h - image->left), SInt16(p->v - image->top), size);
  return 1;
}

SInt16 T3DU_GetImageAndAveragingRect(Rect* image, Rect* avg, Point* windowPoint, SInt16 size) {
  if (!image || !avg || !windowPoint) return 0;
  Point offset{2, 2};
  if (!CallHook(GetFamilyLinks().GetPreviewImageDropperRect, windowPoint, &offset, SInt16(5), SInt16(5), image)) return 0;
  T3DU_GetAveragingRect(avg, offset.h, offset.v, size);
  return 1;
}

// ---- Values --------------------------------------------------------------------------------

namespace {

// One request: the DropperStruct made, `collect` filling it (its result is
// the request's), then every asked group handed out converted.
template <class Collect>
SInt16 DropperRequestRun(UISB* settings, UIPB* params, SInt16 modelCode, const Rect* image, const Rect* avg,
                         DropperRequest* request, Collect collect) {
  Handle block = NewHandleClear(sizeof(DropperStruct));
  if (!block) return memFullErr;
  HLock(block);
  DropperStruct& d = *reinterpret_cast<DropperStruct*>(*block);
  UInt16 local[4][4] = {};
  const DropperGroup* groups[4] = {&request->input, &request->before, &request->after, &request->display};
  for (int g = 0; g < 4; ++g)
    if (groups[g]->count && groups[g]->values) d.values[g] = local[g];
  d.modelCode = modelCode;
  d.imageType = settings->s16(uisb::kImageType);
  d.settings = settings;
  d.params = params;
  d.avg = *avg;
  d.image = LONGRECT{image->left, image->top, image->right, image->bottom};
  if (d.values[kInput]) d.densityRef = DCTMGetDensityCorrectionRef(modelCode, params->s16(uipb::kMaterial));
  SInt16 scanned = kMaterialReflective;
  PRVMGetPreviewInfo(nullptr, nullptr, &scanned, nullptr, nullptr);
  d.densityBytes = Policy_PreviewHoldsDensityBytes(scanned);

  const SInt16 result = collect(d);

  HandOut(request->input, d.counts[kInput], local[kInput], d.depths[kInput]);
  HandOutConverted(request->before, d, kBefore);
  HandOutConverted(request->after, d, kAfter);
  HandOut(request->display, d.counts[kDisplay], local[kDisplay], d.depths[kDisplay]);
  if (d.densityRef) DCTMReleaseDensityCorrectionRef(d.densityRef);
  DisposeHandle(block);
  return result;
}

// Without a scenario: the preview image before the corrections, the
// display buffer after them.
SInt16 CollectFromPreviewBuffers(DropperStruct& d) {
  SInt16 result = kT3DUNoSettings;
  if (ReadPatch(kPreviewImageBuffer, d.image, [&](const IMAGEBUF& patch) {
        DropperGetInputValues(d, patch);
        DropperGetGroupValues(d, kBefore, patch);
      }))
    result = 1;
  ReadPatch(kPreviewDisplayBuffer, d.image, [&](const IMAGEBUF& patch) {
    DropperGetGroupValues(d, kAfter, patch);
    DropperGetDisplayValues(d, patch);
  });
  return result;
}

// The scenario over the patch, its taps collecting as it goes.
SInt16 CollectFromScenario(SSEQ* seq, DropperStruct& d) {
  if (SetDropperScenarioCallbacks(seq, &d) != 1) return kT3DUNoSettings;
  if (PFLM_SetProfileSet2Job(d.settings, d.params) != 1) return kT3DUNoSettings;
  NEGCFPM_SetNegProfileRef2Job(d.settings, d.params);
  IMAGEBUF output{};
  ImageInfo info{};
  LONGRECT rect = d.image;
  // The preview holds RGB pixels whatever the job's kind: grey, bilevel and
  // indexed jobs run as colour, so the modules lay the preview's buffer out
  // as it is; the taps pick the kind's channels by the job's own type. A
  // bilevel job's one bit a sample is the scan's, not the preview's: its
  // run takes the preview's 8.
  const bool runAsColour = d.imageType == 0 || d.imageType == 1 || d.imageType == 2 || d.imageType == 4 ||
                           d.imageType == 7;
  const SInt16 bits = d.settings->s16(uisb::kBitsPerChannel);
  if (runAsColour) d.settings->setS16(uisb::kImageType, 3);
  if (runAsColour && bits < 8) d.settings->setS16(uisb::kBitsPerChannel, 8);
  const SInt16 result = WithoutSelectiveFlag(d.params, [&] {
    const SInt16 given = seq->parameters(d.settings, d.params, d.modelCode);
    if (given < 0) return given;
    return seq->doSequence(kSeqUpdateParameters | kSeqBufferInfo | kSeqJobRect | kSeqRun, nullptr, d.settings,
                           d.params, 0, nullptr, &info, &rect, &output);
  });
  d.settings->setS16(uisb::kImageType, d.imageType);
  d.settings->setS16(uisb::kBitsPerChannel, bits);
  // The callbacks point into this request's block: take them away again.
  BaseModule* taps[kMaxTaps] = {};
  for (int i = DropperTaps(seq, taps) - 1; i >= 0; --i)
    seq->setModule(taps[i], kImageDataModuleType, kObjCallBacks, 0, 0, 0, 0);
  if (result == 1 && d.counts[kDisplay] == 0) DropperGetDisplayValues(d, output);
  return result;
}

}  // namespace

// ---- Scenarios -----------------------------------------------------------------------------

SInt16 T3DU_InitDropperSequenceList() {
  if (gDropperScenarioList) return 1;
  gDropperScenarioList = NewSCList();
  if (!gDropperScenarioList) return 0;
  const SInt16 previous = CurResFile();
  const SInt16 error = OpenT3DUScenarioResources();
  SInt16 result = 0;
  if (error != noErr) {
    ErrorMessage(FourCC("IW  "), 0, 1, kScenarioFileErr, 0);
    result = error;
  } else {
    result = T3DU_DropperSequenceAllocation();
  }
  UseResFile(previous);
  return result;
}

SInt16 T3DU_TermDropperSequenceList() {
  if (gDropperScenarioList) DisposeSCList(gDropperScenarioList);
  gDropperScenarioList = nullptr;
  if (gDropperBufRef) BUFMFreeBuffers(gDropperBufRef);
  gDropperBufRef = nullptr;
  gLCH2Lab = BorrowedTable{};
  gLab2LCH = BorrowedTable{};
  if (gT3DUScenarioRefNum > 0) CloseResFile(gT3DUScenarioRefNum);
  gT3DUScenarioRefNum = 0;
  return 1;
}

void T3DU_FlushDropperScenarios() {
  if (gDropperScenarioList) FlushSCList(gDropperScenarioList);
}

SSEQ* T3DU_GetDropperScenario(SInt16 colourSpace, SInt16 imageType, SInt16 depth, SInt16 screen, SInt16 lchReadout) {
  if (!gDropperScenarioList || gT3DUScenarioRefNum <= 0) return nullptr;
  const bool lch = colourSpace == 1 && lchReadout == 1;
  const SQSC_Action action = screen < 0 ? (lch ? 4 : kReadoutAction) : (lch ? 5 : kScreenAction);
  if (screen < 0) screen = 0;
  const SInt16 previous = CurResFile();
  UseResFile(gT3DUScenarioRefNum);
  SInt16 status = 0;
  SSEQ* seq =
      SCListGetSC(gDropperScenarioList, kSQSCInfoWindow, colourSpace, imageType, depth, -1, action, screen, &status);
  UseResFile(previous);
  if (!seq || status <= 0) return nullptr;
  // The preview's buffers may have been made again since the sequence was
  // cached; the request hands it the settings it asks with.
  BufferListRef preview = PRVMGetPreviewBuffers();
  if (!preview || !gDropperBufRef || seq->assignBuffers(preview) != 1 || seq->assignBuffers(gDropperBufRef) != 1)
    return nullptr;
  return seq;
}

// ---- Values --------------------------------------------------------------------------------

SInt16 T3DU_GetValuesFromDropperSequence(SSEQ* seq, UISB* settings, UIPB* params, SInt16 modelCode,
                                         const Rect* image, const Rect* avg, DropperRequest* request) {
  if (!seq || !settings || !params || !image || !avg || !request) return kT3DUNoSettings;
  return DropperRequestRun(settings, params, modelCode, image, avg, request,
                           [&](DropperStruct& d) { return CollectFromScenario(seq, d); });
}

SInt16 T3DU_GetValuesFromDropper(UISB* settings, UIPB* params, SInt16 modelCode, SInt16 screen, const Rect* image,
                                 const Rect* avg, DropperRequest* request) {
  if (!settings || !params || !image || !avg || !request) return kT3DUNoSettings;
  if (screen < 0) screen = gDropperAICScreen;
  const SInt16 type = settings->s16(uisb::kImageType);
  const SInt16 space = type == 0 || type == 1 ? 0 : params->s16(uipb::kAutoCorrectionMode) != 0 ? 1 : 0;
  const SInt16 lch = (params->u16(uipb::kColorMeter) & 0xF0) != 0 ? 1 : 0;
  const SInt16 depth = Policy_PreviewDepth(nullptr, nullptr) > 8 ? 1 : 0;
  if (SSEQ* seq = T3DU_GetDropperScenario(space, GetSequenceImageType(settings, params), depth, screen, lch))
    return T3DU_GetValuesFromDropperSequence(seq, settings, params, modelCode, image, avg, request);
  // Job kinds the scenario file has no table for.
  return DropperRequestRun(settings, params, modelCode, image, avg, request, CollectFromPreviewBuffers);
}

// ---- Arithmetic ------------------------------------------------------------------------------

bool T3DU_GetBeforeAfterChannelsDepth(SInt16 imageType, const IMAGEBUF* buffer, SInt16* first, SInt16* last,
                                      SInt16* depth, SInt16* format) {
  if (!buffer) return false;
  const SInt16 bits = buffer->depth, d3 = SInt16(bits / 3), f = buffer->format;
  auto set = [&](SInt16 a, SInt16 b, SInt16 dp, SInt16 fm) {
    *first = a;
    *last = b;
    *depth = dp;
    *format = fm;
    return true;
  };
  const bool rgb24 = bits > 23 && (f == kIBFormatcrgb || f == kIBFormat0rgb);
  if (f == kIBFormatLAB || f == kIBFormatLCH) return set(0, 2, d3, f);
  if ((imageType == 0 || imageType == 2) && bits <= 15 && f == kIBFormatRGB) return set(0, 0, bits, 0);
  if ((imageType == 0 || imageType == 2) && rgb24) return set(1, 1, d3, 0);
  if ((imageType == 3 || imageType == 4 || imageType == 7) && rgb24) return set(0, 2, d3, kIBFormatcrgb);
  if (imageType == 6 && bits > 23 && f == kIBFormatLAB) return set(0, 2, d3, kIBFormatLAB);
  if (imageType == 5 && bits > 31 && f == kIBFormatCMYK) return set(0, 3, SInt16(bits / 4), kIBFormatCMYK);
  return false;
}

UInt16 AveragePixelsInRect(const IMAGEBUF* buffer, const Rect* rect, SInt16 channel) {
  if (!buffer || !buffer->planes[0] || buffer->width <= 0 || buffer->height <= 0) return 0;
  const Rect r = rect ? *rect : Rect{0, 0, SInt16(std::min<SInt32>(buffer->height, 32767)),
                                     SInt16(std::min<SInt32>(buffer->width, 32767))};
  const SInt32 w = SInt32(r.right) - r.left, h = SInt32(r.bottom) - r.top;
  if (w <= 0 || h <= 0) return 0;
  const SInt32 left = std::max<SInt32>(r.left, 0), top = std::max<SInt32>(r.top, 0);
  const SInt32 right = std::min<SInt32>(r.right, buffer->width), bottom = std::min<SInt32>(r.bottom, buffer->height);
  if (right <= left || bottom <= top) return 0;  // nothing of the buffer to repeat
  const SInt32 cutL = left - r.left, cutR = r.right - right, cutT = top - r.top, cutB = r.bottom - bottom;

  SInt32 step = 1, sample = channel;
  if (buffer->depth >= 24) {
    switch (buffer->format) {
      case kIBFormatcrgb: case kIBFormatLAB: case kIBFormatLCH: step = 3; break;
      case kIBFormatCMYK: step = 4; break;
      case kIBFormat0rgb: step = 4; sample = channel + 1; break;
      default: return 0;  // no defined layout
    }
  }
  const bool bytes = buffer->depth == 8 || buffer->depth == 24 || buffer->depth == 32;
  const UInt8* base = reinterpret_cast<const UInt8*>(buffer->planes[0]);
  UInt64 sum = 0;
  SInt32 y = top;
  for (SInt32 row = 0; row < h; ++row) {
    const UInt8* line = base + Size(y) * buffer->rowBytes;
    SInt32 x = left;
    for (SInt32 col = 0; col < w; ++col) {
      const Size at = Size(x) * step + sample;
      // Bands of 16-bit samples may start at any byte of a work buffer.
      UInt16 word = 0;
      if (!bytes) std::memcpy(&word, line + at * 2, sizeof word);
      sum += bytes ? line[at] : word;
      if (col >= cutL && col < w - cutR - 1) ++x;
    }
    if (row >= cutT && row < h - cutB - 1) ++y;
  }
  return UInt16(sum / UInt64(SInt64(w) * h));
}

UInt16 ChangeSampleDepth(UInt16 v, SInt16 from, SInt16 to) {
  if (from < 1 || from > 16 || to < 1 || to > 16 || from == to) return v;
  if (to < from) return UInt16(v >> (from - to));
  UInt32 out = 0;
  for (SInt32 shift = to - from; shift > -from; shift -= from)
    out |= shift >= 0 ? UInt32(v) << shift : UInt32(v) >> -shift;
  return UInt16(out);
}

SInt16 SetRequestedDepth(SInt16 wanted, SInt16 delivered, SInt16, SInt16 count, UInt16* values) {
  if (wanted == delivered || !values) return delivered;
  if (wanted != 8 && wanted != 10 && wanted != 12 && wanted != 14 && wanted != 16) return delivered;
  if (delivered < 1 || delivered > 16) return delivered;
  for (SInt16 i = 0; i < count && i < 4; ++i) values[i] = ChangeSampleDepth(values[i], delivered, wanted);
  return wanted;
}

SInt16 SetRequestedFormat(SInt16 wanted, SInt16 depth, SInt16 delivered, SInt16* count, UInt16* values,
                          const UISB* settings, const UIPB* params) {
  if (!count || !values || wanted == delivered || wanted == -1 || *count <= 2) return delivered;
  if (depth < 8 || depth > 16) return delivered;
  if (delivered == kIBFormatLCH) {
    LCH_PixelLCH2Lab(depth, ConversionTable(gLCH2Lab, UInt16(depth), true), values[0], values[1], values[2],
                     &values[0], &values[1], &values[2]);
    delivered = kIBFormatLAB;
    if (wanted == kIBFormatLAB) return wanted;
  }
  const bool toLabFamily = wanted == kIBFormatLAB || wanted == kIBFormatLCH;
  SInt16 target = 0, resultCount = 0;
  if (delivered == kIBFormatLAB && wanted == kIBFormatCMYK) target = kIBFormatCMYK, resultCount = 4;
  else if (delivered == kIBFormatLAB && wanted == kIBFormatcrgb) target = kIBFormatcrgb, resultCount = 3;
  else if (delivered == kIBFormatCMYK && toLabFamily) target = kIBFormatLAB, resultCount = 3;
  else if (delivered == kIBFormatcrgb && toLabFamily) target = kIBFormatLAB, resultCount = 3;
  else if (!(delivered == kIBFormatLAB && wanted == kIBFormatLCH)) return delivered;  // no conversion for the pair
  if (target != 0) {
    if (!ConvertPixel(delivered, target, depth, *count, resultCount, values, settings, params)) return delivered;
    *count = resultCount;
  }
  if (wanted == kIBFormatLCH) {
    LCH_PixelLab2LCH(depth, ConversionTable(gLab2LCH, UInt16(depth), false), values[0], values[1], values[2],
                     &values[0], &values[1], &values[2]);
    *count = 3;
  }
  return wanted;
}
