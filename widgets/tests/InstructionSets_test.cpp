// SPDX-License-Identifier: GPL-3.0-or-later
// The writer: what a changed field is stored as, in which order, and that
// every field of the table comes back bit-exact through the reader.
#include <gtest/gtest.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Errors.h>
#include <toolbox/Files.h>
#include <toolbox/Memory.h>

#include <cstring>
#include <functional>

#include "InstructionSetBuilder.h"

namespace instructionsets_test {

using namespace ipstest;

// The bytes of a written set; empty when writing failed.
std::string Write(const UISB& current, const UISB& reference, UInt16 flags = 0, OSErr* result = nullptr) {
  // Both outputs start with junk so that a failing writer is seen to reset them to null and 0, not
  // merely to leave them alone.
  Ptr set = reinterpret_cast<Ptr>(1);
  UInt32 size = 99;
  const OSErr err = UISB2IPInstrs(&current, &reference, flags, &set, &size);
  if (result) *result = err;
  if (err != noErr) {
    EXPECT_EQ(set, nullptr);
    EXPECT_EQ(size, 0u);
    return {};
  }
  // The set contains zero bytes, so it is copied by its size. The caller owns the written memory
  // and releases it here.
  std::string bytes(set, size);
  DisposePtr(set);
  return bytes;
}

// The codes of a written set's instructions, in order.
std::vector<std::string> Codes(const std::string& set) {
  std::vector<std::string> codes;
  // Starts behind the set header and the first block header, at 8 + 36 = 44, and steps by 12 plus
  // size times count, so a 16-bit field takes 14 bytes. The block's own count is not consulted, so
  // this suits sets of one block only.
  std::size_t p = kIPSetHeaderSize + kIPBlockHeaderSize;
  while (p + kIPInstrHeaderSize <= set.size()) {
    codes.push_back(set.substr(p, 4));
    const auto* h = reinterpret_cast<const UInt8*>(set.data() + p);
    p += kIPInstrHeaderSize + std::size_t(be::Get16(h + 8)) * be::Get16(h + 10);
  }
  return codes;
}

TEST(InstructionSetWriter, IdenticalBlocksGiveAnEmptyBlock) {
  const UISB block = Defaults();
  const std::string set = Write(block, block);
  // Without differences the writer still makes a valid set of 44 bytes: one block with a count of
  // 0. Flags of 0 become 0x71, while other flags are stored as given.
  EXPECT_EQ(set, Set({Block({}, 0x71)}));
  EXPECT_EQ(Write(block, block, 0x105), Set({Block({}, 0x105)})) << "the caller's flags";
}

TEST(InstructionSetWriter, ChangedFieldsAreStoredWithTheirCodesAndWidths) {
  struct Case {
    const char* name;
    std::function<void(UISB*)> change;
    std::string instruction;
  };
  // A field is stored whole even if only part of it changed: the frame row alters the third of
  // four 32-bit values and expects all 16 bytes, with the unchanged ones taken from the defaults.
  // The last row's curve has a first input of 10, not 0, and only its first point is stored.
  const Case cases[] = {
      {"resolution", [](UISB* b) { b->set32(uisb::kResolution, 600); }, Instr("Ores", "ISet", 4, 1, Be32(600))},
      {"blue highlight", [](UISB* b) { b->set16(uisb::kHighlight + 6, 60000); }, Set16("IBhi", 60000)},
      {"CMYK master highlight", [](UISB* b) { b->set16(uisb::kCMYKHighlight, 61000); }, Set16("iAhi", 61000)},
      {"brightness", [](UISB* b) { b->setS16(uisb::kBrightness, -20); }, Set16("Brgt", UInt16(-20))},
      {"frame", [](UISB* b) { b->setS32(uisb::kScanFrame + 8, 7); },
       Instr("Scfm", "ISet", 16, 1,
             std::string(reinterpret_cast<const char*>(Defaults().at(48)), 8) + Be32(7) +
                 std::string(reinterpret_cast<const char*>(Defaults().at(60)), 4))},
      {"fourth triple of entry 7", [](UISB* b) { b->set16(2642 + 42 + 4, 9); }, Set16("Sdh7", 9)},
      {"first-input curve",
       [](UISB* b) {
         SetCurve(b, uisb::kCurveRed, {{5, 10}, {60000, 65535}});
       },
       Instr("Rlhd", "ISet", 4, 1, Points({{5, 10}}))},
  };
  const UISB reference = Defaults();
  for (const Case& c : cases) {
    // A fresh copy of the reference for each row leaves exactly one difference, so an extra
    // instruction would fail the comparison.
    UISB current = reference;
    c.change(&current);
    EXPECT_EQ(Write(current, reference), Set({Block({c.instruction})})) << c.name;
  }
}

TEST(InstructionSetWriter, FieldsFollowTheTableOrder) {
  const UISB reference = Defaults();
  UISB current = reference;
  current.set16(uisb::kDMax + 2, 20000);  // red before master in the block
  current.set16(uisb::kDMax, 21000);
  current.setS16(uisb::kSaturation, 5);
  current.set16(uisb::kSelTriple1, 3);
  // Neither the order of the changes nor the position in the block counts. The master has to
  // precede red because the reader lets gdmx set the channels; the other way round, red's own
  // 20000 would be lost on reading.
  EXPECT_EQ(Codes(Write(current, reference)), (std::vector<std::string>{"Satr", "gdmx", "Rdmx", "Sfl0"}));
}

TEST(InstructionSetWriter, AThirtyTwoPointCurveIsStoredWhole) {
  const UISB reference = Defaults();
  UISB current = reference;
  std::vector<std::pair<UInt16, UInt16>> points;
  // Inputs rise from 0 to 62000 with no end mark behind them, so the writer's count has to stop at
  // the end of the field.
  for (UInt16 k = 0; k < 32; ++k) points.emplace_back(UInt16(65535 - 2000 * k), UInt16(2000 * k));
  SetCurve(&current, uisb::kCurveGradation, points);
  EXPECT_EQ(Write(current, reference), Set({Block({Instr("Grhd", "ISet", 4, 32, Points(points))})}));
}

class FilterWriter : public testsupport::TempRootTest {
 protected:
  // Only current_ is ever given settings in these tests, so only its handle needs releasing.
  void TearDown() override { SJFDeleteExternalBlocks(&current_); }
  void SetSettings(const std::string& bytes) {
    Handle h = NewHandle(Size(bytes.size()));
    std::memcpy(*h, bytes.data(), bytes.size());
    // The block takes the handle over together with a size stated separately, which is what lets a
    // test make the two disagree.
    current_.setBlock(kBlockFilterSettings, h, SInt32(bytes.size()));
  }
  UISB reference_ = Defaults();
  UISB current_ = Defaults();
};

TEST_F(FilterWriter, TheFilterIsStoredWhenItsFileOrSettingsDiffer) {
  // A changed name in the reference's folder, then changed settings alone.
  FSSpec spec = current_.fsspec(uisb::kFilterSpec);
  spec.name[0] = 5;
  std::memcpy(spec.name + 1, "Sharp", 5);
  current_.setFSSpec(uisb::kFilterSpec, spec);
  current_.set32(uisb::kFilterExtra, 0x01020304);
  // The expected bytes come straight from the block, where the 4 extra bytes and the 70-byte spec
  // lie side by side just as they are stored.
  std::string element(reinterpret_cast<const char*>(current_.at(uisb::kFilterExtra)), kIPFilterHeaderSize);
  EXPECT_EQ(Write(current_, reference_), Set({Block({Instr("Extf", "ISet", 74, 1, element)})}));

  // File and extra bytes are now equal on both sides. The settings alone must be enough to store
  // the whole element again, 74 + 3 = 77 bytes.
  reference_ = current_;
  reference_.clearBlock(kBlockFilterSettings);
  SetSettings("abc");
  EXPECT_EQ(Write(current_, reference_), Set({Block({Instr("Extf", "ISet", 77, 1, element + "abc")})}));
}

TEST_F(FilterWriter, SettingsItsHandleDoesNotHoldAreRefused) {
  SetSettings("abc");
  // The block now claims 4 bytes of settings while the handle holds 3. The writer must compare the
  // two before it copies.
  current_.setS32(UISB::sizeAt(kBlockFilterSettings), 4);
  OSErr err = noErr;
  EXPECT_EQ(Write(current_, reference_, 0, &err), "");
  EXPECT_EQ(err, paramErr);
}

TEST(InstructionSetWriter, MemoryShortBelowTheHeadersIsAnError) {
  const UISB reference = Defaults();
  UISB current = reference;
  // Room for a halved first block (64 bytes) but not for a growth.
  TBSetMemoryLimit(TBBytesInUse() + 100);
  const std::string empty = Write(reference, reference);
  // Resolution takes 16 bytes and the five gamma values 14 each, so with the 44 bytes of headers
  // the set needs 130 and outgrows its first 64.
  current.set32(uisb::kResolution, 600);
  for (int k = 0; k < 5; ++k) current.setS16(uisb::kGamma + 2 * k, SInt16(10 + k));
  OSErr grown = noErr;
  const std::string tooBig = Write(current, reference, 0, &grown);
  // Not even the two headers fit.
  TBSetMemoryLimit(TBBytesInUse() + 40);
  OSErr none = noErr;
  const std::string nothing = Write(reference, reference, 0, &none);
  // The limit would also hold for later tests, so nothing before this line may leave the test
  // early; the results are compared only afterwards.
  TBSetMemoryLimit(0);
  EXPECT_EQ(empty, Set({Block({})}));
  EXPECT_EQ(grown, memFullErr);
  EXPECT_EQ(none, memFullErr);
}

// Every field of the table set to a value inside its limits comes back
// bit-exact; densities through the level setters, which keep the value.
TEST_F(FilterWriter, EveryFieldRoundTrips) {
  // The file has to exist, because the reader drops a filter that it cannot find.
  root_.WriteFile("filters/Sharpen", "plug-in");
  FSSpec file{};
  ASSERT_EQ(PathToFSSpec(root_.Join("filters/Sharpen").c_str(), &file), noErr);
  current_.setFSSpec(uisb::kFilterSpec, file);
  current_.set32(uisb::kFilterExtra, 0x00010002);
  SetSettings("settings");

  std::size_t count = 0;
  const IPField* table = IPFieldTable(&count);
  // n differs for each field and goes into its value, so that fields read into each other's place
  // are likely to show.
  UInt16 n = 1;
  for (std::size_t i = 0; i < count; ++i, ++n) {
    const IPField& f = table[i];
    switch (f.kind) {
      case IPFieldKind::kCurve:
        // The first input is 0, so that all three points are stored and not just the first.
        SetCurve(&current_, f.offset, {{UInt16(100 + n), 0}, {UInt16(30000 + n), 32000}, {65000, 65535}});
        break;
      case IPFieldKind::kFilter: break;
      case IPFieldKind::kFrame:
        for (int k = 0; k < 4; ++k) current_.setS32(f.offset + 4 * k, 1000 * n + k);
        break;
      case IPFieldKind::kS32:
      case IPFieldKind::kU32: current_.set32(f.offset, 5000u + n); break;
      case IPFieldKind::kDMax:
      case IPFieldKind::kDMin: current_.set16(f.offset, UInt16(1000 + 100 * n)); break;
      default: {
        const SInt64 span = f.maximum - f.minimum;
        // The remainder keeps the value within the limits: for a field of 0 to 3 with reference 0
        // and n = 5, (0 + 1 + 5) % 4 = 2. With n = 3 it comes back to 0, the reference's own
        // value.
        current_.set16(f.offset, UInt16(f.minimum + (SInt64(reference_.u16(f.offset)) + 1 + n) % (span + 1)));
      }
    }
  }
  Ptr set = nullptr;
  UInt32 size = 0;
  ASSERT_EQ(UISB2IPInstrs(&current_, &reference_, 0, &set, &size), noErr);
  // Fields equal to the reference are not in the set, so the target has to start as a copy of it.
  // No settings handle is shared, since reference_ has none.
  UISB read = reference_;
  EXPECT_EQ(IPInstrs2UISB(&reference_, &read, set, size), 1);
  DisposePtr(set);

  for (std::size_t i = 0; i < count; ++i) {
    const IPField& f = table[i];
    const std::size_t bytes = f.kind == IPFieldKind::kCurve                                  ? 12
                              : f.kind == IPFieldKind::kFrame                                ? 16
                              : f.kind == IPFieldKind::kFilter                               ? 74
                              : (f.kind == IPFieldKind::kS32 || f.kind == IPFieldKind::kU32) ? 4
                                                                                             : 2;
    EXPECT_EQ(std::memcmp(read.at(f.offset), current_.at(f.offset), bytes), 0)
        << std::string(reinterpret_cast<const char*>(&f.code), 4);
  }
  // The 74 bytes compared for the filter do not include its settings, so their contents and size
  // are checked here. The handle belongs to read and is released with it.
  Handle settings = read.blockHandle(kBlockFilterSettings);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(std::string(*settings, GetHandleSize(settings)), "settings");
  EXPECT_EQ(read.blockSize(kBlockFilterSettings), 8);
  SJFDeleteExternalBlocks(&read);
}

}  // namespace instructionsets_test
