// SPDX-License-Identifier: GPL-3.0-or-later
// The limits of scan frames and previews that the scan-sequence pipeline
// decides (its policy functions), as one table of entries the pipeline
// installs when it starts. Until then the built-in table gives the limits
// that hold without a policy resource or an engine: minimum scan
// resolution 10, maximum scan and preview resolution 9600, maximum scaling
// 1600 %, and the preview depth from the engine's depth word (8 without
// an engine).
#pragma once

#include <toolbox/MacTypes.h>

struct ScanPolicy {
  UInt32 (*Policy_MinScanRes)();
  UInt32 (*Policy_MaxScanRes)();
  UInt32 (*Policy_MaxPreviewRes)();
  UInt32 (*Policy_MaxScaling)();
  // Bits per sample of the preview: 16, 14, 12, 10 or 8 from the depth word
  // (capability 65); both arguments may be null.
  SInt16 (*Policy_PreviewDepth)(char* a, char* b);
};

const ScanPolicy& Policy();
// Installs a table (copied); null restores the built-in one.
void SetScanPolicy(const ScanPolicy* table);
