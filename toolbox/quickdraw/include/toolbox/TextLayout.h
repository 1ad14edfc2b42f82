// SPDX-License-Identifier: GPL-3.0-or-later
// Breaking text into lines that fit a width in the current port's font: the
// one line breaker of TextBox and of the controls that wrap their text.
#pragma once

#include <toolbox/QuickDraw.h>

#include <vector>

struct TBTextLine {
  long start;  // first byte
  long end;    // one past the last byte drawn (breaking spaces and returns left out)
};
// Lines end at returns, else after the last space that fits, else before
// the first character that does not fit (a line holds at least one).
std::vector<TBTextLine> TBBreakLines(const void* text, long length, int width);
