// SPDX-License-Identifier: GPL-3.0-or-later
// Copying, merging and converting lookup tables. Each operation first plans
// one per-channel worker for the pair of table shapes and checks every table
// it will read or write, then runs it over the selected channels, so a
// refused call writes nothing.
#include <pixelmill/LutMerge.h>

#include <toolbox/Errors.h>
#include <toolbox/Memory.h>

#include <cstdarg>

#include "PixelAccess.h"

namespace {

using namespace pixelmill;

using CopyWorker = void (*)(const void* in, void* out);
using MapWorker = void (*)(void* out, const void* first, const void* second);

// The copy family: a table of 2^kInBits entries of S into one of 2^kOutBits
// entries of D. Index widths differ only between 8 and a deep width:
// spreading repeats each entry, thinning keeps the first of each group.
// Entry widths change by shifts of (deep width - 8) bits.
template <class S, class D, int kInBits, int kOutBits>
void CopyChannel(const void* in, void* out) {
  constexpr int kShift = (kInBits > kOutBits ? kInBits : kOutBits) - 8;
  const auto* s = static_cast<const unsigned char*>(in);
  auto* d = static_cast<unsigned char*>(out);
  for (UInt32 i = 0; i < (UInt32(1) << kOutBits); ++i) {
    const UInt32 j = kOutBits >= kInBits ? i >> (kOutBits - kInBits) : i << (kInBits - kOutBits);
    UInt32 v = Load<S>(s + j * sizeof(S));
    if constexpr (sizeof(S) < sizeof(D)) v <<= kShift;
    // A 16-bit entry above its depth's range tops out instead of wrapping.
    if constexpr (sizeof(S) > sizeof(D)) v = TableIndex(v >> kShift, 255);
    Store<D>(d + i * sizeof(D), D(v));
  }
}

// The map family: out[i] = second[first[i]] over the 2^kBits entries of the
// first table (F entries) into a second table of 2^kSecondBits entries (S
// entries). A one-byte first entry indexing a deep second table is scaled to
// it; a 16-bit one is limited to the second's last entry. Entry i of the
// first is read before entry i of the result is written and no later entry
// lies below it, so `out` may be `first`.
template <class F, class S, int kBits, int kSecondBits>
void MapChannel(void* out, const void* first, const void* second) {
  const auto* f = static_cast<const unsigned char*>(first);
  const auto* t = static_cast<const unsigned char*>(second);
  auto* d = static_cast<unsigned char*>(out);
  for (UInt32 i = 0; i < (UInt32(1) << kBits); ++i) {
    UInt32 v = Load<F>(f + i * sizeof(F));
    if constexpr (sizeof(F) == 1) v <<= kSecondBits - 8;
    else v = TableIndex(v, (UInt32(1) << kSecondBits) - 1);
    Store<S>(d + i * sizeof(S), Load<S>(t + v * sizeof(S)));
  }
}

// Members named by table shape: index width "x" entry width, 8 for bytes.
constexpr CopyWorker IPCopyChannel8x8to8x8 = CopyChannel<UInt8, UInt8, 8, 8>;
constexpr CopyWorker IPCopyChannel10x8to10x8 = CopyChannel<UInt8, UInt8, 10, 10>;
constexpr CopyWorker IPCopyChannel12x8to12x8 = CopyChannel<UInt8, UInt8, 12, 12>;
constexpr CopyWorker IPCopyChannel14x8to14x8 = CopyChannel<UInt8, UInt8, 14, 14>;
constexpr CopyWorker IPCopyChannel16x8to16x8 = CopyChannel<UInt8, UInt8, 16, 16>;
constexpr CopyWorker IPCopyChannel10x10to10x10 = CopyChannel<UInt16, UInt16, 10, 10>;
constexpr CopyWorker IPCopyChannel12x12to12x12 = CopyChannel<UInt16, UInt16, 12, 12>;
constexpr CopyWorker IPCopyChannel14x14to14x14 = CopyChannel<UInt16, UInt16, 14, 14>;
constexpr CopyWorker IPCopyChannel16x16to16x16 = CopyChannel<UInt16, UInt16, 16, 16>;
constexpr CopyWorker IPCopyChannel10x10to10x8 = CopyChannel<UInt16, UInt8, 10, 10>;
constexpr CopyWorker IPCopyChannel12x12to12x8 = CopyChannel<UInt16, UInt8, 12, 12>;
constexpr CopyWorker IPCopyChannel14x14to14x8 = CopyChannel<UInt16, UInt8, 14, 14>;
constexpr CopyWorker IPCopyChannel16x16to16x8 = CopyChannel<UInt16, UInt8, 16, 16>;
constexpr CopyWorker IPCopyChannel10x8to10x10 = CopyChannel<UInt8, UInt16, 10, 10>;
constexpr CopyWorker IPCopyChannel12x8to12x12 = CopyChannel<UInt8, UInt16, 12, 12>;
constexpr CopyWorker IPCopyChannel14x8to14x14 = CopyChannel<UInt8, UInt16, 14, 14>;
constexpr CopyWorker IPCopyChannel16x8to16x16 = CopyChannel<UInt8, UInt16, 16, 16>;
constexpr CopyWorker IPCopyChannel8x8to10x8 = CopyChannel<UInt8, UInt8, 8, 10>;
constexpr CopyWorker IPCopyChannel8x8to12x8 = CopyChannel<UInt8, UInt8, 8, 12>;
constexpr CopyWorker IPCopyChannel8x8to14x8 = CopyChannel<UInt8, UInt8, 8, 14>;
constexpr CopyWorker IPCopyChannel8x8to16x8 = CopyChannel<UInt8, UInt8, 8, 16>;
constexpr CopyWorker IPCopyChannel8x8to10x10 = CopyChannel<UInt8, UInt16, 8, 10>;
constexpr CopyWorker IPCopyChannel8x8to12x12 = CopyChannel<UInt8, UInt16, 8, 12>;
constexpr CopyWorker IPCopyChannel8x8to14x14 = CopyChannel<UInt8, UInt16, 8, 14>;
constexpr CopyWorker IPCopyChannel8x8to16x16 = CopyChannel<UInt8, UInt16, 8, 16>;
constexpr CopyWorker IPCopyChannel10x8to8x8 = CopyChannel<UInt8, UInt8, 10, 8>;
constexpr CopyWorker IPCopyChannel12x8to8x8 = CopyChannel<UInt8, UInt8, 12, 8>;
constexpr CopyWorker IPCopyChannel14x8to8x8 = CopyChannel<UInt8, UInt8, 14, 8>;
constexpr CopyWorker IPCopyChannel16x8to8x8 = CopyChannel<UInt8, UInt8, 16, 8>;
constexpr CopyWorker IPCopyChannel10x10to8x8 = CopyChannel<UInt16, UInt8, 10, 8>;
constexpr CopyWorker IPCopyChannel12x12to8x8 = CopyChannel<UInt16, UInt8, 12, 8>;
constexpr CopyWorker IPCopyChannel14x14to8x8 = CopyChannel<UInt16, UInt8, 14, 8>;
constexpr CopyWorker IPCopyChannel16x16to8x8 = CopyChannel<UInt16, UInt8, 16, 8>;

constexpr MapWorker IPMapChannel8x8to8x8 = MapChannel<UInt8, UInt8, 8, 8>;
constexpr MapWorker IPMapChannel10x8to8x8 = MapChannel<UInt8, UInt8, 10, 8>;
constexpr MapWorker IPMapChannel12x8to8x8 = MapChannel<UInt8, UInt8, 12, 8>;
constexpr MapWorker IPMapChannel14x8to8x8 = MapChannel<UInt8, UInt8, 14, 8>;
constexpr MapWorker IPMapChannel16x8to8x8 = MapChannel<UInt8, UInt8, 16, 8>;
constexpr MapWorker IPMapChannel10x8to10x8 = MapChannel<UInt8, UInt8, 10, 10>;
constexpr MapWorker IPMapChannel12x8to12x8 = MapChannel<UInt8, UInt8, 12, 12>;
constexpr MapWorker IPMapChannel14x8to14x8 = MapChannel<UInt8, UInt8, 14, 14>;
constexpr MapWorker IPMapChannel16x8to16x8 = MapChannel<UInt8, UInt8, 16, 16>;
// A one-byte first table into a 16-bit second reads the second's words, so
// the result takes the second's width as every other member does.
constexpr MapWorker IPMapChannel10x8to10x10 = MapChannel<UInt8, UInt16, 10, 10>;
constexpr MapWorker IPMapChannel12x8to12x12 = MapChannel<UInt8, UInt16, 12, 12>;
constexpr MapWorker IPMapChannel14x8to14x14 = MapChannel<UInt8, UInt16, 14, 14>;
constexpr MapWorker IPMapChannel16x8to16x16 = MapChannel<UInt8, UInt16, 16, 16>;
constexpr MapWorker IPMapChannel10x10to10x8 = MapChannel<UInt16, UInt8, 10, 10>;
constexpr MapWorker IPMapChannel12x12to12x8 = MapChannel<UInt16, UInt8, 12, 12>;
constexpr MapWorker IPMapChannel14x14to14x8 = MapChannel<UInt16, UInt8, 14, 14>;
constexpr MapWorker IPMapChannel16x16to16x8 = MapChannel<UInt16, UInt8, 16, 16>;
constexpr MapWorker IPMapChannel10x10to10x10 = MapChannel<UInt16, UInt16, 10, 10>;
constexpr MapWorker IPMapChannel12x12to12x12 = MapChannel<UInt16, UInt16, 12, 12>;
constexpr MapWorker IPMapChannel14x14to14x14 = MapChannel<UInt16, UInt16, 14, 14>;
constexpr MapWorker IPMapChannel16x16to16x16 = MapChannel<UInt16, UInt16, 16, 16>;

// The members that serve one deep entry count.
struct DeepMembers {
  SInt32 entries;
  CopyWorker copyBytes, copyWords, narrow, widen;  // same count
  CopyWorker spread, spreadWiden;                  // from 256 entries
  CopyWorker thin, thinNarrow;                     // to 256 entries
  MapWorker mapTo256, mapBytes, mapBytesToWords, mapWordsToBytes, mapWords;
};

constexpr DeepMembers kDeepMembers[] = {
    {1024, IPCopyChannel10x8to10x8, IPCopyChannel10x10to10x10, IPCopyChannel10x10to10x8,
     IPCopyChannel10x8to10x10, IPCopyChannel8x8to10x8, IPCopyChannel8x8to10x10,
     IPCopyChannel10x8to8x8, IPCopyChannel10x10to8x8, IPMapChannel10x8to8x8,
     IPMapChannel10x8to10x8, IPMapChannel10x8to10x10, IPMapChannel10x10to10x8,
     IPMapChannel10x10to10x10},
    {4096, IPCopyChannel12x8to12x8, IPCopyChannel12x12to12x12, IPCopyChannel12x12to12x8,
     IPCopyChannel12x8to12x12, IPCopyChannel8x8to12x8, IPCopyChannel8x8to12x12,
     IPCopyChannel12x8to8x8, IPCopyChannel12x12to8x8, IPMapChannel12x8to8x8,
     IPMapChannel12x8to12x8, IPMapChannel12x8to12x12, IPMapChannel12x12to12x8,
     IPMapChannel12x12to12x12},
    {16384, IPCopyChannel14x8to14x8, IPCopyChannel14x14to14x14, IPCopyChannel14x14to14x8,
     IPCopyChannel14x8to14x14, IPCopyChannel8x8to14x8, IPCopyChannel8x8to14x14,
     IPCopyChannel14x8to8x8, IPCopyChannel14x14to8x8, IPMapChannel14x8to8x8,
     IPMapChannel14x8to14x8, IPMapChannel14x8to14x14, IPMapChannel14x14to14x8,
     IPMapChannel14x14to14x14},
    {65536, IPCopyChannel16x8to16x8, IPCopyChannel16x16to16x16, IPCopyChannel16x16to16x8,
     IPCopyChannel16x8to16x16, IPCopyChannel8x8to16x8, IPCopyChannel8x8to16x16,
     IPCopyChannel16x8to8x8, IPCopyChannel16x16to8x8, IPMapChannel16x8to8x8,
     IPMapChannel16x8to16x8, IPMapChannel16x8to16x16, IPMapChannel16x16to16x8,
     IPMapChannel16x16to16x16},
};

const DeepMembers* Deep(SInt32 entries) {
  for (const DeepMembers& m : kDeepMembers)
    if (m.entries == entries) return &m;
  return nullptr;
}

// Bytes per entry as a table really holds them: a 256-entry table always
// holds bytes; 0 for a width no table has.
int EntryWidth(const LUT& t) {
  if (t.entries == 256) return 1;
  return t.outBytes == 1 || t.outBytes == 2 ? t.outBytes : 0;
}

// One planned per-channel operation: a copy or a map, the bytes it writes
// into each destination table and the entry width it leaves there. No
// worker: refused.
struct ChannelOp {
  CopyWorker copy = nullptr;
  MapWorker map = nullptr;
  Size writes = 0;
  SInt16 width = 0;
  bool Refused() const { return !copy && !map; }
};

ChannelOp CopyOp(CopyWorker w, SInt32 entries, int width) {
  return {w, nullptr, Size(entries) * width, SInt16(width)};
}
ChannelOp MapOp(MapWorker w, SInt32 entries, int width) {
  return {nullptr, w, Size(entries) * width, SInt16(width)};
}

// Copying src's entries into dst, by src's entry count.
ChannelOp PlanCopy(const LUT& src, const LUT& dst) {
  if (src.entries == 256) return CopyOp(IPCopyChannel8x8to8x8, 256, 1);
  const DeepMembers* m = Deep(src.entries);
  const int from = EntryWidth(src), to = EntryWidth(dst);
  if (!m || !from || !to) return {};
  if (from == 1) return CopyOp(to == 1 ? m->copyBytes : m->widen, src.entries, to);
  return CopyOp(to == 1 ? m->narrow : m->copyWords, src.entries, to);
}

ChannelOp PlanConvert(const LUT& src, const LUT& dst) {
  if (src.entries == dst.entries) return PlanCopy(src, dst);
  if (src.entries == 256) {
    const DeepMembers* m = Deep(dst.entries);
    const int to = m ? EntryWidth(dst) : 0;
    if (!to) return {};
    return CopyOp(to == 1 ? m->spread : m->spreadWiden, dst.entries, to);
  }
  const DeepMembers* m = Deep(src.entries);
  const int from = m ? EntryWidth(src) : 0;
  if (dst.entries != 256 || !from) return {};
  return CopyOp(from == 1 ? m->thin : m->thinNarrow, 256, 1);
}

// Composing `first` followed by `second`; the result has first's entry
// count and second's entry width.
ChannelOp PlanMerge(const LUT& first, const LUT& second) {
  // Every table holds at least 256 bytes, which is all a 256-entry first reads.
  if (LutTableBytes(second.entries, second.outBytes) == 0) return {};
  if (first.entries == 256) return MapOp(IPMapChannel8x8to8x8, 256, 1);
  const DeepMembers* m = Deep(first.entries);
  const int from = EntryWidth(first);
  if (!m || !from) return {};
  if (second.entries == 256)
    return from == 1 ? MapOp(m->mapTo256, first.entries, 1) : ChannelOp{};
  const int to = EntryWidth(second);
  if (second.entries != first.entries || !to) return {};
  if (from == 1) return MapOp(to == 1 ? m->mapBytes : m->mapBytesToWords, first.entries, to);
  return MapOp(to == 1 ? m->mapWordsToBytes : m->mapWords, first.entries, to);
}

// The channels an operation processes: selected and present in its source.
unsigned Channels(SInt16 flags, const LUT& src) {
  unsigned mask = 0;
  for (int c = 0; c < 4; ++c)
    if ((flags >> c & 1) && src.tables[c]) mask |= 1u << c;
  return mask;
}

// True when every table the operation touches is there and each destination
// table (of `capacity` bytes) holds what it writes.
bool CanRun(const ChannelOp& op, unsigned channels, const LUT& dst, Size capacity,
            const LUT* second) {
  if (op.Refused() || op.writes > capacity) return false;
  for (int c = 0; c < 4; ++c)
    if ((channels >> c & 1) && (!dst.tables[c] || (second && !second->tables[c]))) return false;
  return true;
}

void Run(const ChannelOp& op, unsigned channels, const LUT& dst, const LUT& src,
         const LUT* second) {
  for (int c = 0; c < 4; ++c) {
    if (!(channels >> c & 1)) continue;
    if (op.copy) op.copy(src.tables[c], dst.tables[c]);
    else op.map(dst.tables[c], src.tables[c], second->tables[c]);
  }
}

Size Capacity(const LUT& t) { return LutTableBytes(t.entries, t.outBytes); }

// Runs a planned copy or conversion; false, nothing written, when refused.
bool Transfer(const ChannelOp& op, const LUT& src, SInt16 flags, const LUT& dst) {
  const unsigned channels = Channels(flags, src);
  if (!CanRun(op, channels, dst, Capacity(dst), nullptr)) return false;
  Run(op, channels, dst, src, nullptr);
  return true;
}

// Merges each table of the list into `view` in turn; `view` describes the
// target's entries as they now lie (a merge leaves the second table's entry
// width, which the next merge reads) and `capacity` the bytes of each of its
// tables. With `run` false it only checks, writing nothing.
bool MergeChain(LUT& view, Size capacity, SInt16 flags, va_list list, bool run) {
  while (const LUT* t = va_arg(list, const LUT*)) {
    const ChannelOp op = PlanMerge(view, *t);
    const unsigned channels = Channels(flags, view);
    if (!CanRun(op, channels, view, capacity, t)) return false;
    if (run) Run(op, channels, view, view, t);
    view.outBytes = op.width;
  }
  return true;
}

// The check of the whole chain on a copy of the list; `view` ends as the
// chain would leave it.
bool ChainFits(LUT& view, Size capacity, SInt16 flags, va_list list) {
  va_list dry;
  va_copy(dry, list);
  const bool ok = MergeChain(view, capacity, flags, dry, false);
  va_end(dry);
  return ok;
}

// `first` larger than `result`: the chain runs in a temporary of first's
// shape holding the selected tables first has, and the composition is then
// brought to result's shape.
SInt32 MergeThroughTemporary(LUT& result, SInt16 flags, const LUT& first, va_list list) {
  const unsigned channels = Channels(flags, first);
  const ChannelOp load = PlanCopy(first, first);
  LUT composed = first;
  if (load.Refused() || !ChainFits(composed, Capacity(first), flags, list)) return 0;
  const ChannelOp store = PlanConvert(composed, result);
  if (!CanRun(store, channels, result, Capacity(result), nullptr)) return 0;

  LUTHdl h = IP2_NewLutHdl(SInt16(channels), first.entries, first.outBytes);
  if (!h) h = IP2_NewLutTempHdl(SInt16(channels), first.entries, first.outBytes);
  if (!h) return lutMergeMemErr;
  LUT* temp = IP2_LockLutHdl(h);
  Run(load, channels, *temp, first, nullptr);
  LUT view = *temp;
  MergeChain(view, Capacity(first), flags, list, true);
  Run(store, channels, result, view, nullptr);
  IP2_UnlockLutHdl(h);
  IP2_DisposLutHdl(h);
  return 1;
}

SInt32 MergeInto(LUT& result, SInt16 flags, const LUT& first, va_list list) {
  if (Capacity(first) > Capacity(result)) return MergeThroughTemporary(result, flags, first, list);
  // A copy of `first` leaves result's own entry width, so the chain is
  // checked against result as it stands.
  const bool copying = &result != &first;
  const ChannelOp copy = copying ? PlanCopy(first, result) : ChannelOp{};
  if (copying && !CanRun(copy, Channels(flags, first), result, Capacity(result), nullptr)) return 0;
  LUT view = result;
  if (!ChainFits(view, Capacity(result), flags, list)) return 0;
  if (copying) Transfer(copy, first, flags, result);
  view = result;
  MergeChain(view, Capacity(result), flags, list, true);
  return 1;
}

}  // namespace

extern "C" SInt32 IPMergeLuts(LUT* result, SInt16 flags, LUT* first, ...) {
  if (!result || !first) return 0;
  va_list list;
  va_start(list, first);
  const SInt32 status = MergeInto(*result, flags, *first, list);
  va_end(list);
  return status;
}

extern "C" SInt32 IPConvertLut(LUT* src, SInt16 flags, LUT* dst) {
  if (!src || !dst) return 0;
  return Transfer(PlanConvert(*src, *dst), *src, flags, *dst) ? 1 : 0;
}
