// SPDX-License-Identifier: GPL-3.0-or-later
// The indexed-colour module's palette procedure for a run of the preview:
// an indexed job's (image types 4 and 7) palette is made from the job's
// area of the preview image. Display updates and the preview's own runs
// both set it for the length of one run.
#pragma once

#include <glimmerset/PalettePreview.h>

#include <servicore/ColorModules.h>
#include <servicore/ScanSequence.h>

#include <toolbox/Memory.h>

// The palette procedure set on a sequence while the object lives (only
// for settings of an indexed type); the sequence keeps no pointer to the
// record afterwards. The job keeps a copy of the palette made; the palette
// itself goes to the module, which keeps it with the sequence's settings.
// `piece`: where on the preview the run's image starts (null: at its
// corner, the run's image being the whole preview).
class PreviewPaletteProc {
 public:
  PreviewPaletteProc(SSEQ* seq, UISB** settings, const LONGRECT* piece = nullptr);
  ~PreviewPaletteProc();
  PreviewPaletteProc(const PreviewPaletteProc&) = delete;
  PreviewPaletteProc& operator=(const PreviewPaletteProc&) = delete;

 private:
  // The module reads the palette made from the record's first field.
  struct Record {
    ICMPaletteRecord record;
    ICMPaletteContext context;
    SInt32 left, top;  // where the run's image starts on the preview
  };
  static SInt16 Proc(long refCon, LONGRECT* area, LONGRECT* secondArea, IMAGEBUF* image);

  SSEQ* seq_;
  Record palette_{};
  bool set_ = false;
};
