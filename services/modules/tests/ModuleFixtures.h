// SPDX-License-Identifier: GPL-3.0-or-later
// Running one processing module in a tiny sequence (fake input, the module,
// memory output) and the image the input produces, for comparing a module's
// output with the Pixelmill function it wraps applied to the whole image.
#pragma once

#include "../../pipeline/tests/PipelineFixtures.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace moduletest {

using namespace pipelinetest;

// A test sequence whose factory makes M for module type `type`.
template <class M, OSType type>
class SequenceWith : public TestSequence {
 public:
  explicit SequenceWith(ModuleTableHdl table) : TestSequence(table, DeferConstruction{}) {
    fConstructResult = construct(0);
  }
  BaseModule* newModule(const ModuleDesc* e, KVsaNode** n, long flags) override {
    if (e->moduleType == type) return new M(e, n);
    return TestSequence::newModule(e, n, flags);
  }
};

// A whole image in one block, with the layout of the output strips.
struct Image {
  IMAGEBUF buf{};
  std::vector<UInt8> bytes;
  void bind() { buf.planes[0] = reinterpret_cast<Ptr>(bytes.data()); }
};

// The input's image laid out as `like` (width, height and row bytes set here).
inline Image SourceImage(const IMAGEBUF& like, SInt32 width, SInt32 height) {
  Image im;
  im.buf = like;
  im.buf.width = width;
  im.buf.height = height;
  im.bytes.assign(std::size_t(like.rowBytes) * std::size_t(height), 0);
  im.bind();
  const int pixelBytes = like.depth / 8;
  for (SInt32 y = 0; y < height; ++y)
    for (SInt32 x = 0; x < width; ++x)
      for (int c = 0; c < pixelBytes; ++c)
        im.bytes[std::size_t(y * like.rowBytes + x * pixelBytes + c)] = FakeInput::Pixel(x, y, c);
  return im;
}

// Runs the table over a job of `bits`/`type` in `strips` strips after
// `edit` changed the settings and `arm` (when given) addressed the new
// sequence; the output strips joined into one image. Buffers hold 64 KB a
// share, or at least `bufferMinimum` bytes when given (0: the modules' own
// minimum). `prepare` may send packets between the set-up and the run. The
// sequence asks for `request` (the input's size when null).
template <class Sequence = TestSequence>
Image RunModule(std::initializer_list<Entry> entries, SInt16 strips, SInt16* result,
                       const std::function<void(Settings&)>& edit, SInt16 bits = 8, SInt16 type = 3,
                       const std::function<void(std::type_identity_t<Sequence>&)>& arm = {}, long bufferMinimum = 0,
                       const std::function<void(std::type_identity_t<Sequence>&)>& prepare = {},
                       const ImageInfo* request = nullptr) {
  const ImageInfo size = request ? *request : FakeInput::Size();
  ModuleTableHdl table = MakeTable(entries);
  Settings s(bits, type);
  edit(s);
  Image image;
  {
    Sequence seq(table);
    if (arm) arm(seq);
    BufferListRef list = seq.allocation(1 << 16, bufferMinimum);
    ImageInfo info{size.width, size.height, 0};
    *result = seq.doSequence(kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqImageInfo, list, s.uisb, s.uipb, 0,
                             nullptr, &info, nullptr, nullptr);
    if (prepare && *result == 1) prepare(seq);
    IMAGEBUF strip{};
    SSEQDoStruct d{kSeqRun | kSeqTerm, list, s.uisb, s.uipb, 0, strips, reinterpret_cast<long>(&image),
                   [](long refCon, const LONGRECT*, const LONGRECT* rows, IMAGEBUF* in) {
                     auto* whole = reinterpret_cast<Image*>(refCon);
                     const Size rowBytes = Size(in->rowBytes);
                     if (whole->bytes.empty()) whole->buf = *in;
                     whole->bytes.resize(std::size_t(rowBytes) * std::size_t(rows->bottom));
                     std::memcpy(whole->bytes.data() + rowBytes * rows->top, in->planes[0],
                                 rowBytes * Size(rows->bottom - rows->top));
                   },
                   nullptr, &info, nullptr, &strip};
    if (*result == 1)
      *result = seq.doSequence(&d);
    else  // a failed set-up still releases the sequence's settings clones
      seq.doSequence(kSeqTerm, list, s.uisb, s.uipb, 0, nullptr, &info, nullptr, nullptr);
    seq.deallocation(list);
  }
  DisposeHandle(reinterpret_cast<Handle>(table));
  image.buf.height = SInt32(image.buf.rowBytes ? image.bytes.size() / std::size_t(image.buf.rowBytes) : 0);
  image.bind();
  return image;
}

// The meaningful bytes of each row of two images of one layout agree.
inline void ExpectSamePixels(const Image& got, const Image& want) {
  ASSERT_EQ(got.buf.width, want.buf.width);
  ASSERT_EQ(got.buf.height, want.buf.height);
  const std::size_t rowBytes = std::size_t(want.buf.width) * std::size_t(want.buf.depth / 8);
  for (SInt32 y = 0; y < want.buf.height; ++y)
    ASSERT_EQ(0, std::memcmp(&got.bytes[std::size_t(y * got.buf.rowBytes)], &want.bytes[std::size_t(y * want.buf.rowBytes)],
                             rowBytes))
        << "row " << y;
}

}  // namespace moduletest
