// SPDX-License-Identifier: GPL-3.0-or-later
// QLabConverter: converts image buffers between Lab and the device spaces
// of a job's profiles (input, display, RGB and CMYK output, sRGB). It only
// names a profiles set of the colour-profile manager and runs that set's
// transforms; the set, the manager and the transforms stay theirs. Every
// operation answers 1 on success and 0 on failure, leaving its outputs as
// they were.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <servicore/ColorProfiles.h>
#include <servicore/ProfileSets.h>

class QLabConverter {
 public:
  QLabConverter() = default;
  virtual ~QLabConverter() { Term(); }

  // Runs the set's transform `selector` (0 to 18) from source to destination.
  virtual int MatchingData(IMAGEBUF* source, IMAGEBUF* destination, unsigned short selector);
  virtual int Lab2CMYK(IMAGEBUF* s, IMAGEBUF* d) { return MatchingData(s, d, 8); }
  virtual int CMYK2Lab(IMAGEBUF* s, IMAGEBUF* d) { return MatchingData(s, d, 6); }
  virtual int InputRGB2Lab(IMAGEBUF* s, IMAGEBUF* d) { return MatchingData(s, d, 4); }
  virtual int Lab2DisplayRGB(IMAGEBUF* s, IMAGEBUF* d) { return MatchingData(s, d, 7); }
  virtual int Lab2OutputRGB(IMAGEBUF* s, IMAGEBUF* d) { return MatchingData(s, d, 13); }
  virtual int Lab2SRGB(IMAGEBUF* s, IMAGEBUF* d) { return MatchingData(s, d, 14); }
  virtual int OutputRGB2Lab(IMAGEBUF* s, IMAGEBUF* d) { return MatchingData(s, d, 15); }
  virtual int SRGB2Lab(IMAGEBUF* s, IMAGEBUF* d) { return MatchingData(s, d, 16); }
  // The description of profile `kind` (1 RGB output, 2 CMYK output,
  // 3 display, 4 input), at most 64 characters, length-prefixed.
  virtual int GetProfileInfoString(short kind, unsigned char* text);

  // Uses a set the caller already holds; both must be non-zero.
  int Init(PSGroupRef manager, PSRef profilesSet);
  // Obtains (or shares) the set of the four files; the sixth is unused.
  int Init(PSGroupRef manager, FSSpec* input, FSSpec* display, FSSpec* rgbOutput, FSSpec* cmykOutput, FSSpec*);
  void Term();

 private:
  PSRef profilesSet_ = 0;
  PSGroupRef manager_ = 0;
};
