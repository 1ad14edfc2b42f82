// The host's main loop, its two framework callbacks and the hand-over of the
// written files.
#include <quasset/HostMain.h>
#include <quasset/SaveDialog.h>
#include <quasset/ThumbnailCache.h>
#include <quasset/ThumbnailCollector.h>

#include <utilkit/AppLaunch.h>

#include <toolbox/AppleEvents.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Memory.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

namespace ar = acquirerecord;

constexpr SInt16 kHandOverBatch = 10;
constexpr std::size_t kProfileBlockBytes = 350;
constexpr std::size_t kCMYKProfileAt = 140;
constexpr std::size_t kDisplayProfileAt = 210;
constexpr SInt16 kJobEntryBytes = 38;

IEFM_ShowUI* gShowUIPtr = nullptr;
SInt16 gFileIndexNum = 0;
AcquireEventProc gCustomProc = nullptr;
bool gTargetConfirmed = false;

void ReportWriteFailure(const FSSpec& file, SInt16 error) {
  std::string text = QuassetString(24001, 5);
  const std::string name(reinterpret_cast<const char*>(file.name + 1), file.name[0]);
  if (auto at = text.find("^0"); at != std::string::npos) text.replace(at, 2, name);
  if (auto at = text.find("^1"); at != std::string::npos) text.replace(at, 2, std::to_string(error));
  std::fprintf(stderr, "Quasset: %s\n", text.c_str());
  Str255 message{};
  message[0] = UInt8(std::min<std::size_t>(text.size(), 255));
  std::memcpy(message + 1, text.data(), message[0]);
  SInt16 hit = 0;
  StandardAlert(kAlertStopAlert, message, nullptr, nullptr, &hit);
}

// The target application receives files only when it is an application of
// the user's own list, and once the user confirmed it in this run.
bool TargetAccepted(const QSSETHeader& record) {
  FSSpec target = record.fsspec(qsset::kTargetApp);
  bool listed = false;
  for (int i = 0; i < qsset::kAppListCount && !listed; ++i) {
    FSSpec entry = record.fsspec(qsset::AppEntry(i));
    listed = QSSETEntryUsed(record, i) && IsSameFSSpec(&entry, &target) == 1;
  }
  if (!listed || !IsApplication(&target)) return false;
  if (gTargetConfirmed) return true;
  std::string text = QuassetString(24001, 1);
  const std::string name(reinterpret_cast<const char*>(target.name + 1), target.name[0]);
  if (auto at = text.find("^0"); at != std::string::npos) text.replace(at, 2, name);
  gTargetConfirmed = QuassetConfirm(text, kAlertStdAlertOKButton);
  return gTargetConfirmed;
}

void HandOver(const FSSpec* files, SInt16 count) {
  if (count <= 0 || !gStHeader.s16(qsset::kSendToApp) || !TargetAccepted(gStHeader)) return;
  FSSpec target = gStHeader.fsspec(qsset::kTargetApp);
  if (OSErr err = DoLaunchAP(&target, files, count); err != noErr)
    std::fprintf(stderr, "Quasset: the scanned files could not be opened (error %d)\n", err);
}

bool Exists(const FSSpec& file) {
  FInfo info{};
  return FSpGetFInfo(&file, &info) == noErr;
}

// The state of one run of the acquisition loop.
class AcquisitionLoop {
 public:
  explicit AcquisitionLoop(AcquireEntryProc entry) : entry_(entry), collector_(128, 128, 0) {}

  SInt16 Call(SInt16 selector, void* data = nullptr) {
    result_ = 0;
    entry_(selector, &record_, static_cast<long*>(data), &result_);
    return result_;
  }

  int Run() {
    InitStuff(&record_);
    Call(kSelPrepare);
    Call(kSelStartScanProc, reinterpret_cast<void*>(&StartScanCallBackProc));
    Call(kSelNextEventProc, reinterpret_cast<void*>(&GetNExtEventCallBackProc));
    // The module manager finds the maker's folder through the framework's
    // strings, which the framework's first call opens.
    if (const SInt16 err = InitIEFMSupport(&gShowUIPtr); err != 0) {
      std::fprintf(stderr, "Quasset: no export module could be set up (%d)\n", err);
      return err;
    }
    GetQuassetPreference(&gStHeader);
    CheckQuassetHeaders(&gStHeader);
    while (result_ == 0) {
      if (Call(kSelStart) != 0) {
        if (result_ != kAcqUserLeft) std::fprintf(stderr, "Quasset: the scanning framework ended (%d)\n", result_);
        break;
      }
      OneImage();
      Call(kSelFinish);
      if (count_ >= kHandOverBatch) {
        HandOver(list_, count_);
        count_ = 0;
      }
      if (record_.u8(ar::kAcquireAgain)) {
        InitStuff(&record_);
        record_.set8(ar::kAcquireAgain, 1);
        continue;
      }
      IEFM_UnloadExpModule();
      HandOver(list_, count_);
      count_ = 0;
      InitStuff(&record_);
      record_.set8(ar::kAcquireAgain, 1);
      Call(kSelPrepare);
      gStHeader.setS16(qsset::kNextNumber, gFileIndexNum);
      SInt16 noAbout = 0;
      Call(kSelShowAboutBox, &noAbout);
    }
    IEFM_UnloadExpModule();
    RemoveHostAppLog(&gStHeader);
    SaveQuassetPreference(&gStHeader);
    return 0;
  }

 private:
  // The bands of one image into its file; the file counted when it was
  // written whole, its thumbnail stored.
  void OneImage() {
    bool started = false, existed = false, failed = false;
    SInt16 failure = 0;
    FSSpec& file = list_[count_ % kHandOverBatch];
    while (Call(kSelContinue) == 0 && AcquireRecordBandData(&record_)) {
      if (!started) {
        if (!IEFM_IsExpModuleLoaded() && (failure = IEFM_LoadExpModule(gStHeader.u32(qsset::kExportType), gShowUIPtr)) != 0)
          break;
        if ((failure = StartImage(&file, &existed)) != 0) break;
        started = true;
      }
      collector_.Collect(&record_);
      if ((failure = IEFM_ContinueExport(&record_, gStHeader.u32(qsset::kExportType))) != 0) {
        failed = true;
        break;
      }
    }
    if (started) {
      const SInt16 finish = IEFM_FinishExport();
      if (finish != 0 && failure == 0) failure = finish;
      if (result_ < 0 && failure == 0) failure = result_;
      failed = failed || failure != 0 || result_ != 0;
      // A file this export made and could not finish goes; a file being
      // replaced is only ever overwritten whole by the module.
      if (failed && !existed && Exists(file)) FSpDelete(&file);
    }
    if (failure != 0) ReportWriteFailure(file, failure);
    if (!started || failed) return;
    ++count_;
    StoreThumbnail(file);
  }

  // Names the file and starts its export; 0 or the failure.
  SInt16 StartImage(FSSpec* file, bool* existed) {
    SInt16 err = IEFM_PrepareExpModule(FourCC("????"));
    if (err != 0) {
      IEFM_UnloadExpModule();
      return err;
    }
    *file = gStHeader.fsspec(qsset::kSaveSpec);
    const bool numbering = gStHeader.s16(qsset::kNumbering) != 0;
    const std::string extension = gStHeader.s16(qsset::kExtensionFlag) ? QSSETExtension(gStHeader) : std::string();
    // Numbered names skip existing files unless the user agreed to replace
    // them; one plain name is the file the user chose.
    const SInt16 reuse = numbering ? ReplaceConfirmed() : 1;
    const SInt16 number = GetIndexFSSpec(file, numbering ? gFileIndexNum : 0, extension, reuse);
    if (number < 0) {
      IEFM_UnloadExpModule();
      return bdNamErr;
    }
    if (numbering) gFileIndexNum = SInt16(number + 1);
    gStHeader.setS16(qsset::kNextNumber, gFileIndexNum);
    SaveQuassetPreference(&gStHeader);
    *existed = Exists(*file);

    collector_.SetBorderSize(0);
    collector_.SetWidthHeight(128, 128);
    collector_.SetSrcImageInfo(&record_);
    collector_.StartCollect();

    SInt32 width = record_.s32(ar::kWidth32), height = record_.s32(ar::kHeight32);
    if (width < 1 || height < 1) {
      width = record_.s16(ar::kWidth16);
      height = record_.s16(ar::kHeight16);
    }
    Handle profile = IDToHandle(record_.u32(ar::kProfile));
    err = IEFM_SetExpImageInfo(file, SInt16(record_.s32(ar::kHRes) >> 16),
                               SInt16(record_.s16(ar::kDepth) * record_.s16(ar::kPlanes)), PIStuff2IBFormat(&record_),
                               width, height, record_.s32(ar::kRowBytes), 0, record_.s32(ar::kProfileSize), profile);
    SInt16 status = 0;
    if (err == 0) err = IEFM_StartExport(&status);
    if (err == 0 && status < 0) err = status;
    if (err == 0 && record_.s16(ar::kImageMode) == 2) err = WritePalette();
    if (err != 0) {
      if (status >= 0 && err != 0) IEFM_FinishExport();
      IEFM_UnloadExpModule();
    }
    return err;
  }

  SInt16 WritePalette() {
    ColorSpec palette[256];
    for (int i = 0; i < 256; ++i) {
      palette[i].value = SInt16(i);
      palette[i].rgb.red = UInt16(record_.u8(ar::kRedTable + i) * 256);
      palette[i].rgb.green = UInt16(record_.u8(ar::kGreenTable + i) * 256);
      palette[i].rgb.blue = UInt16(record_.u8(ar::kBlueTable + i) * 256);
    }
    return IEFM_WritePaletteExport(palette, 256);
  }

  // A thumbnail that cannot be made or stored leaves the file without one.
  void StoreThumbnail(const FSSpec& file) {
    collector_.FinishCollect();
    UInt8 profiles[kProfileBlockBytes]{};
    Call(kSelJobProfiles, profiles);
    result_ = 0;
    FSSpec cmyk{}, display{};
    TBLoadFSSpec(profiles + kCMYKProfileAt, &cmyk);
    TBLoadFSSpec(profiles + kDisplayProfileAt, &display);
    IMAGEBUF thumb{};
    if (collector_.GetThumbImageBuf(&thumb, &cmyk, nullptr, &display) != 1) return;
    if (record_.s16(ar::kImageMode) == 2) ApplyIndexedColours(&thumb, &record_);
    WriteCachedThumbnail(&file, &thumb);
    DisposePtr(thumb.planes[0]);
  }

  AcquireEntryProc entry_;
  AcquireRecord record_{};
  SInt16 result_ = 0;
  ThumbnailCollector collector_;
  FSSpec list_[kHandOverBatch]{};
  SInt16 count_ = 0;
};

}  // namespace

void SetTargetConfirmed(bool confirmed) { gTargetConfirmed = confirmed; }
const IEFM_ShowUI* HostFormatList() { return gShowUIPtr; }

int QuassetMain(AcquireEntryProc entry) {
  const int answer = AcquisitionLoop(entry).Run();
  TermIEFMSupport(&gShowUIPtr);
  return answer;
}

SInt16 InitStuff(AcquireRecord* record) {
  std::memset(record->bytes, 0, kAcquireRecordSize);
  record->setS32(ar::kMaxDataSize, 256 << 20);
  record->setS32(ar::kAcceptsProfile, 1);
  return 1;
}

SInt16 StartScanCallBackProc(Handle jobList, AcquireEventProc eventProc) {
  gCustomProc = eventProc;
  const SInt16 jobs = jobList && GetHandleSize(jobList) >= 2 ? be::GetS16(*jobList) : 0;
  gStHeader.setS16(qsset::kJobsInScan, jobs);
  SInt16 accepted = 0;
  Navi_GetSaveFile(&gStHeader, &accepted, gShowUIPtr);
  gFileIndexNum = gStHeader.s16(qsset::kNextNumber);
  SaveQuassetPreference(&gStHeader);
  if (!accepted) return 0;
  if (CheckReturnedScanJobList(jobList, gStHeader.u32(qsset::kExportType), gShowUIPtr) == 1) return 1;
  std::fprintf(stderr, "Quasset: the chosen format cannot store the image type of a marked job\n");
  SInt16 hit = 0;
  StandardAlert(kAlertStopAlert, reinterpret_cast<ConstStr255Param>("\x2E" "The chosen format cannot store this image type."),
                nullptr, nullptr, &hit);
  return 0;
}

void GetNExtEventCallBackProc(SInt16 mask, EventRecord* event, SInt32 sleep, void* mouseRgn,
                              AcquireEventProc eventProc) {
  gCustomProc = eventProc;
  WaitNextEvent(EventMask(mask), event, UInt32(sleep), static_cast<RgnHandle>(mouseRgn));
  if (event->what == kHighLevelEvent) AEProcessAppleEvent(event);
}

SInt16 CheckReturnedScanJobList(Handle jobList, OSType fileType, const IEFM_ShowUI* formats) {
  if (!jobList || !formats || !IsHandleValid(jobList) || GetHandleSize(jobList) < 2) return 0;
  const Size bytes = GetHandleSize(jobList);
  const auto* p = reinterpret_cast<const UInt8*>(*jobList);
  const SInt16 jobs = be::GetS16(p);
  SInt32 found = -1;
  for (SInt32 i = 0; i < ShowUICount(formats) && found < 0; ++i)
    if (ShowUIType(formats, i) == fileType) found = i;
  if (found < 0 || jobs <= 0 || bytes < 2 + Size(jobs) * kJobEntryBytes) return 0;
  const UInt32 modes = ShowUIModes(formats, found);
  SInt16 answer = 0;
  for (SInt16 j = 0; j < jobs; ++j) {
    const UInt8* e = p + 2 + std::size_t(j) * kJobEntryBytes;
    if ((answer = IsJobImageTypeSupported(be::GetS16(e + 2), be::GetS16(e + 4), modes)) == 0) break;
  }
  return answer;
}

SInt16 IsJobImageTypeSupported(SInt16 imageType, SInt16 bitDepth, UInt32 modeBits) {
  UInt32 mask = 0;
  switch (imageType) {
    case 0: case 1: mask = 0xFFFF8000u; break;
    case 2: mask = bitDepth > 8 ? kModeBitGrey16 : kModeBitGrey; break;
    case 3: mask = bitDepth > 8 ? kModeBitRGB48 : kModeBitRGB; break;
    case 4: case 7: mask = kModeBitIndexed; break;
    case 5: mask = kModeBitCMYK; break;
    case 6: mask = kModeBitLab; break;
    default: return 0;
  }
  return (mask & modeBits) ? 1 : 0;
}
