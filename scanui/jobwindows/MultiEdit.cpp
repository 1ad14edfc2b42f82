// SPDX-License-Identifier: GPL-3.0-or-later
// Editing several jobs at once: which controls the selected jobs differ
// in, and copying one control's settings from the edited job to the others.
#include <glimmerset/MultiEdit.h>
#include <glimmerset/SettingFlags.h>

#include "FamilyLinks.h"
#include "HookTable.h"
#include "InputUtils.h"

#include <glimmerset/MessageBus.h>

#include <servicore/BaseGlobals.h>
#include <servicore/FrameEngine.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobProfiles.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <cmath>
#include <cstring>
#include <vector>

// Compares the job being edited with the other selected jobs, one control at a time, and writes
// chosen controls' values from it into them. A control is a single-bit flag from one of two
// families: window controls, handled by switches, and tool controls, described by a table and
// lists of byte ranges in the settings block. One entry point refreshes gMECB, the shared record
// of differing and inapplicable controls; another does the copying. Both read the selection afresh
// and leave out the edited job. Some copies pass through the single shared frame engine, which
// must be given the edited job back afterwards.
MultiEditControlBlock gMECB{};

namespace {

using namespace uisb;

// The flag loops below start at the first constant and shift left by one bit until they pass the
// last, so a control must be a single bit inside these bounds to be visited at all. The bounds in
// the next line work the same way for the tool controls.
constexpr UInt32 kSWFirst = kSWJobMenu, kSWLast = 0x800000;
constexpr UInt32 kAICFirst = kAICDensityRange, kAICLast = kAICAutoCorrection;
// An FSSpec holds a 2-byte volume number, a 4-byte folder ID and a 64-byte name: 2 + 4 + 64 = 70.
constexpr std::size_t kFSSpecBytes = 70;
constexpr std::size_t kCurveHead = 12;  // the first three points of a curve block


// The selected jobs, read once from the job database's array.
std::vector<UInt32> SelectedJobs(bool* found) {
  std::vector<UInt32> jobs;
  // The array handle belongs to this function once it has been handed over, so it is disposed of
  // after the IDs are copied out.
  Handle array = nullptr;
  *found = SJDB_GetSelectedJobsArray(&array) && array;
  if (!*found) return jobs;
  HLock(array);
  const Size size = GetHandleSize(array);
  const UInt8* p = reinterpret_cast<const UInt8*>(*array);
  // The array starts with a big-endian 16-bit count, and the 32-bit job IDs begin at byte 4. A
  // handle too short for that header counts as an empty list.
  const SInt16 count = size >= 4 ? be::GetS16(p) : SInt16(0);
  // The handle's real size limits the loop as well as the count. With a count of 3 in 14 bytes,
  // the IDs ending at bytes 8 and 12 are read, and the third, which would end at 16, is left out.
  for (SInt16 i = 0; i < count && 4 + 4 * Size(i + 1) <= size; ++i) jobs.push_back(be::Get32(p + 4 + 4 * i));
  HUnlock(array);
  DisposeHandle(array);
  return jobs;
}

// The settings block of a listed job, or null when its node is gone.
Handle JobSettings(UInt32 job) {
  Handle h = nullptr;
  // The handle is the job's own block and not a copy made here: the copy functions write straight
  // into it, and nothing in this code disposes of it.
  return SJDBGetUISB(job, nullptr, &h) == 1 && h && *h ? h : nullptr;
}

// Calls visit(job, block handle) for each listed job but skipJob that still
// has a settings block; stops when visit answers true.
template <typename Visit>
void ForOtherJobs(UInt32 skipJob, SInt16 count, const UInt32* jobs, Visit visit) {
  // A null list is treated like an empty one. Passing 0 as skipJob leaves out only a job whose ID
  // is 0.
  for (SInt16 i = 0; i < count && jobs; ++i) {
    if (jobs[i] == skipJob) continue;
    if (Handle h = JobSettings(jobs[i])) {
      if (visit(jobs[i], h)) return;
    }
  }
}

// A run of bytes in a settings block: offset from its start, then length. Comparing and copying
// work on raw bytes, so the same list of ranges serves for shorts, longs, names and curves.
struct Range {
  std::size_t at;
  std::size_t length;
};

bool SameRanges(const UISB& a, const UISB& b, const std::vector<Range>& ranges) {
  for (const Range& r : ranges)
    if (std::memcmp(a.at(r.at), b.at(r.at), r.length) != 0) return false;
  return true;
}

// Writes the listed ranges into the target block. The overload further down shares the name but
// only builds such a list.
void CopyRanges(const UISB& from, UISB& to, const std::vector<Range>& ranges) {
  for (const Range& r : ranges) std::memmove(to.at(r.at), from.at(r.at), r.length);
}

enum Layout { kGreyRGB, kCMYK, kLab };
// Image types 5 and 6 have their own fields for points, gammas and curves; the remaining types
// share one set.
Layout LayoutOf(const UISB& b) {
  const SInt16 type = b.s16(kImageType);
  return type == 5 ? kCMYK : type == 6 ? kLab : kGreyRGB;
}

// Scaling in percent, derived from the widths alone: a frame 300 wide with an output width of 600
// gives 200. An empty or inverted frame gives 0, which callers take as no scaling yet.
double Scaling(const UISB& b) {
  const SInt32 width = b.s32(kScanFrame + 8) - b.s32(kScanFrame);
  return width > 0 ? double(b.s32(kOutputWidth)) * 100.0 / double(width) : 0.0;
}

SInt32 FrameWidth(const UISB& b) { return b.s32(kScanFrame + 8) - b.s32(kScanFrame); }
SInt32 FrameHeight(const UISB& b) { return b.s32(kScanFrame + 12) - b.s32(kScanFrame + 4); }

long JobSize(Handle h) {
  long size = 0;
  SWUICalcJobSize(&size, reinterpret_cast<UISB**>(h));
  return size;
}

// ---- Tool controls: the fields each one covers -------------------------------

void WhiteBlackRanges(Layout layout, std::vector<Range>& out) {
  if (layout == kCMYK) {
    out.insert(out.end(), {{kCMYKShadow, 10}, {kCMYKHighlight, 10}});
  } else if (layout == kLab) {
    out.insert(out.end(), {{kLabShadow, 2}, {kLabHighlight, 2}});
  } else {
    out.insert(out.end(), {{kShadow, 8}, {kHighlight, 8}});
  }
}

// The curve method and, by the method, the gammas or the heads of the curves.
void ToneCurveRanges(Layout layout, SInt16 method, std::vector<Range>& out) {
  out.push_back({kCurveMethod, 2});
  // Method 3 is described by gammas, so no curve is listed for it.
  if (method == 3) {
    out.push_back(layout == kCMYK ? Range{kCMYKGamma, 10} : layout == kLab ? Range{kLabGamma, 2} : Range{kGamma, 8});
    return;
  }
  if (layout == kLab) {
    out.push_back({kCurveLightness, kCurveHead});
    return;
  }
  const std::size_t first = layout == kCMYK ? kCurveCMYKMaster : kCurveMaster;
  const int curves = layout == kCMYK ? 5 : 4;
  // The curve blocks follow one another at a fixed distance, so the third one (i = 2) starts at
  // first + 2 x kCurveBlockSize. CMYK has five of them, the grey and RGB layout four.
  for (int i = 0; i < curves; ++i) out.push_back({first + kCurveBlockSize * i, kCurveHead});
}

struct ToolFields {
  UInt32 flag;
  std::size_t automatic;  // short whose bit 0 is the tool's automatic bit; 0 none
  std::size_t name;       // the chosen stored setting's name; 0 none
};

// One row for each tool control that can be compared or copied. A flag without a row is ignored:
// ToolDiffers reports no difference for it and CopyTool leaves the target alone. A new tool
// therefore needs a row here and its ranges in CompareRanges.
constexpr ToolFields kTools[] = {
    {kAICDensityRangeMenu, kAutoFlags, kNameDensityRange},
    {kAICWhiteBlackPointsMenu, kWhiteBlackAuto, kNameWhiteBlack},
    {kAICToneCurveMenu, kCurveAuto, kNameToneCurve},
    {kAICBrightnessContrastMenu, 0, kNameBrightness},
    {kAICColorCorrectionMenu, 0, kNameColorCorrection},
    {kAICFilterMenu, 0, kNameFilter},
    {kAICDescreen, 0, kNameDescreen},
    {kAICFilmType, 0, 0},
    {kAICLCHWhiteBlackPointsMenu, kLchWBAuto, kNameLchWhiteBlack},
    {kAICLCHGradationMenu, kGradAuto, kNameLchGradation},
    {kAICLCHColorCastMenu, kCastAuto, kNameLchCast},
    {kAICLCHSaturationMenu, 0, kNameLchSaturation},
    {kAICSelectiveColorMenu, 0, kNameSelective},
    {kAICImageCategory, 0, kNameCategory},
    {kAICACR, 0, 0},
    {kAICAutoCorrection, 0, 0},
};

const ToolFields* ToolOf(UInt32 flag) {
  for (const ToolFields& t : kTools)
    if (t.flag == flag) return &t;
  return nullptr;
}

// The fields compared for a tool control, chosen by the reference block.
std::vector<Range> CompareRanges(UInt32 flag, const UISB& ref) {
  std::vector<Range> r;
  const Layout layout = LayoutOf(ref);
  switch (flag) {
    case kAICDensityRangeMenu: r = {{kAutoFlags, 2}, {kDMax, 8}, {kDMin, 8}}; break;
    case kAICWhiteBlackPointsMenu:
      r = {{kWhiteBlackAuto, 2}};
      WhiteBlackRanges(layout, r);
      break;
    case kAICToneCurveMenu:
      r = {{kCurveAuto, 2}};
      ToneCurveRanges(layout, ref.s16(kCurveMethod), r);
      break;
    case kAICBrightnessContrastMenu:
      // For image type 0 the threshold takes the place of the brightness; the contrast counts in
      // either case.
      r = ref.s16(kImageType) == 0 ? std::vector<Range>{{kThreshold, 2}, {kContrast, 2}}
                                   : std::vector<Range>{{kBrightness, 2}, {kContrast, 2}};
      break;
    case kAICColorCorrectionMenu: r = {{kRadius, 6}, {kColorCorrectionMode, 2}}; break;
    case kAICFilterMenu: r = {{kFilterSpec, kFSSpecBytes}}; break;
    case kAICDescreen: r = {{kDescreen, 2}}; break;
    case kAICFilmType: r = {{kNegFilmType, 2}}; break;
    case kAICLCHWhiteBlackPointsMenu: r = {{kLchWBAuto, 24}}; break;
    case kAICLCHGradationMenu: r = {{kGradAuto, 6}, {kGradFlags, 6}, {kCurveGradation, kCurveBlockSize}}; break;
    case kAICLCHColorCastMenu: r = {{kCastAuto, 10}}; break;
    case kAICLCHSaturationMenu: r = {{kSatAuto, 4}, {kSatRange, 2}, {kCurveSaturation, kCurveBlockSize}}; break;
    case kAICSelectiveColorMenu: r = {{kSelCount, 2}, {kSelColor, 16}, {kSelTriple1, 4 * 48}}; break;
    case kAICImageCategory: r = {{kNameCategory, size_t(ref.u8(kNameCategory)) + 1}}; break;
    case kAICACR: r = {{kRestoreAuto, 2}}; break;
    case kAICAutoCorrection: r = {{kAutoCorrection, 2}}; break;
    default: break;
  }
  return r;
}

// The fields copied for a tool control (its name apart), chosen by the
// source block. The tone curve's method is copied first, so the mode now
// in the job chooses gammas or curves.
std::vector<Range> CopyRanges(UInt32 flag, const UISB& source, bool withAutomatic) {
  std::vector<Range> r;
  const Layout layout = LayoutOf(source);
  switch (flag) {
    case kAICDensityRangeMenu:
      r = {{kAutoFlags, 2}, {kDMax, 16}};
      // These values go along only when the density range itself is copied. When the image
      // category carries the tool, withAutomatic is false and the other job keeps its own.
      if (withAutomatic) r.insert(r.end(), {{kDensityExtra, 8}, {kExposure, 8}});
      break;
    case kAICWhiteBlackPointsMenu:
      r = {{kWhiteBlackAuto, 2}};
      WhiteBlackRanges(layout, r);
      break;
    case kAICToneCurveMenu:
      // Carried by the image category, the tone curve leaves the other job's automatic flag as it
      // is.
      if (withAutomatic) r = {{kCurveAuto, 2}};
      ToneCurveRanges(layout, source.s16(kCurveMethod), r);
      break;
    case kAICSelectiveColorMenu: r = {{kSelCount, 6}, {kSelColor, 16}, {kSelTriple1, 4 * 48}}; break;
    case kAICACR: r = {{kRestoreAuto, 2}, {kRestoreValues, 8}, {kRestoreValues + 8, 8}}; break;
    // The remaining tools copy exactly the ranges they compare.
    default: r = CompareRanges(flag, source); break;
  }
  return r;
}

bool ToolDiffers(UInt32 flag, const UISB& ref, const UISB& other) {
  const ToolFields* tool = ToolOf(flag);
  if (!tool) return false;
  // Two jobs that both have the automatic bit set count as alike, whatever values they hold; flags
  // of 1 and 3 both have bit 0 set. If only one job is automatic, the ranges decide, and they show
  // a difference because each of them includes the automatic short.
  if (tool->automatic && (ref.s16(tool->automatic) & 1) && (other.s16(tool->automatic) & 1)) return false;
  if (flag == kAICImageCategory) {
    // The name is a Pascal string, so its length byte plus one is what counts: a name of three
    // letters compares 4 bytes. Names of different lengths already differ in the first byte, and
    // leftovers after the name are not looked at.
    const std::size_t n = std::size_t(ref.u8(kNameCategory)) + 1;
    return std::memcmp(ref.at(kNameCategory), other.at(kNameCategory), n) != 0;
  }
  return !SameRanges(ref, other, CompareRanges(flag, ref));
}

// The edited job's external filter settings into the other job. The
// duplicate is made first: when it cannot be, the other job's filter stays
// as it was, so it never shares nor loses a handle.
bool CopyFilter(const UISB& source, UISB& target) {
  Handle settings = source.blockHandle(kBlockFilterSettings);
  if (settings) {
    // HandToHand overwrites the variable it is given with the new handle, so it gets a second
    // variable and the source's own handle stays known.
    Handle copy = settings;
    if (HandToHand(&copy) != noErr || !copy) return false;
    // The target's old handle has to go before setBlock replaces it, or nothing would refer to it
    // any more.
    if (Handle old = target.blockHandle(kBlockFilterSettings)) DisposeHandle(old);
    target.setBlock(kBlockFilterSettings, copy, source.blockSize(kBlockFilterSettings));
  }
  CopyRanges(source, target, {{kFilterSpec, kFSSpecBytes}});
  return true;
}

void CopyTool(UInt32 flag, const UISB& source, UISB& target, bool withAutomatic) {
  const ToolFields* tool = ToolOf(flag);
  if (!tool) return;
  if (flag == kAICFilterMenu) {
    // When the filter settings could not be duplicated, the name is not copied either, so the
    // target keeps its old filter under its old name.
    if (!CopyFilter(source, target)) return;
  } else {
    CopyRanges(source, target, CopyRanges(flag, source, withAutomatic));
  }
  if (tool->name) CopyRanges(source, target, {{tool->name, kStr31Size}});
}

// The image category carries these tools along, each with its name.
constexpr UInt32 kCategoryTools[] = {kAICDensityRangeMenu, kAICLCHWhiteBlackPointsMenu, kAICLCHGradationMenu,
                                     kAICLCHColorCastMenu, kAICLCHSaturationMenu,        kAICSelectiveColorMenu,
                                     kAICToneCurveMenu,    kAICFilterMenu,               kAICDescreen};

SInt16 MeasurementUnit() {
  const UIPB* pb = BaseGetUIPB();
  return pb ? pb->s16(uipb::kRulerUnit) : 0;
}

// Loads the other job into the shared frame engine, changes one parameter
// and writes the job back.
void ChangeThroughEngine(Handle job, UInt32 code, SInt16 kind, void* value) {
  // The engine calls work on a plain pointer into the block, so the handle stays locked
  // throughout. Its earlier state is put back afterwards, which keeps a handle locked if the
  // caller had locked it.
  const SInt8 state = HGetState(job);
  HLock(job);
  UISB* block = UISBFromHandle(job);
  FEFrameFromUI(block, MeasurementUnit());
  UInt32 changed = 0;
  FEChangeParam(code, kind, value, &changed);
  // The whole frame state is written back, so fields that the engine adjusted along with the
  // parameter reach the job too. The engine still holds this job afterwards; WMSWMECopyChanges
  // loads the edited one again when it has finished.
  FEUIFromFrame(block);
  HSetState(job, state);
}

// A new frame of the given size at the job's own corner, limited, with the
// output recomputed at the job's own scaling.
void ResizeFrame(UISB& block, SInt32 width, SInt32 height) {
  // The scaling must be read before the frame changes, since it is worked out from the frame
  // width. A frame of 100 with an output of 200 is at 200 percent; read after widening the frame
  // to 400, it would come out as 50.
  const double scaling = Scaling(block);
  LONGRECT frame = block.rect(kScanFrame);
  frame.right = frame.left + width;
  frame.bottom = frame.top + height;
  // The output size is calculated from the frame as limited here, which may be smaller than the
  // one asked for.
  CheckMaxScanFrame(&frame, 1);
  block.setRect(kScanFrame, frame);
  SInt32 outWidth = 0, outHeight = 0;
  FECalOutputWidthHeight(frame, scaling, &outWidth, &outHeight);
  block.setS32(kOutputWidth, outWidth);
  block.setS32(kOutputHeight, outHeight);
}

// Halves round upwards: 2.5 becomes 3 and -2.5 becomes -2.
SInt32 RoundToLong(double v) { return SInt32(std::floor(v + 0.5)); }

// v x 100 / the job's own scaling, in internal units; the value itself when
// the job has no scaling yet.
SInt32 AtOwnScaling(SInt32 v, const UISB& job) {
  const double scaling = Scaling(job);
  return scaling > 0 ? RoundToLong(double(v) * 100.0 / scaling) : v;
}

// Writes one window control into one other job. Plain fields are copied as bytes; sizes and
// scaling go through the frame engine or ResizeFrame because frame, output and scaling depend on
// each other. The menu item is used by the image type alone.
void CopySW(UInt32 flag, UInt32 job, Handle sourceHandle, Handle target, SInt16 menuItem) {
  const UISB& source = *UISBFromHandle(sourceHandle);
  UISB& other = *UISBFromHandle(target);
  switch (flag) {
    case kSWImageType:
      CopyRanges(source, other, {{kImageType, 4}});
      // The palette fields count only for image type 4; for other types the target keeps its own.
      if (source.s16(kImageType) == 4) CopyRanges(source, other, {{kPaletteMethod, 4}});
      // Sent after the fields are written, so a receiver that looks at the job finds the new type.
      CIMEvent(CIM_ImageTypeEdited, kCIMSettings, long(job), menuItem);
      break;
    case kSWResolutionEdit:
    case kSWResolutionMenu: CopyRanges(source, other, {{kResolution, 4}}); break;
    case kSWResolutionUnit: CopyRanges(source, other, {{kOutputResMode, 2}}); break;
    case kSWFrameWidth:
    case kSWFrameHeight: {
      // Only the size is taken over, measured from the source's frame edges. The hook afterwards
      // is given the ID of the job whose frame was changed, not that of the edited job.
      SInt32 v = flag == kSWFrameWidth ? FrameWidth(source) : FrameHeight(source);
      ChangeThroughEngine(target, flag == kSWFrameWidth ? kFEFrameWidth : kFEFrameHeight, kFEKindInteger, &v);
      CallHook(GetFamilyLinks().ValidatePrescanImageByScanFrame, job);
      break;
    }
    case kSWOutputWidth:
    case kSWOutputHeight: {
      // The edited output size itself: the other job's frame or scaling
      // then follows its own locks.
      SInt32 v = source.s32(flag == kSWOutputWidth ? kOutputWidth : kOutputHeight);
      ChangeThroughEngine(target, flag == kSWOutputWidth ? kFEOutputWidth : kFEOutputHeight, kFEKindInteger, &v);
      break;
    }
    case kSWScalingEdit:
    case kSWScalingMenu: {
      // Rounded in the same way as in SWDiffers, so the value handed over is the one the
      // comparison uses.
      double scaling = RoundScaling(Scaling(source));
      ChangeThroughEngine(target, kFEScaling, kFEKindDouble, &scaling);
      break;
    }
    case kSWLockProportion:
    case kSWFrameSizeLock:
    // The three locks are bits of one short and are copied together, whichever of them was asked
    // for.
    case kSWOutputSizeLock: CopyRanges(source, other, {{kFrameLock, 2}}); break;
    case kSWJobSize: {
      // The job size is calculated, so there is no field to copy. The target's own size is put
      // into text and announced instead. The buffer lives on this stack, so a receiver must be
      // done with it before CIMEvent returns.
      char text[10];
      WMUIJobSizeToJobString(SInt32(JobSize(target)), text, sizeof text);
      CIMEvent(CIM_JobValueChanged, kCIMSettings, long(job), long(reinterpret_cast<std::intptr_t>(text)));
      break;
    }
    case kSWScanFrameMenu:
      ResizeFrame(other, FrameWidth(source), FrameHeight(source));
      CallHook(GetFamilyLinks().ValidatePrescanImageByScanFrame, job);
      break;
    case kSWOutputMenu:
      // The source's output size is turned into the frame that yields it at the target's own
      // scaling. For an output width of 600 and a target at 200 percent, the frame becomes 600 x
      // 100 / 200 = 300 wide, and ResizeFrame then calculates the output from it.
      ResizeFrame(other, AtOwnScaling(source.s32(kOutputWidth), other), AtOwnScaling(source.s32(kOutputHeight), other));
      CallHook(GetFamilyLinks().ValidatePrescanImageByScanFrame, job);
      break;
    case kSWRotation: CopyRanges(source, other, {{kRotation, 4}}); break;
    case kSWScannerProfile:
      // The profile file only: the set cached for the old file goes, and
      // the job makes its own set for the new one when it next needs it.
      if (std::memcmp(source.at(kScannerProfile), other.at(kScannerProfile), kFSSpecBytes) != 0) {
        PFLM_DisposeUISBProfileSet(&other, BaseGetUIPB());
        CopyRanges(source, other, {{kScannerProfile, kFSSpecBytes}});
      }
      break;
    case kSWDigitalICE: CopyRanges(source, other, {{kDustRemoval, 2}}); break;
    case kSWSampling: CopyRanges(source, other, {{kSampling, 4}}); break;
    default: break;
  }
}

bool SWDiffers(UInt32 flag, const UISB& ref, const UISB& other, Handle refHandle, Handle otherHandle) {
  switch (flag) {
    // There is no field to compare: as soon as one other job has a settings block, the job menu
    // counts as differing.
    case kSWJobMenu: return true;
    case kSWResolutionEdit:
    case kSWResolutionMenu: return ref.u32(kResolution) != other.u32(kResolution);
    case kSWResolutionUnit: return ref.s16(kOutputResMode) != other.s16(kOutputResMode);
    case kSWFrameWidth: return FrameWidth(ref) != FrameWidth(other);
    case kSWFrameHeight: return FrameHeight(ref) != FrameHeight(other);
    case kSWOutputWidth: return ref.s32(kOutputWidth) != other.s32(kOutputWidth);
    case kSWOutputHeight: return ref.s32(kOutputHeight) != other.s32(kOutputHeight);
    case kSWScalingEdit:
    // Both sides are rounded first, because a scaling worked out from whole-number widths can be
    // slightly off between jobs that were given the same percentage.
    case kSWScalingMenu: return RoundScaling(Scaling(ref)) != RoundScaling(Scaling(other));
    // The exclusive or leaves the bits in which the jobs disagree: with 5 and 4 the result is 1,
    // so the proportion lock differs while the frame and output locks agree.
    case kSWLockProportion: return (ref.s16(kFrameLock) ^ other.s16(kFrameLock)) & 0x1;
    case kSWFrameSizeLock: return (ref.s16(kFrameLock) ^ other.s16(kFrameLock)) & 0x2;
    case kSWOutputSizeLock: return (ref.s16(kFrameLock) ^ other.s16(kFrameLock)) & 0x4;
    case kSWJobSize: return JobSize(refHandle) != JobSize(otherHandle);
    case kSWLockArea: return (ref.s16(kFrameLock) ^ other.s16(kFrameLock)) & 0x7;
    case kSWRotation: return ref.s16(kRotation) != other.s16(kRotation) || ref.s16(kMirror) != other.s16(kMirror);
    case kSWScannerProfile:
      // The profile files; the cached set reference says nothing of them.
      return std::memcmp(ref.at(kScannerProfile), other.at(kScannerProfile), kFSSpecBytes) != 0;
    case kSWDigitalICE: return ref.s16(kDustRemoval) != other.s16(kDustRemoval);
    case kSWSampling: return ref.s32(kSampling) != other.s32(kSampling);
    default: return false;
  }
}

// Returns a set of bits instead of a yes or no: the type fields differ, the job classes differ,
// the ICE classes differ. The visitor answers false throughout, because a later job may add a bit
// that the earlier ones did not.
SInt16 ImageTypeComparison(UInt32 skipJob, Handle reference, SInt16 count, const UInt32* jobs) {
  const UISB& ref = *UISBFromHandle(reference);
  const SInt16 jobClass = swmeUISB2MEJobType(reference), iceClass = swmeUISB2MEJobTypeForICE(reference);
  SInt16 result = 0;
  ForOtherJobs(skipJob, count, jobs, [&](UInt32, Handle h) {
    const UISB& other = *UISBFromHandle(h);
    bool differs = ref.s16(kImageType) != other.s16(kImageType) || ref.s16(kBitsPerChannel) != other.s16(kBitsPerChannel);
    if (ref.s16(kImageType) == 4)
      differs = differs || ref.s16(kPaletteMethod) != other.s16(kPaletteMethod) || ref.s16(kDithering) != other.s16(kDithering);
    if (differs) result |= kMEDiffers;
    if (swmeUISB2MEJobType(h) != jobClass) result |= kMEJobClassesDiffer;
    if (swmeUISB2MEJobTypeForICE(h) != iceClass) result |= kMEICEClassesDiffer;
    return false;
  });
  return result;
}

// The current job and its settings block; false when it has none.
bool EditedJob(UInt32* job, Handle* settings) {
  *job = SJDBGetCur();
  *settings = JobSettings(*job);
  return *settings != nullptr;
}

}  // namespace

// Groups image types into classes through a table indexed by type: types 3, 4 and 7 all give class
// 1, while type 0 gives 5. Jobs of different types in one class can still share the tool controls.
// A missing block or a type outside 0 to 7 gives -1.
SInt16 swmeUISB2MEJobType(Handle settings) {
  static constexpr SInt16 kClasses[8] = {5, 6, 2, 1, 1, 3, 4, 1};
  const UISB* b = UISBFromHandle(settings);
  const SInt16 type = b ? b->s16(kImageType) : SInt16(-1);
  return type >= 0 && type < 8 ? kClasses[type] : SInt16(-1);
}

// A coarser grouping used for the dust removal control alone: types 2 and 3 give 7; anything else,
// a missing block included, gives 8.
SInt16 swmeUISB2MEJobTypeForICE(Handle settings) {
  const UISB* b = UISBFromHandle(settings);
  const SInt16 type = b ? b->s16(kImageType) : SInt16(-1);
  return type == 2 || type == 3 ? 7 : 8;
}

SInt16 WMSWMECompare1SWControl(UInt32 skipJob, Handle reference, SInt16 count, const UInt32* jobs, UInt32 flag) {
  if (!UISBFromHandle(reference)) return 0;
  if (flag == kSWImageType) return ImageTypeComparison(skipJob, reference, count, jobs);
  SInt16 result = 0;
  ForOtherJobs(skipJob, count, jobs, [&](UInt32, Handle h) {
    if (SWDiffers(flag, *UISBFromHandle(reference), *UISBFromHandle(h), reference, h)) result = kMEDiffers;
    // One difference settles the answer, so the remaining jobs are not looked at.
    return result != 0;
  });
  return result;
}

SInt16 WMSWMECompare1AICControl(UInt32 skipJob, Handle reference, SInt16 count, const UInt32* jobs, UInt32 flag) {
  if (!UISBFromHandle(reference)) return 0;
  SInt16 result = 0;
  ForOtherJobs(skipJob, count, jobs, [&](UInt32, Handle h) {
    if (ToolDiffers(flag, *UISBFromHandle(reference), *UISBFromHandle(h))) result = 1;
    return result != 0;
  });
  return result;
}

// Compares the listed jobs with any given reference block and leaves gMECB untouched. No job is
// skipped by its ID, so the list may hold the reference job itself. The class bits are dropped,
// and either result pointer may be null.
SInt16 WMSWMEFindDiffCtrlFlagsInGivenJobs(Handle reference, SInt16 count, const UInt32* jobs, unsigned long* swDiff,
                                          unsigned long* aicDiff) {
  unsigned long sw = 0, aic = 0;
  // The test for zero ends the loop if the bit is ever shifted out of the word; without it a flag
  // of 0 would stay below the limit for good.
  for (UInt32 flag = kSWFirst; flag && flag <= kSWLast; flag <<= 1)
    if (WMSWMECompare1SWControl(0, reference, count, jobs, flag) & kMEDiffers) sw |= flag;
  for (UInt32 flag = kAICFirst; flag && flag <= kAICLast; flag <<= 1)
    if (WMSWMECompare1AICControl(0, reference, count, jobs, flag)) aic |= flag;
  if (swDiff) *swDiff = sw;
  if (aicDiff) *aicDiff = aic;
  return 1;
}

SInt16 WMSWMEFindUpdateCtrlFlags(unsigned long* swChanged, unsigned long* aicChanged) {
  // The old sets are kept before everything is cleared, for the comparison at the end.
  const UInt32 oldSW = gMECB.swDiffers, oldAIC = gMECB.aicDiffers;
  gMECB.swDiffers = gMECB.swNotApplicable = gMECB.aicDiffers = gMECB.aicNotApplicable = 0;
  gMECB.editedJob = 0;
  gMECB.editedSettings = nullptr;
  if (SJDB_SelectedJobNum() <= 1) {
    // With no more than one job selected the sets stay empty, so the result reports each control
    // that differed before as changed.
    gMECB.active = 0;
  } else {
    bool found = false;
    const std::vector<UInt32> jobs = SelectedJobs(&found);
    UInt32 job = 0;
    Handle settings = nullptr;
    if (found && EditedJob(&job, &settings)) {
      gMECB.active = 1;
      gMECB.editedJob = job;
      gMECB.editedSettings = settings;
      const SInt16 count = SInt16(jobs.size());
      bool classesDiffer = false;
      for (UInt32 flag = kSWFirst; flag <= kSWLast; flag <<= 1) {
        const SInt16 r = WMSWMECompare1SWControl(job, settings, count, jobs.data(), flag);
        if (r & kMEDiffers) gMECB.swDiffers |= flag;
        if (r & kMEICEClassesDiffer) gMECB.swNotApplicable |= kSWDigitalICE;
        if (r & kMEJobClassesDiffer) classesDiffer = true;
      }
      // Tools of different job classes cannot be set together. All of them are marked as not
      // applicable, and the comparison is left out, which keeps aicDiffers empty.
      if (classesDiffer) {
        gMECB.aicNotApplicable = kAICEveryControl;
      } else {
        for (UInt32 flag = kAICFirst; flag <= kAICLast; flag <<= 1)
          if (WMSWMECompare1AICControl(job, settings, count, jobs.data(), flag)) gMECB.aicDiffers |= flag;
      }
    }
  }
  // The exclusive or gives the controls whose state flipped in either direction: from 0x6 to 0x3,
  // the result is 0x5.
  if (swChanged) *swChanged = oldSW ^ gMECB.swDiffers;
  if (aicChanged) *aicChanged = oldAIC ^ gMECB.aicDiffers;
  return 1;
}

// Overwrites the backup block in place and allocates nothing, so gMECB.backupSettings must already
// hold kUISBSize bytes. The result is 1 even when there was nothing to copy from or to.
SInt16 WMSWMEBackupUISB(Handle settings) {
  if (!gMECB.backupSettings || !*gMECB.backupSettings || !UISBFromHandle(settings)) return 1;
  const SInt8 state = HGetState(settings);
  HLock(settings);
  std::memcpy(*gMECB.backupSettings, *settings, std::size_t(kUISBSize));
  HSetState(settings, state);
  return 1;
}

SInt16 WMSWMEBackupUISB() {
  UInt32 job = 0;
  Handle settings = nullptr;
  if (EditedJob(&job, &settings)) WMSWMEBackupUISB(settings);
  return 1;
}

SInt16 WMSWMECopy1SWCtrlSettings(UInt32 skipJob, Handle source, SInt16 count, const UInt32* jobs, UInt32 flag) {
  if (!UISBFromHandle(source)) return 0;
  SInt16 item = 0;
  if (flag == kSWImageType) {
    const UISB& s = *UISBFromHandle(source);
    // The menu item depends on the source alone, so it is worked out once and sent with each job's
    // event.
    SWUISBToImageType(&item, s.s16(kBitsPerChannel), s.s16(kImageType), 0, s.s16(kPaletteMethod));
  }
  ForOtherJobs(skipJob, count, jobs, [&](UInt32 job, Handle h) {
    CopySW(flag, job, source, h, item);
    return false;
  });
  return 0;
}

SInt16 WMSWMECopy1AICCtrlSettings(UInt32 skipJob, Handle source, SInt16 count, const UInt32* jobs, UInt32 flag) {
  if (!UISBFromHandle(source)) return 0;
  ForOtherJobs(skipJob, count, jobs, [&](UInt32, Handle h) {
    UISB& other = *UISBFromHandle(h);
    if (flag == kAICImageCategory) {
      // The category's name goes first, then the tools it stands for, each with its own stored
      // name. The final false leaves out the parts that CopyRanges adds only for a tool copied on
      // its own.
      CopyRanges(*UISBFromHandle(source), other, {{kNameCategory, kStr31Size}});
      for (UInt32 tool : kCategoryTools) CopyTool(tool, *UISBFromHandle(source), other, false);
    } else {
      CopyTool(flag, *UISBFromHandle(source), other, true);
    }
    return false;
  });
  return 0;
}

SInt16 WMSWMECopyChanges(UInt32 swFlags, UInt32 aicFlags) {
  if (SJDB_SelectedJobNum() <= 1) return 1;
  bool found = false;
  const std::vector<UInt32> jobs = SelectedJobs(&found);
  UInt32 job = 0;
  Handle source = nullptr;
  if (!found || !EditedJob(&job, &source)) return 1;
  const SInt16 count = SInt16(jobs.size());
  // Window controls go before the tools, so a changed image type is already in the other jobs when
  // the tool fields for that type follow.
  for (UInt32 flag = kSWFirst; flag <= kSWLast; flag <<= 1)
    if (swFlags & flag) WMSWMECopy1SWCtrlSettings(job, source, count, jobs.data(), flag);
  for (UInt32 flag = kAICFirst; flag <= kAICLast; flag <<= 1)
    if (aicFlags & flag) WMSWMECopy1AICCtrlSettings(job, source, count, jobs.data(), flag);
  // The other jobs went through the shared frame engine: it holds the
  // edited job again before anyone reads it.
  FEFrameFromUI(UISBFromHandle(source), MeasurementUnit());
  return 1;
}

SInt16 WMSWMEMultiEditState() { return gMECB.active == 1 ? 1 : 0; }
