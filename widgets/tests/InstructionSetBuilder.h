// SPDX-License-Identifier: GPL-3.0-or-later
// Settings blocks and hand-made instruction sets for the codec's tests:
// sets the writer never makes ('IAdd', short or lying instructions).
#pragma once

#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>
#include <toolbox/Endian.h>
#include <widgetry/InstructionSets.h>

#include <string>
#include <vector>

namespace ipstest {

inline std::string Be16(UInt16 v) { return std::string{char(v >> 8), char(v)}; }
inline std::string Be32(UInt32 v) { return Be16(UInt16(v >> 16)) + Be16(UInt16(v)); }
inline std::string Four(const char* code) { return std::string(code, 4); }

// One instruction: header and data as given, the size and count as stated
// (which a lying instruction makes disagree with the data).
inline std::string Instr(const char* code, const char* action, SInt16 size, SInt16 count, const std::string& data) {
  return Four(code) + Four(action) + Be16(UInt16(size)) + Be16(UInt16(count)) + data;
}
inline std::string Set16(const char* code, UInt16 v, const char* action = "ISet") {
  return Instr(code, action, 2, 1, Be16(v));
}

// A block of the given instructions; count defaults to their number.
inline std::string Block(const std::vector<std::string>& instructions, UInt16 flags = 0x71, int count = -1) {
  std::string b(32, '\0');
  b += Be16(flags) + Be16(UInt16(count < 0 ? int(instructions.size()) : count));
  for (const std::string& i : instructions) b += i;
  return b;
}
inline std::string Set(const std::vector<std::string>& blocks, int count = -1) {
  std::string s = "IPst" + Be32(UInt32(count < 0 ? int(blocks.size()) : count));
  for (const std::string& b : blocks) s += b;
  return s;
}

// Curve points as (output, input) pairs.
inline std::string Points(const std::vector<std::pair<UInt16, UInt16>>& points) {
  std::string s;
  for (const auto& [out, in] : points) s += Be16(out) + Be16(in);
  return s;
}
inline void SetCurve(UISB* block, std::size_t offset, const std::vector<std::pair<UInt16, UInt16>>& points) {
  for (std::size_t k = 0; k < kCurvePoints; ++k) {
    const auto p = k < points.size() ? points[k] : std::pair<UInt16, UInt16>{0, 0};
    block->set16(offset + 4 * k, p.first);
    block->set16(offset + 4 * k + 2, p.second);
  }
}
inline std::vector<std::pair<UInt16, UInt16>> CurveOf(const UISB& block, std::size_t offset, std::size_t n) {
  std::vector<std::pair<UInt16, UInt16>> points;
  for (std::size_t k = 0; k < n; ++k) points.emplace_back(block.u16(offset + 4 * k), block.u16(offset + 4 * k + 2));
  return points;
}

// The defaults without their external blocks, so that copies share no handle.
inline UISB Defaults() {
  UISB block;
  GetDefaultUISB(&block, 0, 0);
  SJFDeleteExternalBlocks(&block);
  return block;
}

inline SInt16 Apply(const UISB& source, UISB* target, const std::string& set) {
  return IPInstrs2UISB(&source, target, set.data(), UInt32(set.size()));
}

}  // namespace ipstest
