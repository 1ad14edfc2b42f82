// SPDX-License-Identifier: GPL-3.0-or-later
// A Lab converter for the selective-colour tests: each transform hands its
// one pixel of four 16-bit samples on unchanged and remembers what it was
// asked.
#pragma once

#include <widgetry/LabConverter.h>

#include <cstring>
#include <string>
#include <utility>

namespace selclrtest {

class PassingConverter : public QLabConverter {
 public:
  int Lab2DisplayRGB(IMAGEBUF* s, IMAGEBUF* d) override { return Pass("Lab2DisplayRGB", s, d); }
  int Lab2CMYK(IMAGEBUF* s, IMAGEBUF* d) override { return Pass("Lab2CMYK", s, d); }
  int OutputRGB2Lab(IMAGEBUF* s, IMAGEBUF* d) override { return Pass("OutputRGB2Lab", s, d); }
  int CMYK2Lab(IMAGEBUF* s, IMAGEBUF* d) override { return Pass("CMYK2Lab", s, d); }
  int Pass(const char* name, IMAGEBUF* s, IMAGEBUF* d) {
    called = name;
    from = {s->depth, s->format};
    to = {d->depth, d->format};
    std::memcpy(input, s->planes[0], sizeof input);
    std::memcpy(d->planes[0], s->planes[0], sizeof input);
    return 1;
  }
  std::string called;
  std::pair<SInt16, SInt16> from, to;
  UInt16 input[4] = {};
};

}  // namespace selclrtest
