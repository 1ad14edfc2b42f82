// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted scanner engine for the tests of the job services: installed
// through the services' engine table for the life of the object, it offers
// the capabilities the test sets and records what it was asked to do.
// Only for programs that link Servicore.
#pragma once

#include <servicore/ScannerAccess.h>

#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Stands in for the scanner engine by handing the services a table of static functions, which
// reach the live object through current_. Tests set the script fields, which are read afresh on
// each call, and afterwards inspect the record fields. The table and current_ are shared by the
// whole program, so only one object may be alive at a time: a second takes over the calls, and
// destroying either one uninstalls the table.
class FakeScanner {
 public:
  FakeScanner() {
    current_ = this;
    // Static storage keeps the table valid after the constructor returns, since only its address
    // is handed over.
    static constexpr ScannerAccess kTable{IsScanner, Model, Info, CapAvail, GetDefault, Adjust, SetMaterial};
    SetScannerAccess(&kTable);
  }
  ~FakeScanner() {
    // The table goes first, so no call through it can find current_ null.
    SetScannerAccess(nullptr);
    current_ = nullptr;
  }
  FakeScanner(const FakeScanner&) = delete;
  FakeScanner& operator=(const FakeScanner&) = delete;

  // Script.
  bool open = true;
  SInt16 model = 0x30;
  std::string name = "Fake Scanner";
  std::optional<ESCANFRAMECAP> frame;
  std::optional<UInt16> depth, material, colorMode;
  std::optional<UInt32> optical;
  std::optional<std::array<UInt16, 3>> lamp, lampExtra;  // capabilities 130 and 131 with their defaults
  UInt32 defaultResolution = 300;
  std::function<UInt32(UInt32)> adjust;  // SEMAdjustValue(67, v); unset: v

  // Record.
  std::vector<SInt16> materialsSet;
  int adjustCalls = 0;

 private:
  static inline FakeScanner* current_ = nullptr;

  static SInt16 IsScanner() { return current_->open ? 1 : 0; }
  static SInt16 Model() { return current_->open ? current_->model : -1; }
  static void Info(unsigned char* name, SInt16* model, SInt16*, SInt16*) {
    // At most 63 characters follow the length byte, so a name buffer of 64 bytes is enough. A
    // closed scanner reports an empty name.
    const std::string text = current_->open ? current_->name.substr(0, 63) : "";
    if (name) {
      name[0] = static_cast<unsigned char>(text.size());
      std::memcpy(name + 1, text.data(), text.size());
    }
    if (model) *model = Model();
  }
  template <class T>
  static SInt16 Offer(const std::optional<T>& value, void* out, SInt16* flag) {
    // Whether a value is offered shows only in the flag, as the return value is 1 either way. When
    // nothing is offered, out is left untouched. Otherwise sizeof(T) bytes are copied, so out must
    // have room for the script field's type, 6 bytes for a lamp's three levels.
    const bool offered = current_->open && value.has_value();
    if (offered && out) std::memcpy(out, &*value, sizeof(T));
    if (flag) *flag = offered ? 1 : 0;
    return 1;
  }
  static SInt16 CapAvail(SInt16 capability, UInt32, void* out, SInt16* flag) {
    FakeScanner& s = *current_;
    switch (capability) {
      case kCapDepth: return Offer(s.depth, out, flag);
      case kCapMaterial: return Offer(s.material, out, flag);
      case kCapFrame: return Offer(s.frame, out, flag);
      case kCapColorMode: return Offer(s.colorMode, out, flag);
      case kCapOpticalResolution: return Offer(s.optical, out, flag);
      // The lamp capabilities report only their presence here; their values come from GetDefault.
      case kCapLamp: return Offer(s.lamp, nullptr, flag);
      case kCapLampExtra: return Offer(s.lampExtra, nullptr, flag);
      // An empty optional takes the refusal path: flag 0, nothing written.
      default: return Offer(std::optional<int>(), out, flag);
    }
  }
  static SInt16 GetDefault(SInt16 capability, UInt32, void* out, SInt16* ok) {
    FakeScanner& s = *current_;
    if (capability == kCapResolution) return Offer(std::optional<UInt32>(s.defaultResolution), out, ok);
    if (capability == kCapLamp) return Offer(s.lamp, out, ok);
    if (capability == kCapLampExtra) return Offer(s.lampExtra, out, ok);
    return Offer(std::optional<int>(), out, ok);
  }
  static UInt32 Adjust(SInt16, UInt32 value) {
    ++current_->adjustCalls;
    // Without a script function the value comes back unchanged, yet the call has already been
    // counted.
    return current_->adjust ? current_->adjust(value) : value;
  }
  static SInt16 SetMaterial(SInt16, SInt16 material) {
    current_->materialsSet.push_back(material);
    return 1;
  }
};

}  // namespace testsupport
