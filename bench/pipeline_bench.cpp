// SPDX-License-Identifier: GPL-3.0-or-later
// Whole passes of scan sequences over a 600-dpi letter page (5100 x 6600
// pixels) in strips of 64 rows, each beside a memcpy of the bytes the pass
// delivers: memory to memory with no processing module (the framework's own
// cost), and memory to 32-bit display pixels from 24 and 48 bits: 24-bit
// rows are widened in place by the display module; 48-bit rows are narrowed
// straight into display pixels by a module before it, as a tone module
// would once the display module asked for pad-and-RGB rows.
#include <servicore/ModuleBases.h>
#include <servicore/ScanSequence.h>
#include <servicore/SequenceUtils.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/ExtractBits.h>
#include <toolbox/Memory.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr SInt32 kWidth = 5100, kHeight = 6600, kStripRows = 64;

// Narrows 48-bit rows into the next buffer's layout (display pixels).
class NarrowModule : public TransferModule {
 public:
  using TransferModule::TransferModule;
  bool isModuleEnable() override { return true; }
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override {
    TransferModule::doPreScanParams(p, spare, result);
    (*ownDesc())->image.depth = 48;
    (*ownDesc())->image.format = kIBFormatcrgb;
    return p;
  }
  SInt16 doProcessing(SSEQPacket* p) override {
    const auto* info = reinterpret_cast<SSEQContinueInfo*>(p->data);
    const LONGRECT r{0, 0, info->returned.right - info->returned.left, info->returned.bottom - info->returned.top};
    return SInt16(IPExtractBits(&(*ownDesc())->image, &(*downstreamDesc())->image, &r, &r));
  }
};

class BenchSequence : public SSEQ {
 public:
  explicit BenchSequence(ModuleTableHdl t) : SSEQ(t, DeferConstruction{}) { fConstructResult = construct(0); }
  BaseModule* newModule(const ModuleDesc* e, KVsaNode** n, long flags) override {
    if (e->moduleType == FourCC("nrw8")) return new NarrowModule(e, n);
    return SSEQ::newModule(e, n, flags);
  }
};

struct Row {
  const char* module;
  const char* buffer;
  SInt16 pixelSize;
  SInt16 bits;
  SInt16 format;
  SInt16 share;
  SInt32 size;
  UInt32 flags;
};

ModuleTableHdl Table(std::initializer_list<Row> rows) {
  auto t = reinterpret_cast<ModuleTableHdl>(NewHandleClear(Size(4 + 32 * rows.size())));
  (*t)->count = SInt32(rows.size());
  int i = 0;
  auto code = [](const char* s) { return OSType(UInt8(s[0])) << 24 | OSType(UInt8(s[1])) << 16 | OSType(UInt8(s[2])) << 8 | UInt8(s[3]); };
  for (const Row& r : rows) {
    ModuleDesc& d = (*t)->entries[i++];
    d = ModuleDesc{code(r.module), r.flags, {}, code(r.buffer), r.pixelSize, r.bits, r.format, r.share, r.size, 0};
  }
  return t;
}

// One page laid out in the fixed buffer 'imag' (bytesPerPixel apart), as a
// window that filled it would record it; then whole passes of the sequence.
void RunPass(benchmark::State& state, ModuleTableHdl table, SInt16 bitsPerChannel, SInt16 storedBytesPerPixel,
             Size deliveredBytes) {
  UISB* uisb = NewUISBPtrClear();
  UIPB* uipb = reinterpret_cast<UIPB*>(NewPtrClear(kUIPBSize));
  uisb->setS16(uisb::kBitsPerChannel, bitsPerChannel);
  uisb->setS16(uisb::kImageType, 3);
  BenchSequence seq(table);
  const Size pageBytes = Size(kWidth) * storedBytesPerPixel * kHeight;
  BufferListRef list = BUFMAllocateBuffers(table, long(pageBytes), 0, 0);
  if (!list || SQUTILSetUpBuffers(table, bitsPerChannel) != 0) {
    state.SkipWithError("no buffers");
    return;
  }
  long refCon = 0;
  BUFMGetBufferInfo(list, FourCC("imag"), nullptr, nullptr, nullptr, &refCon);
  auto* layout = reinterpret_cast<BufferLayoutRec*>(refCon);
  *layout = BufferLayoutRec{layout->bitsPerPixel, layout->pixelFormat, kWidth * storedBytesPerPixel, kWidth, kHeight, 600, 1};
  // Every buffer touched once, so no pass pays for first-touch page faults.
  for (OSType type : {FourCC("imag"), FourCC("disp")})
    if (Handle h = BUFMGetRealHandle(BUFMGetBufferHandle(list, type))) std::memset(*h, 0x5A, std::size_t(GetHandleSize(h)));
  for (auto _ : state) {
    ImageInfo info{};
    IMAGEBUF out{};
    SSEQDoStruct d{kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqBufferInfo | kSeqJobRect | kSeqRun | kSeqTerm,
                   list, uisb, uipb, 0, SInt16(kHeight / kStripRows), 0, nullptr, nullptr, &info, nullptr, &out};
    if (seq.doSequence(&d) != 1) state.SkipWithError("pass failed");
    benchmark::DoNotOptimize(out.planes[0]);
  }
  state.SetBytesProcessed(state.iterations() * deliveredBytes);
  state.counters["strips"] = double(kHeight / kStripRows);
  SQUTILUnsetUpBuffers(table);
  BUFMFreeBuffers(list);
  DisposeSettingBlocks(uisb, uipb);
  DisposeHandle(reinterpret_cast<Handle>(table));
}

void BM_MemoryToMemory(benchmark::State& state) {
  const SInt16 bits = SInt16(state.range(0));
  const SInt16 bytes = SInt16(3 * bits / 8);
  RunPass(state, Table({{"mim ", "none", 0, 0, 0, 0, 0, 0x80000000u}, {"mom ", "imag", bytes, -1, 1, 1, 0, 0x80000000u}}),
          SInt16(bits / 3), bytes, Size(kWidth) * bytes * kHeight);
}

void BM_MemoryToDisplay(benchmark::State& state) {
  const SInt16 bits = SInt16(state.range(0));
  if (bits == 24) {
    RunPass(state, Table({{"mim ", "none", 0, 0, 0, 0, 0, 0x80000000u}, {"dom ", "imag", 4, -1, 1, 1, 0, 0x80000000u}}), 8,
            4, Size(kWidth) * 4 * kHeight);
  } else {
    RunPass(state,
            Table({{"mim ", "none", 0, 0, 0, 0, 0, 0x80000000u},
                   {"nrw8", "imag", 6, -1, 1, 1, 0, 0x80000000u},
                   {"dom ", "disp", 4, 24, 2, 1, 0, 0x80000020u}}),
            16, 6, Size(kWidth) * 4 * kHeight);
  }
}

// The copy the passes are measured against: the delivered bytes, once.
void BM_Memcpy(benchmark::State& state) {
  const Size bytes = Size(kWidth) * state.range(0) / 8 * kHeight;
  std::vector<char> from(std::size_t(bytes), 1);
  std::vector<char> to(std::size_t(bytes), 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), std::size_t(bytes));
    benchmark::DoNotOptimize(to.data());
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}

BENCHMARK(BM_MemoryToMemory)->Arg(24)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryToDisplay)->Arg(24)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memcpy)->Arg(24)->Arg(32)->Arg(48)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
