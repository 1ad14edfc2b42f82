// The pipeline entries the preview files call (PreviewBuffers.h).
#include <servicore/PreviewBuffers.h>

namespace {
PreviewBufferHooks gPreviewBuffers{};
}  // namespace

const PreviewBufferHooks& PreviewBuffers() { return gPreviewBuffers; }
void SetPreviewBufferHooks(const PreviewBufferHooks* table) {
  gPreviewBuffers = table ? *table : PreviewBufferHooks{};
}
