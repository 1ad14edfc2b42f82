// The auto-focus point: the contrast search on the preview image and the
// area kept inside the job's frame.
#include <glimmerset/PreviewAutoFocus.h>

#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewManager.h>

#include <servicore/JobDatabase.h>
#include <servicore/PreviewImage.h>
#include <servicore/UISB.h>

#include <cstdlib>

namespace pw_autofocus {

UISB* CurrentJob() {
  const SJDBJobID job = SJDBGetCur();
  Handle h = nullptr;
  if (job == kSJDBNoJob || !SJDBGetUISB(job, nullptr, &h) || !h || !*h) return nullptr;
  return reinterpret_cast<UISB*>(*h);
}

// Green differences between neighbours x .. x + count of a row, the last
// pixel of the row having none to its right.
long Contrast(const UInt8* row, SInt32 width, SInt32 x, SInt32 count) {
  long sum = 0;
  const SInt32 end = x + count < width - 1 ? x + count : width - 1;
  for (SInt32 i = x; i < end; ++i) sum += std::abs(int(row[3 * (i + 1) + 1]) - int(row[3 * i + 1]));
  return sum;
}

}  // namespace pw_autofocus

using namespace pw_autofocus;

SInt16 AFDetect(const IMAGEBUF* image, int n, LONGRECT* area) {
  if (!image || !area || !image->planes[0]) return -1;
  // Three bytes a pixel, green in the middle: nothing else is read so.
  if (image->format != kIBFormatcrgb || image->depth != 24) return -1;
  const SInt32 w = image->width, h = image->height;
  if (w <= 0 || h <= 0 || image->rowBytes < 3 * w) return -1;
  auto row = [image](SInt32 y) { return reinterpret_cast<const UInt8*>(image->planes[0]) + long(y) * image->rowBytes; };
  long best = 0;
  SInt32 bestRow = -1;
  for (SInt32 y = 0; y < h; ++y) {
    const long s = Contrast(row(y), w, 0, w - 1);
    if (s > best) best = s, bestRow = y;
  }
  if (bestRow < 0) return -1;
  SInt32 column = 0;
  if (n < 1 || w <= n) {
    column = (w - 1) / 2;
  } else {
    long bestWindow = 0;
    SInt32 start = -1;
    for (SInt32 x = 0; x <= w - n; ++x) {
      const long t = Contrast(row(bestRow), w, x, n);
      if (t > bestWindow) bestWindow = t, start = x;
    }
    if (start < 0) start = (w - n) / 2;
    column = start + (n - 1) / 2;
  }
  const SInt32 hh = SInt16(area->left + column), vv = SInt16(area->top + bestRow);
  *area = LONGRECT{hh, vv, hh, vv};
  return 1;
}

void FindAutoFocusFrame() {
  UISB* s = CurrentJob();
  if (!s) return;
  IMAGEBUF image{};
  if (!PRVMLockPreviewBuffer(kPreviewImageBuffer, &image)) return;
  const LONGRECT frame = s->rect(uisb::kScanFrame);
  LONGRECT area{};
  PRVM_IURect2PWRect(&frame, &area, nullptr, 1);
  IMAGEBUF view{};
  UInt16 resolution = 0;
  PRVMGetPreviewInfo(&resolution, nullptr, nullptr, nullptr, nullptr);
  if (area.right > area.left && area.bottom > area.top && ImageBufRect2ImageBuf(&image, &area, &view) != 0)
    AFDetect(&view, resolution, &area);
  const Rect pixels{SInt16(area.top), SInt16(area.left), SInt16(area.bottom), SInt16(area.right)};
  LONGRECT units{};
  if (PRVM_PWRect2IURect(&pixels, &units, 0)) s->setRect(uisb::kSecondFrame, units);
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
}

void CheckAFRectBoundary(Rect* r) {
  const UISB* s = CurrentJob();
  if (!r || !s) return;
  const LONGRECT frame = s->rect(uisb::kScanFrame);
  Rect f{};
  if (!PRVM_IURect2PWRect(&frame, nullptr, &f, 0)) return;
  const SInt16 w = SInt16(r->right - r->left), h = SInt16(r->bottom - r->top);
  if (r->left <= f.left) r->left = f.left, r->right = SInt16(r->left + w);
  if (r->top <= f.top) r->top = f.top, r->bottom = SInt16(r->top + h);
  if (r->right >= f.right) r->right = f.right, r->left = SInt16(r->right - w);
  if (r->bottom >= f.bottom) r->bottom = f.bottom, r->top = SInt16(r->bottom - h);
}
