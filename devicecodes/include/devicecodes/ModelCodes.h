// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner model codes the suite treats apart (the low byte of the USB
// product identifier, byte 36 of the INQUIRY reply) and the families they
// form. The models are named after the dust-removal library each loads
// (w73, Yv20, w67); code reads a model code through these names only.
#pragma once

#include <toolbox/MacTypes.h>

enum : SInt16 {
  kW73Model = 12,         // its library has no detect and correct steps
  kYv20Model = 30,        // its library has no process step
  kFilmHolderModel = 31,  // the w67 film scanner that takes the film holder
  kDualFrameModelA = 53,  // the w67 scanners with a second frame
  kDualFrameModelB = 65,
};

// A second frame, a focus before the preview, a longer lamp warm-up, the
// 16-bit scan quality by default and failures the framework reports itself.
constexpr bool IsDualFrameModel(SInt16 model) { return model == kDualFrameModelA || model == kDualFrameModelB; }
// The film scanners of the w67 library.
constexpr bool IsW67Model(SInt16 model) { return model == kFilmHolderModel || IsDualFrameModel(model); }
// The infrared pass's registration search ends at the film's edge.
constexpr bool IsEdgeModel(SInt16 model) { return model == kYv20Model || IsW67Model(model); }
// Dust removal by an infrared pass; the scanner leaves the tone curve to
// the pipeline.
constexpr bool IsDustRemovalModel(SInt16 model) { return model == kW73Model || IsEdgeModel(model); }

// The connection manager's scanners: the one that is given the built-in
// product name, and those whose second system-status byte carries a top bit
// that is no status.
enum : SInt16 { kBuiltInNameModel = 180 };
constexpr bool IsStatusTopBitModel(SInt16 model) { return model == 163 || model == 182; }
