// SPDX-License-Identifier: GPL-3.0-or-later
// The tool dialog's after-thumbnail recomputed after an edit, as a person
// dragging a slider on a screen sees it: each pass changes the job's
// brightness and redraws the after-thumbnail through the screen's second
// stage, on the dialog's own buffers at its full thumbnail size (250 x 160:
// the dialog opens over a 1000 x 640 preview with one job over all of it).
// One case per kind of job (the argument is its image type: 3 colour, 2
// grey, 0 line art, 1 halftone, 5 CMYK, 6 Lab; the last two with the
// colour management of the installed profiles). After the timed passes no pixel
// of the thumbnail may be darker than before any edit, and nearly all
// must be brighter (black stays black); of line art some pixels turn white
// and none black, of halftone more white than black.
#include "PreviewBench.h"

#include <glimmerset/ToolDialog.h>

#include <servicore/BaseGlobals.h>
#include <servicore/ColorProfiles.h>
#include <servicore/JobProfiles.h>
#include <servicore/SequenceSelection.h>
#include <servicore/UIPB.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr UInt16 kResolution = 100;
constexpr SInt32 kWidth = 1000, kHeight = 640;

// The screen the dialog hosts here: no items of its own.
class BareScreen : public QScreenBase {
 public:
  using QScreenBase::QScreenBase;
  ~BareScreen() override { QScreenBase::Term(); }
  int Init(void*) override {
    mItemBase = CountDITL(mDialog);
    return 1;
  }
  void ListenToMessage(long, void*) override {}
  void ListenToCommand(long, void*) override {}
};

SInt16 NoConversion(void*, UISB*, UIPB*, AICMainDlg*) { return 1; }

// Colour management over the installed profiles, for the jobs whose
// thumbnails go through colour transforms.
class ColourManagement {
 public:
  explicit ColourManagement(UIPB& prefs) {
    if (CMSM_Init(nullptr) != 1 || PFLM_Init(nullptr) != 1) return;
    group_ = CMSM_Setup(0);
    GetDefaultUIPB(&prefs);  // the output profiles the colour management names
    prefs.set32(uipb::kGroupManager, group_);
    BaseModule_UpdateGlobals(nullptr, &prefs, 0, 0, nullptr);
  }
  ~ColourManagement() {
    if (!group_) return;
    PFLM_Term();
    CMSM_Unsetup(group_);
    CMSM_Term();
  }
  ColourManagement(const ColourManagement&) = delete;
  ColourManagement& operator=(const ColourManagement&) = delete;

 private:
  PSGroupRef group_ = 0;
};

bool Transformed(SInt16 imageType) { return imageType == 5 || imageType == 6; }

// A preview with a job of this image type over all of it and the dialog
// open on brightness and contrast (threshold for line art).
class OpenDialog {
 public:
  explicit OpenDialog(SInt16 imageType)
      : prefs_(Prefs()), preview_(kWidth, kHeight, kResolution, prefs_),
        colour_(Transformed(imageType) ? new ColourManagement(prefs_) : nullptr) {
    SQID_InstallScanPolicy();
    if (UISB* job = preview_.Current()) {
      job->setS16(uisb::kImageType, imageType);
      // The transforms need the job's own profile set, made on the first
      // run from the default scanner profile the colour management names.
      if (colour_) {
        auto defaults = std::make_unique<UISB>();
        GetDefaultUISB(defaults.get(), 0, 0);
        job->setFSSpec(uisb::kScannerProfile, defaults->fsspec(uisb::kScannerProfile));
        job->set32(uisb::kProfileSetRef, 0);
      }
    }
    for (SInt16 screen : {kAICBCScreen, kAICThresholdScreen})
      AICRegisterScreenClass(AICScreenClass{
          screen, 0xFF,
          [](DialogRef dialog, short placement, AICMainDlg*) -> QScreenBase* { return new BareScreen(dialog, placement); },
          4, NoConversion, NoConversion, 0});
    DialogRef dialog = nullptr;
    opened_ = AIEInit(&dialog, 4, &prefs_, reinterpret_cast<long>(PRVMGetPreviewBuffers()), nullptr) == 1;
  }
  ~OpenDialog() {
    AIETerm();
    AICClearScreenClasses();
  }
  OpenDialog(const OpenDialog&) = delete;
  OpenDialog& operator=(const OpenDialog&) = delete;
  bool opened() const { return opened_; }
  void Edit(SInt16 brightness) { preview_.Edit(brightness); }
  // The after-thumbnail's pixels.
  static std::vector<UInt8> After() {
    std::vector<UInt8> out;
    ControlRef control = nullptr;
    GetDialogItemAsControl(gAICDlgObj->GetDialogPtr(), 10, &control);
    auto* thumbnail = dynamic_cast<AICThumbnail*>(QMsgBase::FromControl(control));
    IMAGEBUF image{};
    if (!thumbnail || !thumbnail->GetThumbnailBuffer(&image) || !image.planes[0]) return out;
    for (SInt32 y = 0; y < image.height; ++y) {
      const auto* row = reinterpret_cast<const UInt8*>(image.planes[0]) + Size(y) * image.rowBytes;
      out.insert(out.end(), row, row + 4 * image.width);
    }
    return out;
  }

 private:
  static UIPB Prefs() {
    UIPB prefs{};
    GetDefaultUIPB(&prefs);
    return prefs;
  }
  UIPB prefs_;
  BenchPreview preview_;
  std::unique_ptr<ColourManagement> colour_;
  bool opened_ = false;
};

void AfterThumbnail(benchmark::State& state) {
  const SInt16 imageType = SInt16(state.range(0));
  OpenDialog dialog(imageType);
  if (!dialog.opened()) {
    state.SkipWithError("the tool dialog did not open");
    return;
  }
  gAICDlgObj->UpdateThumbnail(1, 0);
  const std::vector<UInt8> unedited = OpenDialog::After();
  SInt16 brightness = 10;
  for (auto _ : state) {
    dialog.Edit(brightness);
    brightness = SInt16(brightness == 10 ? 40 : 10);
    gAICDlgObj->UpdateThumbnail(1, 0);
  }
  const std::vector<UInt8> edited = OpenDialog::After();
  // No pixel darker, and all but the blackest brighter. Through a colour
  // space and back (CMYK, Lab) the display's gamut bends some colours: there
  // only one sample in a hundred may come out darker. Halftone dots move:
  // more turn white than black.
  const bool transformed = Transformed(imageType);
  std::size_t raised = 0, darker = 0;
  const bool sized = !edited.empty() && edited.size() == unedited.size();
  for (std::size_t i = 0; sized && i < edited.size(); ++i) {
    raised += edited[i] > unedited[i];
    darker += edited[i] < unedited[i];
  }
  bool brighter = sized;
  if (imageType == 1) brighter = brighter && raised > 2 * darker;
  else if (imageType == 0) brighter = brighter && raised > 0 && darker == 0;
  else
    brighter = brighter && darker <= (transformed ? edited.size() / 100 : 0) &&
               raised > edited.size() * 3 / 4 * (transformed ? 6 : 9) / 10;
  if (!brighter) {
    state.SkipWithError("the after-thumbnail does not show the edit");
    return;
  }
  const Rect r = gAICDlgObj->AfterThumbRect();
  state.SetItemsProcessed(state.iterations() * SInt64(r.right - r.left) * (r.bottom - r.top));
}

BENCHMARK(AfterThumbnail)->Arg(3)->Arg(2)->Arg(0)->Arg(1)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
