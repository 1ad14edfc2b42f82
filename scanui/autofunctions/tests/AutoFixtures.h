// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the automatic-function tests: a preview sequence of the
// pipeline's fakes with chosen image taps, the parameter block installed as
// the framework's for one test, and images the analyses read.
#pragma once

#include <glimmerset/AutoFunctions.h>

#include "PipelineFixtures.h"

#include <servicore/BaseGlobals.h>
#include <servicore/PreviewImage.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>
#include <testsupport/FrameworkGlobals.h>

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

namespace autotest {

// A sequence of the pipeline's fakes (the fake input first, the memory
// output last) over a width x height image; its settings clones are made by
// a parameters pass, so updateParameters has somewhere to write.
class PreviewSequence {
 public:
  PreviewSequence(std::initializer_list<pipelinetest::Entry> entries, UISB* uisb, UIPB* uipb, SInt32 width = 16,
                  SInt32 height = 12) {
    table_ = pipelinetest::MakeTable(entries);
    seq_ = new pipelinetest::TestSequence(table_);
    pipelinetest::FakeInput::Size() = ImageInfo{width, height, 0};
    pipelinetest::FakeInput::RowsPerStrip() = 1 << 30;
    list_ = seq_->allocation(1 << 16, 0);
    ImageInfo info{width, height, 0};
    init_ = seq_->doSequence(kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqImageInfo, list_, uisb, uipb, 0,
                             nullptr, &info, nullptr, nullptr);
    info_ = info;
    uisb_ = uisb;
    uipb_ = uipb;
  }
  ~PreviewSequence() {
    if (!ran_) seq_->doSequence(kSeqTerm, list_, uisb_, uipb_, 0, nullptr, &info_, nullptr, nullptr);
    seq_->deallocation(list_);
    delete seq_;
    DisposeHandle(reinterpret_cast<Handle>(table_));
  }
  PreviewSequence(const PreviewSequence&) = delete;
  PreviewSequence& operator=(const PreviewSequence&) = delete;

  SSEQ* get() { return seq_; }
  SInt16 initResult() const { return init_; }
  // Runs every strip (in `strips` strips) and ends the sequence.
  SInt16 run(SInt16 strips) {
    IMAGEBUF out{};
    SSEQDoStruct d{kSeqRun | kSeqTerm, list_, uisb_, uipb_, 0, strips, 0, nullptr, nullptr, &info_, nullptr, &out};
    ran_ = true;
    return seq_->doSequence(&d);
  }

 private:
  ModuleTableHdl table_;
  pipelinetest::TestSequence* seq_;
  BufferListRef list_;
  ImageInfo info_{};
  UISB* uisb_;
  UIPB* uipb_;
  SInt16 init_ = 0;
  bool ran_ = false;
};

// A settings block and parameter block of an 8-bit colour job; the
// parameter block is the framework's while the object lives.
struct Job {
  explicit Job(SInt16 toolMode = 0) : blocks(8, 3) {
    blocks.uipb->setS16(uipb::kAutoCorrectionMode, toolMode);
    for (int i = 0; i < 16; ++i) blocks.uipb->set16(uipb::kWhiteBlackPrefs + 2 * std::size_t(i), 1);
    blocks.uisb->setS32(uisb::kNegCastPoint, -1);
    blocks.uisb->setS32(uisb::kNegCastPoint + 4, -1);
    BaseModule_UpdateGlobals(nullptr, blocks.uipb, 0, 0, nullptr);
  }
  ~Job() { testsupport::RestFrameworkUIPB(); }
  UISB* uisb() { return blocks.uisb; }
  UIPB* uipb() { return blocks.uipb; }
  pipelinetest::Settings blocks;
};

// An image owned by a test: interleaved samples of 8 or 16 bits.
struct TestImage {
  TestImage(SInt16 depth, SInt16 format, SInt32 width, SInt32 height, int samples)
      : bytesPerSample(depth / samples > 8 ? 2 : 1), samplesPerPixel(samples) {
    const SInt32 rowBytes = width * samples * bytesPerSample;
    bytes.assign(std::size_t(rowBytes) * std::size_t(height), 0);
    SetImageBuf(&buf, depth, format, rowBytes, width, height, bytes.data(), nullptr, nullptr);
  }
  // Writes the pixel's samples from the values given (extra values ignored).
  void Set(SInt32 x, SInt32 y, std::initializer_list<UInt16> values) {
    UInt8* p = bytes.data() + std::size_t(y) * std::size_t(buf.rowBytes) +
               std::size_t(x) * std::size_t(samplesPerPixel * bytesPerSample);
    int n = 0;
    for (UInt16 v : values) {
      if (n++ == samplesPerPixel) break;
      if (bytesPerSample == 2) {
        std::memcpy(p, &v, 2);
        p += 2;
      } else {
        *p++ = UInt8(v);
      }
    }
  }
  void Fill(std::initializer_list<UInt16> values) {
    for (SInt32 y = 0; y < buf.height; ++y)
      for (SInt32 x = 0; x < buf.width; ++x) Set(x, y, values);
  }
  LONGRECT Bounds() const { return LONGRECT{0, 0, buf.width, buf.height}; }
  int bytesPerSample;
  int samplesPerPixel;
  std::vector<UInt8> bytes;
  IMAGEBUF buf{};
};

template <class Record>
Record* Rec(Handle h) {
  return reinterpret_cast<Record*>(*h);
}

// An 8-bit RGB preview with a colour cast: each channel spans its own range,
// red 20-200, green 30-220, blue 10-180, across the image.
inline TestImage CastImage(SInt32 width = 32, SInt32 height = 16) {
  TestImage image(24, kIBFormatcrgb, width, height, 3);
  for (SInt32 y = 0; y < height; ++y)
    for (SInt32 x = 0; x < width; ++x) {
      const SInt32 t = (x + y * width) * 1000 / (width * height - 1);  // 0 to 1000
      image.Set(x, y, {UInt16(20 + 180 * t / 1000), UInt16(30 + 190 * t / 1000), UInt16(10 + 170 * t / 1000)});
    }
  return image;
}

// A colour-restoration record over an 8-bit colour job, run on an image;
// the levels it finds, per channel (0 combined, 1 red, 2 green, 3 blue).
struct Restoration {
  Restoration() {
    job.uisb()->set16(uisb::kRestoreAuto, 0x0101);  // a tool bit, on, stage 0
    record = AUTMNewAutoColorRestorationCallbackRef();
    AutoColorRestoreData* r = Rec<AutoColorRestoreData>(record);
    r->uisb = job.uisb();
    r->uipb = job.uipb();
    r->stage = kAutoStageOverview;
  }
  ~Restoration() { AUTMDisposeColorRestorationCallbackRef(record); }
  SInt16 Run(TestImage& image, LONGRECT rect = {}) {
    Rec<AutoColorRestoreData>(record)->rect = rect;
    LONGRECT bounds = image.Bounds();
    return doAutoColorRestoration(reinterpret_cast<AutoColorRestoreData**>(record), &bounds, &bounds, &image.buf);
  }
  UInt16 Shadow(int c) const { return job.blocks.uisb->u16(uisb::kRestoreValues + 2 * std::size_t(c)); }
  UInt16 Highlight(int c) const { return job.blocks.uisb->u16(uisb::kRestoreValues + 8 + 2 * std::size_t(c)); }
  Job job;
  Handle record;
};

}  // namespace autotest
