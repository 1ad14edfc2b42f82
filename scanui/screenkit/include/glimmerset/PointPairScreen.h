// SPDX-License-Identifier: GPL-3.0-or-later
// What the screens that set a pair of points over a histogram share: the
// indicator pair's colour icons, the two droppers placed over the spectrum,
// the keys typed into their fields and the histogram's indicator line.
#pragma once

#include <glimmerset/ScreenBase.h>

#include <widgetry/Histogram.h>
#include <widgetry/IndicatorPairs.h>

// Shows the line of `histogram`, bound to `control`, at `position` (-1
// hides it), erasing the old one.
void MoveHistogramLine(HistogramControlIndicator256& histogram, ControlRef control, short position);

// Column `column` (0-255) of `histogram`'s storage for `channel` (0 all
// channels together, c the c-th): its pixel count and the share of pixels
// at or below it in hundredths of a per cent, -1 for an empty histogram.
// False when the storage is missing, too small or cannot be locked.
bool ReadHistogramColumn(HistogramControl256& histogram, short channel, short column, UInt64* count,
                         SInt32* percent);

class QPointPairScreen : public QScreenBase {
 public:
  using QScreenBase::QScreenBase;
  // The key goes to the focused field, which is taken when valid.
  int KeyPress(EventRecord* event) override;

 protected:
  // A minus typed with either minus key: points are never negative.
  static bool IsMinusKey(const EventRecord* event);
  // Loads both icons and hands them to `pair` (when given) before the old
  // ones go; false, keeping the old ones, when one is missing.
  bool ReplaceIcons(SInt16 lowId, SInt16 highId, QHTwoIndicator* pair);
  void DisposeIcons();
  // The droppers `first` and `first` + 1 (screen items) side by side
  // against the right edge of the dialog's item 7, 8 pixels above its
  // bottom.
  void PlacePickers(short first);

  CIcon** lowIcon_ = nullptr;
  CIcon** highIcon_ = nullptr;
};
