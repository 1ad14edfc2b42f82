// SPDX-License-Identifier: GPL-3.0-or-later
// Source colour-mode detection: whether the document behind an RGB image is
// in colour, grey or black-and-white, from the mean, standard deviation and
// median of a luminance channel against those of each colour channel.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <toolbox/MacTypes.h>

// Results of the evaluation.
enum : SInt32 { kSourceColour = 1, kSourceGrey = 2, kSourceLineArt = 3, kSourceNoImage = -1 };

// Channel codes of the statistics: 1 grey, 2 red, 3 green, 4 blue.
class CDiffColor {
 public:
  CDiffColor();
  CDiffColor(double meanThreshold, double deviationThreshold, double medianThreshold);
  ~CDiffColor();
  CDiffColor(const CDiffColor&) = delete;
  CDiffColor& operator=(const CDiffColor&) = delete;

  // Evaluates the image: three interleaved bytes a pixel (depth 24,
  // format 1), over `rect` (right and bottom inclusive) when it is given
  // and lies inside the image, else over the whole image. -1 for no image,
  // another layout, or no memory for the samples.
  virtual SInt32 GetSourceColorMode(const IMAGEBUF* image, const LONGRECT* rect);
  // One statistic of one channel's samples, kept in the object.
  virtual void CaculateHistMean(SInt16 channel);
  virtual void CaculateHistStdDev(SInt16 channel);
  virtual void CaculateHistMedian(SInt16 channel);  // sorts that channel's samples

  SInt16 word = 1;
  Ptr buffers[4] = {};  // grey, red, green, blue samples of the last evaluation
  SInt32 sampleCount = 0;
  double meanThreshold, deviationThreshold, medianThreshold;
  double means[4] = {}, deviations[4] = {}, medians[4] = {};

 private:
  void ReleaseBuffers();
};

// One evaluation with the default thresholds (5.0 each).
SInt16 GetColorMode(const IMAGEBUF* image, const LONGRECT* rect);

// Ascending byte order: the first byte minus the second.
int compare(const void* a, const void* b);
