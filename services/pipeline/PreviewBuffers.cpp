// SPDX-License-Identifier: GPL-3.0-or-later
// The pipeline entries the preview files call (PreviewBuffers.h): the
// buffer manager's locking and the preview depth of the scan policy.
#include <servicore/BufferManager.h>
#include <servicore/PreviewBuffers.h>
#include <servicore/ScanPolicy.h>

namespace {

Ptr Lock(Handle data) { return BUFMLock(data); }
SInt16 PolicyPreviewDepth(char* a, char* b) {
  const auto depth = Policy().Policy_PreviewDepth;
  return depth ? depth(a, b) : 8;
}

// The preview buffer's image description belongs to the preview window,
// which is not part of this library yet: without it there is nothing to
// look up.
constexpr PreviewBufferHooks kBuiltInBuffers{nullptr, Lock, BUFMUnlock, PolicyPreviewDepth};
PreviewBufferHooks gPreviewBuffers = kBuiltInBuffers;

}  // namespace

const PreviewBufferHooks& PreviewBuffers() { return gPreviewBuffers; }
void SetPreviewBufferHooks(const PreviewBufferHooks* table) { gPreviewBuffers = table ? *table : kBuiltInBuffers; }
