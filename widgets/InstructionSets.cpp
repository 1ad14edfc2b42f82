// SPDX-License-Identifier: GPL-3.0-or-later
// The instruction-set code table and the writer: one pass over the table,
// appending an instruction for each field that differs from the reference.
#include <toolbox/Endian.h>
#include <toolbox/Errors.h>
#include <toolbox/Memory.h>
#include <widgetry/InstructionSets.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr SInt64 kS16Min = -32768, kS16Max = 32767, kU16Max = 65535, kS32Max = 2147483647;
constexpr Size kFirstAllocation = 128;
constexpr Size kMinimumGrowth = 128;
// The writer puts one set header and one block header at the start; instructions follow.
constexpr Size kHeadersSize = Size(kIPSetHeaderSize + kIPBlockHeaderSize);

// s must have at least four characters. The casts to UInt8 keep a character above 127 from
// spreading its sign over the other bytes.
OSType Code(const std::string& s) {
  return (OSType(UInt8(s[0])) << 24) | (OSType(UInt8(s[1])) << 16) | (OSType(UInt8(s[2])) << 8) | OSType(UInt8(s[3]));
}

// Maps each code to a byte offset in the settings block, a kind and limits. The writer walks the
// entries in this order and the reader applies instructions as they come, so the order carries
// through. Codes must be unique, as FindIPField returns the first match. Curves and the filter are
// not clamped, hence their zero limits.
std::vector<IPField> BuildTable() {
  using K = IPFieldKind;
  std::vector<IPField> t;
  auto add = [&t](const char* code, std::size_t offset, K kind, SInt64 lo, SInt64 hi, bool setOnly = false,
                  SInt16 channel = 0) {
    t.push_back(IPField{Code(code), UInt16(offset), kind, lo, hi, setOnly, channel});
  };
  auto u16 = [&add](const char* code, std::size_t offset) { add(code, offset, K::kU16, 0, kU16Max); };
  auto curve = [&add](const char* code, std::size_t offset) { add(code, offset, K::kCurve, 0, 0); };
  auto gamma = [&add](const char* code, std::size_t offset) { add(code, offset, K::kS16, 1, 999); };

  add("Satr", 650, K::kS16, -100, 100);
  // Set-only, so Apply ignores any other action. An add to radius and angle goes through the
  // reader's combined code, which does not pass that check.
  add("Angl", 652, K::kS16, 0, 359, true);
  add("Radi", 648, K::kU16, 0, kU16Max, true);
  add("NccM", 2166, K::kS16, 0, 1, true);
  add("Adrf", 86, K::kS16, kS16Min, kS16Max, true);
  const char* dmax[] = {"gdmx", "Rdmx", "Gdmx", "Bdmx"};
  const char* dmin[] = {"gdmn", "Rdmn", "Gdmn", "Bdmn"};
  for (SInt16 c = 0; c < 4; ++c) add(dmax[c], 88 + 2 * c, K::kDMax, 0, kU16Max, false, c);
  for (SInt16 c = 0; c < 4; ++c) add(dmin[c], 96 + 2 * c, K::kDMin, 0, kU16Max, false, c);
  const char* shadows[] = {"Igsh", "IRsh", "IGsh", "IBsh"};
  const char* highlights[] = {"Ighi", "IRhi", "IGhi", "IBhi"};
  for (int c = 0; c < 4; ++c) u16(shadows[c], 104 + 2 * c);
  for (int c = 0; c < 4; ++c) u16(highlights[c], 112 + 2 * c);
  // The position in a list fixes the offset. Y comes before M in these two lists, so IYsh is at
  // 750 and IMsh at 752, while the gamma list below has M first, with Mgma at 770 and Ygma at 772.
  const char* cmykShadows[] = {"IAsh", "ICsh", "IYsh", "IMsh", "IKsh"};
  const char* cmykHighlights[] = {"iAhi", "IChi", "IYhi", "IMhi", "IKhi"};
  for (int c = 0; c < 5; ++c) u16(cmykShadows[c], 746 + 2 * c);
  for (int c = 0; c < 5; ++c) u16(cmykHighlights[c], 756 + 2 * c);
  u16("ILsh", 1416);
  u16("ILhi", 1418);
  add("Brgt", 120, K::kS16, -100, 100);
  add("Cont", 122, K::kS16, -100, 100);
  add("Thrh", 744, K::kS16, 0, 255);
  const char* curves[] = {"glhd", "Rlhd", "Glhd", "Blhd"};
  for (int c = 0; c < 4; ++c) curve(curves[c], 136 + 128 * c);
  curve("Clhd", 904);
  curve("Mlhd", 1032);
  curve("Ylhd", 1160);
  curve("Klhd", 1288);
  curve("Alhd", 776);
  curve("Llhd", 1422);
  add("Lmet", 124, K::kS16, 0, 3);
  const char* gammas[] = {"ggma", "Rgma", "Ggma", "Bgma"};
  for (int c = 0; c < 4; ++c) gamma(gammas[c], 128 + 2 * c);
  const char* cmykGammas[] = {"Agma", "Cgma", "Mgma", "Ygma", "Kgma"};
  for (int c = 0; c < 5; ++c) gamma(cmykGammas[c], 766 + 2 * c);
  gamma("Lgma", 1420);
  add("Desc", 654, K::kS16, 0, 250);
  add("Extf", 656, K::kFilter, 0, 0, true);
  add("Imgt", 40, K::kS16, 0, 3);
  add("Dept", 42, K::kS16, 8, 12);
  // Unsigned, but limited to the signed maximum: a stored 0x80000000 is clamped to 0x7FFFFFFF.
  add("Ores", 2128, K::kU32, 0, kS32Max);
  add("OWid", 64, K::kS32, 1, kS32Max);
  add("OHei", 68, K::kS32, 1, kS32Max);
  add("Scfm", 48, K::kFrame, 0, kS32Max);
  u16("AfWb", 2168);
  u16("Ipsl", 2170);
  u16("Iphl", 2172);
  u16("Asnc", 2174);
  u16("Asnh", 2176);
  u16("Ahnc", 2178);
  u16("Ahnh", 2180);
  add("Anfl", 2182, K::kU16, 1, 2);
  u16("AsNp", 2184);
  u16("AhNp", 2186);
  u16("AwCp", 2188);
  u16("AbCp", 2190);
  u16("AfGd", 2192);
  add("Grme", 2194, K::kU16, 1, 3);
  u16("Ggmv", 2196);
  curve("Grhd", 2198);
  add("Grfl", 2326, K::kU16, 1, 2);
  u16("Gsrl", 2328);
  u16("Gsrh", 2330);
  u16("AfCc", 2332);
  add("Clml", 2334, K::kS16, 0, 1);
  u16("Clcl", 2336);
  u16("Clcc", 2338);
  u16("Clch", 2340);
  u16("AfSt", 2342);
  add("Same", 2344, K::kU16, 1, 2);
  curve("Sahd", 2346);
  add("Sarg", 2474, K::kU16, 0, 3);
  add("Scnc", 2476, K::kU16, 0, 8);
  add("ScIx", 2478, K::kS16, kS16Min, kS16Max);
  add("ScSf", 2480, K::kS16, kS16Min, kS16Max);
  for (int n = 0; n < 8; ++n) add(("Scc" + std::to_string(n)).c_str(), 2482 + 2 * n, K::kS16, kS16Min, kS16Max);
  // Four triples per selective-colour entry, each as its lightness, chroma
  // and hue families of eight.
  const struct {
    const char* prefixes[3];
    std::size_t base;
  } triples[] = {{{"Sfl", "Sfc", "Sfh"}, 2498},
                 {{"Stl", "Stc", "Sth"}, 2546},
                 {{"Ssl", "Ssc", "Ssh"}, 2594},
                 {{"Sdl", "Sdc", "Sdh"}, 2642}};
  // The families are interleaved: each of the eight entries holds its three parts in 6 bytes.
  // Stc3, for example, is at 2546 + 6 * 3 + 2 * 1 = 2566.
  for (const auto& triple : triples)
    for (int part = 0; part < 3; ++part)
      for (int n = 0; n < 8; ++n)
        u16((triple.prefixes[part] + std::to_string(n)).c_str(), triple.base + 6 * n + 2 * part);
  return t;
}

const std::vector<IPField>& Table() {
  // Built on first use and not changed afterwards, so the pointers FindIPField and IPFieldTable
  // hand out stay valid.
  static const std::vector<IPField> table = BuildTable();
  return table;
}

// The filter settings a block holds: its first external block, or none.
// False when the block names more bytes than its handle holds.
bool FilterSettings(const UISB& block, const UInt8** bytes, SInt32* size) {
  *bytes = nullptr;
  *size = 0;
  const SInt32 n = block.blockSize(kBlockFilterSettings);
  if (n <= 0) return true;
  Handle h = block.blockHandle(kBlockFilterSettings);
  // The bytes given back point into the handle, so they hold only while it is neither resized nor
  // disposed.
  if (!h || GetHandleSize(h) < n) return false;
  *bytes = reinterpret_cast<const UInt8*>(*h);
  *size = n;
  return true;
}

// The filter word, the filter file or its settings differ.
bool FiltersDiffer(const UISB& a, const UISB& b) {
  // Compares the 4-byte word and the 70-byte file spec in one go, which depends on their lying
  // next to each other.
  if (std::memcmp(a.at(uisb::kFilterExtra), b.at(uisb::kFilterExtra), 4 + 70) != 0) return true;
  const UInt8 *bytesA, *bytesB;
  SInt32 sizeA, sizeB;
  // Settings that cannot be read count as a difference. If they are the current block's,
  // AddExternalFilterInstr then reports paramErr instead of the filter being left out unnoticed.
  if (!FilterSettings(a, &bytesA, &sizeA) || !FilterSettings(b, &bytesB, &sizeB)) return true;
  return sizeA != sizeB || (sizeA > 0 && std::memcmp(bytesA, bytesB, std::size_t(sizeA)) != 0);
}

bool FieldsDiffer(const IPField& f, const UISB& a, const UISB& b) {
  switch (f.kind) {
    case IPFieldKind::kCurve: return CompareHandleFields(&a, &b, f.code) == 1;
    case IPFieldKind::kFilter: return FiltersDiffer(a, b);
    case IPFieldKind::kFrame: return std::memcmp(a.at(f.offset), b.at(f.offset), 16) != 0;
    case IPFieldKind::kS32:
    case IPFieldKind::kU32: return a.u32(f.offset) != b.u32(f.offset);
    default: return a.u16(f.offset) != b.u16(f.offset);
  }
}

// The caller must have made room with CheckPtrSize first. ParseIP reads the same layout: code,
// action, then size and count as 16-bit words.
void AddHeaderData(Ptr set, Size* position, OSType code, OSType action, SInt16 size, SInt16 count) {
  UInt8* p = reinterpret_cast<UInt8*>(set) + *position;
  be::Put32(p, code);
  be::Put32(p + 4, action);
  be::Put16(p + 8, UInt16(size));
  be::Put16(p + 10, UInt16(count));
  *position += Size(kIPInstrHeaderSize);
}

OSErr AddIPHandleInstr(const IPField& f, const UISB& current, Ptr* set, Size* capacity, Size* position,
                       SInt16* instructions) {
  // Only the points in use are written; DoHandleField closes the curve again when it reads them.
  const SInt16 points = GetNumHandleBlockPoints(current.at(f.offset));
  return AddIPInstr(f.code, kIPActionSet, 4, points, current.at(f.offset), set, capacity, position, instructions);
}

OSErr AddExternalFilterInstr(const UISB& current, Ptr* set, Size* capacity, Size* position, SInt16* instructions) {
  const UInt8* settings;
  SInt32 n;
  if (!FilterSettings(current, &settings, &n)) return paramErr;
  // The element size is a signed 16-bit word.
  if (n > kS16Max - SInt32(kIPFilterHeaderSize)) return paramErr;
  const Size element = Size(kIPFilterHeaderSize) + n;
  OSErr err = CheckPtrSize(set, capacity, position, Size(kIPInstrHeaderSize) + element);
  if (err != noErr) return err;
  AddHeaderData(*set, position, FourCC("Extf"), kIPActionSet, SInt16(element), 1);
  // Taken after CheckPtrSize, which may have replaced the block.
  UInt8* p = reinterpret_cast<UInt8*>(*set) + *position;
  std::memcpy(p, current.at(uisb::kFilterExtra), kIPFilterHeaderSize);
  if (n > 0) std::memcpy(p + kIPFilterHeaderSize, settings, std::size_t(n));
  *position += element;
  ++*instructions;
  return noErr;
}

// Field bytes are copied from the block as they lie, while the reader takes them as big-endian, so
// the block has to hold them in that order.
OSErr AddField(const IPField& f, const UISB& current, Ptr* set, Size* capacity, Size* position, SInt16* count) {
  switch (f.kind) {
    case IPFieldKind::kCurve: return AddIPHandleInstr(f, current, set, capacity, position, count);
    case IPFieldKind::kFilter: return AddExternalFilterInstr(current, set, capacity, position, count);
    case IPFieldKind::kFrame:
      return AddIPInstr(f.code, kIPActionSet, 16, 1, current.at(f.offset), set, capacity, position, count);
    case IPFieldKind::kS32:
    case IPFieldKind::kU32:
      return AddIPInstr(f.code, kIPActionSet, 4, 1, current.at(f.offset), set, capacity, position, count);
    default: return AddIPInstr(f.code, kIPActionSet, 2, 1, current.at(f.offset), set, capacity, position, count);
  }
}

// Never returns noErr: if MemError has nothing to report although the allocation failed, the
// result is memFullErr.
OSErr MemoryError() {
  const OSErr err = MemError();
  return err != noErr ? err : OSErr(memFullErr);
}

}  // namespace

const IPField* IPFieldTable(std::size_t* count) {
  if (count) *count = Table().size();
  return Table().data();
}

const IPField* FindIPField(OSType code) {
  for (const IPField& f : Table())
    if (f.code == code) return &f;
  return nullptr;
}

// Counts points as long as the inputs rise: inputs 0, 100, 255, 0 make 3 points. The result is at
// least 1, and a curve whose first input is not zero counts as exactly 1.
SInt16 GetNumHandleBlockPoints(const UInt8* curve) {
  if (be::Get16(curve + 2) != 0) return 1;
  SInt16 n = 1;
  while (n < SInt16(kCurvePoints) && be::Get16(curve + 4 * n + 2) > be::Get16(curve + 4 * (n - 1) + 2)) ++n;
  return n;
}

// Returns 0 for equal, 1 for different, and -1 if a block is missing or the code is not a curve.
// Bytes after the last point in use are ignored.
SInt16 CompareHandleFields(const UISB* current, const UISB* reference, OSType code) {
  const IPField* f = FindIPField(code);
  if (!f || f->kind != IPFieldKind::kCurve || !current || !reference) return -1;
  const UInt8* a = current->at(f->offset);
  const UInt8* b = reference->at(f->offset);
  const SInt16 n = GetNumHandleBlockPoints(a);
  if (n != GetNumHandleBlockPoints(b)) return 1;
  return std::memcmp(a, b, std::size_t(4 * n)) != 0 ? 1 : 0;
}

// Makes room for needed bytes after position. Growth is at least needed, so one step is enough:
// with capacity 128 and position 100, 40 more bytes give 256 and 300 more give 428. On failure the
// old block stays with the caller; after success, pointers into it may be stale.
OSErr CheckPtrSize(Ptr* set, Size* capacity, Size* position, Size needed) {
  if (*position + needed <= *capacity) return noErr;
  const Size growth = needed > kMinimumGrowth ? needed : kMinimumGrowth;
  // Pointer blocks cannot grow in place here: a bigger block takes the bytes
  // written so far.
  Ptr bigger = NewPtrClear(*capacity + growth);
  if (!bigger) return MemoryError();
  std::memcpy(bigger, *set, std::size_t(*position));
  DisposePtr(*set);
  *set = bigger;
  *capacity += growth;
  return noErr;
}

// ParseIP reads size and count as signed words and rejects negative ones, so they are refused here
// too. On an error, position and the instruction count are unchanged.
OSErr AddIPInstr(OSType code, OSType action, SInt16 size, SInt16 count, const void* data, Ptr* set, Size* capacity,
                 Size* position, SInt16* instructions) {
  if (size < 0 || count < 0) return paramErr;
  const Size bytes = Size(size) * Size(count);
  OSErr err = CheckPtrSize(set, capacity, position, Size(kIPInstrHeaderSize) + bytes);
  if (err != noErr) return err;
  AddHeaderData(*set, position, code, action, size, count);
  if (bytes > 0) std::memcpy(*set + *position, data, std::size_t(bytes));
  *position += bytes;
  ++*instructions;
  return noErr;
}

// The outputs are cleared first, so a later error leaves a null pointer and size 0. On success the
// caller owns the block and frees it with DisposePtr. If no field differs, the set still comes
// back with its headers and no instructions.
OSErr UISB2IPInstrs(const UISB* current, const UISB* reference, UInt16 flags, Ptr* set, UInt32* size) {
  if (!set || !size) return paramErr;
  *set = nullptr;
  *size = 0;
  if (!current || !reference) return paramErr;
  // Halve the first block while memory is short, but never below the two
  // headers the set needs whatever it holds.
  Ptr block = nullptr;
  Size capacity = kFirstAllocation;
  for (; capacity >= kHeadersSize; capacity /= 2)
    if ((block = NewPtrClear(capacity)) != nullptr) break;
  if (!block) return MemoryError();

  // Instructions are written behind space left for the headers, which are filled in last, once the
  // count is known and the block no longer moves.
  Size position = kHeadersSize;
  SInt16 instructions = 0;
  OSErr err = noErr;
  for (const IPField& f : Table()) {
    if (!FieldsDiffer(f, *current, *reference)) continue;
    if ((err = AddField(f, *current, &block, &capacity, &position, &instructions)) != noErr) break;
  }
  // One failed field gives up the whole set, so a caller never gets a partial one.
  if (err != noErr) {
    DisposePtr(block);
    return err;
  }
  UInt8* p = reinterpret_cast<UInt8*>(block);
  be::Put32(p, kIPSetMagic);
  be::Put32(p + 4, 1);
  be::Put16(p + kIPSetHeaderSize + 32, flags ? flags : kIPDefaultBlockFlags);
  be::Put16(p + kIPSetHeaderSize + 34, UInt16(instructions));
  *set = block;
  *size = UInt32(position);
  return noErr;
}
