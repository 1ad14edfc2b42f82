// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures shared by the pipeline's tests: tiny module tables built in
// memory, recording fake modules, a sequence whose factory knows them, and
// a progress object that records and can stop.
#pragma once

#include <servicore/IOModules.h>
#include <servicore/ModuleBases.h>
#include <servicore/PreviewFileCalls.h>
#include <servicore/ProgBar.h>
#include <servicore/ScanSequence.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/ImageBuf.h>
#include <toolbox/Memory.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <new>
#include <string>
#include <vector>

namespace pipelinetest {

// What fake modules did, in order: "<type><sign><action>" with '>' when a
// packet arrives and '<' when it leaves, and named events of handlers.
inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}
inline std::string Name(OSType t) {
  std::string s(4, ' ');
  for (int i = 0; i < 4; ++i) s[std::size_t(i)] = char(t >> (24 - 8 * i));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

struct Entry {
  const char* module;
  const char* buffer = "none";
  SInt16 share = 0;
  SInt16 pixelSize = 0;
  SInt16 bits = 0;
  SInt16 format = 0;
  SInt32 size = 0;
  UInt32 flags = 0x80000000u;
};

// Four characters, a shorter name padded with spaces.
inline OSType Code(const char* s) {
  OSType t = 0;
  bool ended = false;
  for (int i = 0; i < 4; ++i) {
    ended = ended || s[i] == '\0';
    t = t << 8 | (ended ? UInt8(' ') : UInt8(s[i]));
  }
  return t;
}

// A detached module table in host order.
inline ModuleTableHdl MakeTable(std::initializer_list<Entry> entries) {
  const Size bytes = Size(kModuleTableHeaderSize + kModuleDescSize * entries.size());
  auto table = reinterpret_cast<ModuleTableHdl>(NewHandleClear(bytes));
  (*table)->count = SInt32(entries.size());
  int i = 0;
  for (const Entry& e : entries) {
    ModuleDesc& d = (*table)->entries[i++];
    d.moduleType = Code(e.module);
    d.initFlags = e.flags;
    d.bufferType = Code(e.buffer);
    d.pixelSize = e.pixelSize;
    d.bitsPerPixel = e.bits;
    d.pixelFormat = e.format;
    d.share = e.share;
    d.size = e.size;
  }
  return table;
}

// Records every packet that reaches it.
template <class Base>
class Recording : public Base {
 public:
  using Base::Base;
  ~Recording() override { ++Destroyed(); }
  SInt16 entry(SSEQPacket* p) override {
    const std::string name = Name(this->moduleType());
    Log().push_back(name + ">" + std::to_string(p->action));
    const SInt16 r = Base::entry(p);
    Log().push_back(name + "<" + std::to_string(p->action));
    return r;
  }
  static int& Destroyed() {
    static int n = 0;
    return n;
  }
};

// An input module that produces an image of `Size()` whose pixel (x, y) of
// channel c is (x + 3y + c) & 0xFF, delivering at most `RowsPerStrip()` rows
// a strip (0 delivers none).
class FakeInput : public Recording<InputModule> {
 public:
  using Recording::Recording;
  static ImageInfo& Size() {
    static ImageInfo size{};
    return size;
  }
  static SInt32& RowsPerStrip() {
    static SInt32 rows = 1 << 30;
    return rows;
  }
  // What the start answers: 1 starts, anything else fails as a scanner that
  // cannot start does.
  static SInt16& StartAnswer() {
    static SInt16 answer = 1;
    return answer;
  }
  static UInt8 Pixel(SInt32 x, SInt32 y, int c) { return UInt8(x + 3 * y + c); }

  void prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) override {
    InputModule::prepareEntry(p, pre, forward, post);
    if (p->action == kActContinue) *pre = AsPre(&FakeInput::produce);
  }
  SSEQPacket* doPreImageInfo(SSEQPacket* p, SSEQPacket*, SInt16& result) override {
    fInput = Size();
    reinterpret_cast<ImageInfoExchange*>(p->data)->result = fInput;
    result = 1;
    return p;
  }
  SSEQPacket* doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override {
    if (StartAnswer() == 1) return InputModule::doPreStart(p, spare, result);
    result = StartAnswer();
    return p;
  }
  SSEQPacket* doPreFinish(SSEQPacket* p, SSEQPacket*, SInt16& result) override {
    Log().push_back("finish");
    result = 1;
    return p;
  }
  SSEQPacket* doPreTerm(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override {
    Log().push_back("term");
    return InputModule::doPreTerm(p, spare, result);
  }
  SSEQPacket* produce(SSEQPacket* p, SSEQPacket*, SInt16& result) {
    auto* info = reinterpret_cast<SSEQContinueInfo*>(p->data);
    Log().push_back("rows " + std::to_string(info->requested.top) + "-" + std::to_string(info->requested.bottom));
    info->returned = info->requested;
    info->returned.bottom = std::min(info->requested.bottom, info->requested.top + RowsPerStrip());
    XactionDesc* o = out();
    o->image.width = info->returned.right - info->returned.left;
    o->image.height = info->returned.bottom - info->returned.top;
    const int bytesPerPixel = o->image.depth / 8;
    for (SInt32 y = 0; y < o->image.height; ++y) {
      auto* row = reinterpret_cast<UInt8*>(o->image.planes[0]) + Size_t(y) * o->image.rowBytes;
      for (SInt32 x = 0; x < o->image.width; ++x)
        for (int c = 0; c < bytesPerPixel; ++c) row[x * bytesPerPixel + c] = Pixel(x, info->returned.top + y, c);
    }
    result = 1;
    return p;
  }

 private:
  using Size_t = std::size_t;
};

// A transfer module that counts the strips it processes; the copy is the base's.
class FakeTransfer : public Recording<TransferModule> {
 public:
  using Recording::Recording;
  bool isModuleEnable() override { return (stateFlags() & kEnabled) != 0; }
  SInt16 doProcessing(SSEQPacket* p) override {
    Log().push_back("process");
    return TransferModule::doProcessing(p);
  }
};

// Its constructor fails.
class ThrowingModule : public BaseModule {
 public:
  ThrowingModule(const ModuleDesc* e, KVsaNode** n) : BaseModule(e, n) { throw std::bad_alloc(); }
};

// Knows the fakes ('fkin', 'fkxf', 'thrw', and recording 'idat' and
// 'mom ') besides the real classes.
class TestSequence : public SSEQ {
 public:
  explicit TestSequence(ModuleTableHdl table) : SSEQ(table, DeferConstruction{}) { fConstructResult = construct(0); }
  // For subclasses with a factory of their own (they construct).
  TestSequence(ModuleTableHdl table, DeferConstruction defer) : SSEQ(table, defer) {}
  BaseModule* newModule(const ModuleDesc* e, KVsaNode** n, long flags) override {
    switch (e->moduleType) {
      case FourCC("fkin"): return new FakeInput(e, n);
      case FourCC("fkxf"): return new FakeTransfer(e, n);
      case FourCC("thrw"): return new ThrowingModule(e, n);
      case FourCC("idat"): return new Recording<ImageDataModule>(e, n);
      case FourCC("mom "): return new Recording<MemOutModule>(e, n);
      default: return SSEQ::newModule(e, n, flags);
    }
  }
};

// A progress object that records weights and the rows it is shown (as a
// progress thumbnail reads them), and stops after `stopAfter` updates (0:
// never).
class RecordingProgress : public ProgBase {
 public:
  explicit RecordingProgress(int stopAfter = 0) : stopAfter_(stopAfter) {}
  UInt32 add2TotalWeight(UInt32 amount) override { return total += amount; }
  UInt32 update(UInt32 amount, LONGRECT*, IMAGEBUF* image) override {
    ++updates;
    done += amount;
    if (image && image->planes[0]) {
      const std::size_t bytes = (std::size_t(image->width) * std::size_t(image->depth) + 7) / 8;
      for (SInt32 y = 0; y < image->height; ++y) {
        const auto* row = reinterpret_cast<const UInt8*>(image->planes[0]) + std::size_t(y) * std::size_t(image->rowBytes);
        shown.emplace_back(row, row + bytes);
      }
    }
    if (stopAfter_ && updates >= stopAfter_) stopped = true;
    return done;
  }
  SInt16 testAbort(SInt16) override { return stopped ? 1 : 0; }
  OSErr drawProgressBar(UInt32, UInt32, LONGRECT*, IMAGEBUF*) override { return 0; }
  UInt32 total = 0;
  UInt32 done = 0;
  int updates = 0;
  bool stopped = false;
  std::vector<std::vector<UInt8>> shown;

 private:
  int stopAfter_;
};

// Settings of a job of `bits` per channel and image type `type` (3 RGB, 2
// grey), the output size in internal units at 100 dpi, and a parameter block.
struct Settings {
  Settings(SInt16 bits, SInt16 type, SInt32 widthPixels = 10, SInt32 heightPixels = 10) {
    uisb = NewUISBPtrClear();
    uipb = reinterpret_cast<UIPB*>(NewPtrClear(kUIPBSize));
    uisb->setS16(uisb::kBitsPerChannel, bits);
    uisb->setS16(uisb::kImageType, type);
    uisb->set32(uisb::kResolution, 100);
    uisb->setS32(uisb::kOutputWidth, widthPixels * 1440);
    uisb->setS32(uisb::kOutputHeight, heightPixels * 1440);
  }
  ~Settings() { DisposeSettingBlocks(uisb, uipb); }
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;
  UISB* uisb;
  UIPB* uipb;
};

// The preview-file table of a system that stores no previews: opening
// gives -43 (no file yet), every other call -43 too, and loading the import
// and export modules succeeds with no module. Tests script entries over it.
inline PreviewFiles NoPreviews() {
  PreviewFiles t{};
  t.SJFMOpenPreviewFSSp = [](UInt32, FSSpec*, SInt16, SInt16, SInt16) -> SInt16 { return -43; };
  t.SJFMIsJobFileHasPreview = [](UInt32, LONGRECT*) -> SInt16 { return 0; };
  t.SJFMReadPreviewHeader = [](const FSSpec*, IMAGEBUF*, PREVIEWIMAGE*) -> SInt16 { return -43; };
  t.SJFMReadImageInfo = t.SJFMReadImageStart = t.SJFMReadPreviewHeader;
  t.SJFMReadImageContinue = [](Ptr, const Rect*, IMAGEBUF*) -> SInt16 { return -43; };
  t.SJFMWritePreviewHeader = [](const FSSpec*, const IMAGEBUF*, const PREVIEWIMAGE*) -> SInt16 { return -43; };
  t.SJFMWriteImageInfo = [](const FSSpec*, IMAGEBUF*, PREVIEWIMAGE*, Handle) -> SInt16 { return -43; };
  t.SJFMWriteImageStart = t.SJFMWriteImageInfo;
  t.SJFMWriteImageContinue = [](Ptr, const Rect*, IMAGEBUF*, Handle) -> SInt16 { return -43; };
  t.SJFMWriteImageFinish = [](Handle) -> SInt16 { return -43; };
  t.SJFMReadImageFinish = []() -> SInt16 { return 0; };
  t.SJFMLoadIEFMImportModule = t.SJFMPrepareIEFMImportModule = t.SJFMUnloadIEFMImportModule =
      t.SJFMUnprepareIEFMImportModule = t.SJFMReadImageFinish;
  t.SJFMLoadIEFMExportModule = [](Handle* ref) -> SInt16 {
    if (ref) *ref = nullptr;
    return 0;
  };
  t.SJFMPrepareIEFMExportModule = [](Handle) -> SInt16 { return 0; };
  t.SJFMUnloadIEFMExportModule = t.SJFMUnprepareIEFMExportModule = t.SJFMPrepareIEFMExportModule;
  return t;
}

// The same with every write of a preview taken (0) and kept nowhere.
inline PreviewFiles PreviewWritesTaken() {
  PreviewFiles t = NoPreviews();
  t.SJFMWriteImageInfo = [](const FSSpec*, IMAGEBUF*, PREVIEWIMAGE*, Handle) -> SInt16 { return 0; };
  t.SJFMWriteImageStart = t.SJFMWriteImageInfo;
  t.SJFMWriteImageContinue = [](Ptr, const Rect*, IMAGEBUF*, Handle) -> SInt16 { return 0; };
  t.SJFMWriteImageFinish = [](Handle) -> SInt16 { return 0; };
  t.SJFMWritePreviewHeader = [](const FSSpec*, const IMAGEBUF*, const PREVIEWIMAGE*) -> SInt16 { return 0; };
  return t;
}

}  // namespace pipelinetest
