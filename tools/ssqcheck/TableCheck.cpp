// SPDX-License-Identifier: GPL-3.0-or-later
// Rules of module tables, checked on their stored bytes.
#include <ssqcheck/TableCheck.h>

#include <toolbox/Endian.h>
#include <toolbox/MacTypes.h>

#include <algorithm>
#include <array>
#include <vector>

namespace ssqcheck {
namespace {

// Checks a table in three passes and stops at the first broken rule. The byte count is compared
// with the stored entry count, then all entries are decoded from big-endian form, then each is
// tested in order. Decoding is complete before testing starts because the rule about buffer memory
// looks across the whole table. Fail writes the reason and returns false, so each test can return
// its result directly.
constexpr std::size_t kEntry = 32;

// The three lists share no code, and together they are the known module types. The list a type is
// in decides where it may stand, so a new type belongs in exactly one.
constexpr std::array<OSType, 3> kInputs = {FourCC("scan"), FourCC("mim "), FourCC("fim ")};
constexpr std::array<OSType, 3> kOutputs = {FourCC("mom "), FourCC("dom "), FourCC("fom ")};
constexpr std::array<OSType, 29> kOthers = {
    FourCC("acrl"), FourCC("alcc"), FourCC("algd"), FourCC("ancc"), FourCC("ashm"), FourCC("cms "),
    FourCC("desc"), FourCC("dffs"), FourCC("dlay"), FourCC("filt"), FourCC("idat"), FourCC("indc"),
    FourCC("invt"), FourCC("lccc"), FourCC("lchc"), FourCC("lgrd"), FourCC("lsat"), FourCC("lslc"),
    FourCC("lut "), FourCC("lwbp"), FourCC("mirr"), FourCC("ngCP"), FourCC("ngFP"), FourCC("nlcc"),
    FourCC("nlgd"), FourCC("rota"), FourCC("sat "), FourCC("scal"), FourCC("tshl")};
constexpr OSType kNone = FourCC("none");

template <class T, std::size_t N>
bool In(const std::array<T, N>& list, T t) {
  return std::find(list.begin(), list.end(), t) != list.end();
}

std::string Code(OSType t) {
  std::string s(4, ' ');
  for (int i = 0; i < 4; ++i) {
    // Takes the highest byte first, so 0x73636E31 gives 'scn1'. Bytes outside printable ASCII
    // become '?' to keep the message readable.
    const char c = char(t >> (24 - 8 * i));
    s[std::size_t(i)] = c >= 32 && c < 127 ? c : '?';
  }
  return "'" + s + "'";
}

// The decoded fields that the rules use. The eight stored bytes from offset 4 are not among them.
struct Entry {
  OSType module;
  OSType buffer;
  SInt16 pixelSize, bitsPerPixel, pixelFormat, share;
  SInt32 size;
  UInt32 ref;
};

// Index 0 stands for the table as a whole and gets no "entry" prefix. A null `reason` is allowed.
bool Fail(std::string* reason, std::size_t index, const std::string& what) {
  if (reason) *reason = (index ? "entry " + std::to_string(index) + ": " : std::string()) + what;
  return false;
}

}  // namespace

bool CheckModuleTable(const std::uint8_t* bytes, std::size_t size, std::string* reason) {
  if (!bytes || size < 4) return Fail(reason, 0, "shorter than its count");
  const SInt32 count = be::GetS32(bytes);
  if (count < 1) return Fail(reason, 0, "holds no entries");
  // Dividing the size avoids multiplying a stored count that could be huge. The quotient alone
  // would miss trailing bytes: 133 bytes with count 4 give 129 / 32 = 4, but remainder 1.
  if ((size - 4) / kEntry != std::size_t(count) || (size - 4) % kEntry != 0)
    return Fail(reason, 0, "holds " + std::to_string(size) + " bytes, not 4 + " + std::to_string(count) + " x 32");
  std::vector<Entry> entries;
  for (SInt32 i = 0; i < count; ++i) {
    const std::uint8_t* e = bytes + 4 + std::size_t(i) * kEntry;
    entries.push_back(Entry{be::Get32(e), be::Get32(e + 12), be::GetS16(e + 16), be::GetS16(e + 18),
                            be::GetS16(e + 20), be::GetS16(e + 22), be::GetS32(e + 24), be::Get32(e + 28)});
  }
  const std::size_t last = entries.size();
  for (std::size_t i = 1; i <= last; ++i) {
    const Entry& e = entries[i - 1];
    const bool input = In(kInputs, e.module);
    const bool output = In(kOutputs, e.module);
    if (!input && !output && !In(kOthers, e.module)) return Fail(reason, i, "unknown module type " + Code(e.module));
    // One comparison catches both faults: an input module further down, and a first entry that is
    // none.
    if (input != (i == 1)) return Fail(reason, i, input ? "input module not first" : "first module is no input module");
    // A table of one entry always fails here or above, since its module would have to be input and
    // output at once.
    if (output != (i == last))
      return Fail(reason, i, output ? "output module not last" : "last module is no output module");
    if (e.ref != 0) return Fail(reason, i, "stored buffer reference is not 0");
    if (e.share < -1) return Fail(reason, i, "share " + std::to_string(e.share));
    if (e.share == -1 && e.size <= 0) return Fail(reason, i, "fixed-size buffer without a size");
    if (e.share != -1 && e.size != 0) return Fail(reason, i, "size given for a buffer that is not fixed-size");
    // This comes before the buffer name rules, so an entry renamed to 'none' that still has a
    // share is refused for the share.
    if (e.buffer == kNone && e.share != 0) return Fail(reason, i, "'none' buffer with a share");
    if (input && e.buffer != kNone) return Fail(reason, i, "input module names a buffer");
    if (!input && e.buffer == kNone) return Fail(reason, i, "module names no buffer");
    if (e.pixelSize < 0) return Fail(reason, i, "negative fixed pixel size");
    // With pixel size 0, bits and format are not examined. Otherwise -1 or a positive number of
    // bits passes.
    if (e.pixelSize > 0) {
      if (e.bitsPerPixel == 0 || e.bitsPerPixel < -1) return Fail(reason, i, "fixed buffer without bits per pixel");
      if (!In(std::array<SInt16, 6>{0, 1, 2, 7, 8, 9}, e.pixelFormat))
        return Fail(reason, i, "fixed buffer of unknown pixel format " + std::to_string(e.pixelFormat));
    }
    // The giver may be any entry, earlier, later or this one. A share of -1 counts, as it stands
    // for a fixed size.
    if (e.buffer != kNone &&
        std::none_of(entries.begin(), entries.end(), [&](const Entry& o) { return o.buffer == e.buffer && o.share != 0; }))
      return Fail(reason, i, "no entry gives buffer " + Code(e.buffer) + " memory");
  }
  return true;
}

}  // namespace ssqcheck
