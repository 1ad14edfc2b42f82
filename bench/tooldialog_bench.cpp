// The tool dialog's after-thumbnail recomputed after an edit, as a person
// dragging a slider on a screen sees it: each pass changes the job's
// brightness and redraws the after-thumbnail through the screen's second
// stage, on the dialog's own buffers at its full thumbnail size (250 x 160:
// the dialog opens over a 1000 x 640 preview with one job over all of it).
// After the timed passes no pixel of the thumbnail may be darker than
// before any edit, and nearly all must be brighter (black stays black).
#include "PreviewBench.h"

#include <glimmerset/ToolDialog.h>

#include <servicore/SequenceSelection.h>
#include <servicore/UIPB.h>

#include <benchmark/benchmark.h>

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

// A preview with a job over all of it and the dialog open on brightness
// and contrast.
class OpenDialog {
 public:
  OpenDialog() : prefs_(Prefs()), preview_(kWidth, kHeight, kResolution, prefs_) {
    SQID_InstallScanPolicy();
    AICRegisterScreenClass(AICScreenClass{
        kAICBCScreen, 0xFF,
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
  bool opened_ = false;
};

void AfterThumbnail(benchmark::State& state) {
  OpenDialog dialog;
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
  // No pixel darker, and all but the blackest brighter.
  bool brighter = !edited.empty() && edited.size() == unedited.size();
  std::size_t raised = 0;
  for (std::size_t i = 0; brighter && i < edited.size(); ++i) {
    brighter = edited[i] >= unedited[i];
    raised += edited[i] > unedited[i];
  }
  brighter = brighter && raised > edited.size() * 3 / 4 * 9 / 10;
  if (!brighter) {
    state.SkipWithError("the after-thumbnail does not show the edit");
    return;
  }
  const Rect r = gAICDlgObj->AfterThumbRect();
  state.SetItemsProcessed(state.iterations() * SInt64(r.right - r.left) * (r.bottom - r.top));
}

BENCHMARK(AfterThumbnail)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
