// SPDX-License-Identifier: GPL-3.0-or-later
#include <ssqcheck/TableCheck.h>

#include <toolbox/Endian.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// One stored entry.
void Put(Bytes& b, const char* module, const char* buffer, std::int16_t pixelSize, std::int16_t bits,
         std::int16_t format, std::int16_t share, std::int32_t size) {
  // Starts as zeros, so the buffer reference at offset 28, which is not written below, already has
  // the 0 that the rules ask for.
  std::uint8_t e[32] = {};
  // Exactly four bytes are copied without the ending zero, so shorter codes must be padded with a
  // space, as in "lut ".
  std::memcpy(e, module, 4);
  // CheckModuleTable does not read this field, so no case depends on its value.
  be::Put32(e + 4, 0x80000000u);
  std::memcpy(e + 12, buffer, 4);
  be::Put16(e + 16, std::uint16_t(pixelSize));
  be::Put16(e + 18, std::uint16_t(bits));
  be::Put16(e + 20, std::uint16_t(format));
  // The cast keeps the bits: -1 is stored as FFFF and is read back as -1.
  be::Put16(e + 22, std::uint16_t(share));
  be::Put32(e + 24, std::uint32_t(size));
  b.insert(b.end(), e, e + 32);
}

// scan -> lut (fixed 'aux ') -> filt -> dom: a table that keeps every rule.
Bytes Good() {
  Bytes b(4);
  // Must equal the number of Put calls below; the block is then 4 + 4 x 32 = 132 bytes.
  be::Put32(b.data(), 4);
  Put(b, "scan", "none", 0, 0, 0, 0, 0);
  // The share of 2 is the only memory for 'scn1', so setting it to 0 leaves that buffer without a
  // giver.
  Put(b, "lut ", "scn1", 0, 0, 0, 2, 0);
  Put(b, "filt", "aux ", 0, 0, 0, -1, 4096);
  // The one entry with a pixel size above 0, so cases about bits or pixel format have to change
  // this one.
  Put(b, "dom ", "disp", 4, 24, 2, 1, 0);
  return b;
}

// Entries count from 0 in these helpers but from 1 in the reasons: SetModule(b, 2, ...) changes
// what a message calls entry 3.
void SetModule(Bytes& b, int entry, const char* m) { std::memcpy(b.data() + 4 + 32 * entry, m, 4); }
void SetBuffer(Bytes& b, int entry, const char* t) { std::memcpy(b.data() + 4 + 32 * entry + 12, t, 4); }
// `off` is the byte offset within the entry, as laid out in Put: 18 is the bits, 20 the format, 22
// the share.
void Set16(Bytes& b, int entry, int off, std::int16_t v) { be::Put16(b.data() + 4 + 32 * entry + off, std::uint16_t(v)); }
void Set32(Bytes& b, int entry, int off, std::int32_t v) { be::Put32(b.data() + 4 + 32 * entry + off, std::uint32_t(v)); }

// One change to a fresh good table. The reason has to be that of the first rule to fail:
// ModuleWithoutBuffer leaves the share at 2, so it is refused for the share and not for the
// missing name.
struct BadCase {
  const char* name;
  std::function<void(Bytes&)> spoil;
  const char* reason;  // a part of the reason given
};

class TableCheckTest : public ::testing::TestWithParam<BadCase> {};

// The other cases rest on this one: if the unchanged table failed, their refusals would prove
// nothing about the change.
TEST(TableCheck, AGoodTablePasses) {
  const Bytes b = Good();
  std::string reason;
  EXPECT_TRUE(ssqcheck::CheckModuleTable(b.data(), b.size(), &reason)) << reason;
}

TEST_P(TableCheckTest, IsRefusedWithItsReason) {
  Bytes b = Good();
  GetParam().spoil(b);
  std::string reason;
  EXPECT_FALSE(ssqcheck::CheckModuleTable(b.data(), b.size(), &reason));
  EXPECT_NE(reason.find(GetParam().reason), std::string::npos) << reason;
}

// The last argument uses each case's name in its test name, so the names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    BadTables, TableCheckTest,
    ::testing::Values(
        BadCase{"CountBeyondTheBlock", [](Bytes& b) { be::Put32(b.data(), 5); }, "not 4 + 5 x 32"},
        BadCase{"TrailingBytes", [](Bytes& b) { b.push_back(0); }, "bytes"},
        BadCase{"NoEntries", [](Bytes& b) { b.resize(4); be::Put32(b.data(), 0); }, "no entries"},
        BadCase{"UnknownModule", [](Bytes& b) { SetModule(b, 2, "zzzz"); }, "unknown module type 'zzzz'"},
        BadCase{"InputNotFirst", [](Bytes& b) { SetModule(b, 0, "lut "); }, "first module is no input"},
        BadCase{"SecondInput", [](Bytes& b) { SetModule(b, 2, "mim "); }, "input module not first"},
        BadCase{"OutputNotLast", [](Bytes& b) { SetModule(b, 3, "lut "); }, "last module is no output"},
        BadCase{"OutputInside", [](Bytes& b) { SetModule(b, 1, "mom "); }, "output module not last"},
        BadCase{"InputWithABuffer", [](Bytes& b) { SetBuffer(b, 0, "scn1"); }, "input module names a buffer"},
        BadCase{"ModuleWithoutBuffer", [](Bytes& b) { SetBuffer(b, 1, "none"); }, "'none' buffer with a share"},
        BadCase{"BufferNobodyGives", [](Bytes& b) { Set16(b, 1, 22, 0); }, "no entry gives buffer 'scn1'"},
        BadCase{"FixedWithoutSize", [](Bytes& b) { Set32(b, 2, 24, 0); }, "fixed-size buffer without a size"},
        BadCase{"SizeOnAShare", [](Bytes& b) { Set32(b, 1, 24, 100); }, "not fixed-size"},
        BadCase{"NegativeShare", [](Bytes& b) { Set16(b, 1, 22, -2); }, "share -2"},
        BadCase{"UnknownPixelFormat", [](Bytes& b) { Set16(b, 3, 20, 5); }, "pixel format 5"},
        BadCase{"FixedWithoutBits", [](Bytes& b) { Set16(b, 3, 18, 0); }, "bits per pixel"},
        BadCase{"StoredReference", [](Bytes& b) { Set32(b, 1, 28, 7); }, "reference is not 0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
