// SPDX-License-Identifier: GPL-3.0-or-later
// What the negative scan settings window's units share: its controls'
// small steps, the automatic-function words, the job's text fields and the
// message that re-runs the preview.
#pragma once

#include <glimmerset/NegScanSettings.h>

#include <glimmerset/MessageBus.h>

#include "CFSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace negscan {

const NegScanSettingsDialogs& Dialogs();

// Automatic-function words: bit 0 on, bits 1 to 4 the function's state.
inline void SwitchOn(UISB* job, std::size_t word) { job->set16(word, UInt16(job->u16(word) | 1)); }
inline void SwitchOff(UISB* job, std::size_t word) { job->set16(word, UInt16(job->u16(word) & ~0x1F)); }

inline void SetValue(ControlRef c, SInt32 v) {
  if (!c) return;
  SetControl32BitValue(c, v);
  Draw1Control(c);
}
inline SInt32 Value(ControlRef c) { return c ? GetControl32BitValue(c) : 0; }
// Check boxes change only through their commands.
inline void Toggle(ControlRef c) { SetValue(c, Value(c) ? 0 : 1); }
inline void Enable(ControlRef c, bool on) {
  if (!c) return;
  if (on)
    ActivateControl(c);
  else
    DeactivateControl(c);
  Draw1Control(c);
}

inline std::string FieldText(ControlRef field) {
  char text[33] = {};
  Size size = 0;
  if (field) GetControlData(field, 0, kControlEditTextTextTag, 32, text, &size);
  return std::string(text, std::size_t(std::clamp<Size>(size, 0, 32)));
}

// A decimal number as the C library reads it; 0 for text that is none.
inline double ReadNumber(const std::string& text) {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  return end == text.c_str() || !std::isfinite(v) ? 0.0 : v;
}

inline void SetStaticText(ControlRef label, const std::string& text) {
  if (!label) return;
  SetControlData(label, 0, kControlStaticTextTextTag, Size(text.size()), text.data());
  Draw1Control(label);
}
inline std::string StaticText(ControlRef label) {
  char text[64] = {};
  Size size = 0;
  if (label) GetControlData(label, 0, kControlStaticTextTextTag, sizeof text - 1, text, &size);
  return std::string(text, std::size_t(std::clamp<Size>(size, 0, 63)));
}
inline void ShowKelvin(ControlRef label, SInt32 kelvin) { SetStaticText(label, std::to_string(kelvin) + "K"); }

// A 32-byte zero-terminated text field of the job.
inline std::string JobText(const UISB* job, std::size_t offset) {
  return job ? std::string(reinterpret_cast<const char*>(job->at(offset)),
                           strnlen(reinterpret_cast<const char*>(job->at(offset)), 31))
             : std::string();
}
inline void SetJobText(UISB* job, std::size_t offset, const std::string& text) {
  std::memset(job->at(offset), 0, 32);
  std::memcpy(job->at(offset), text.data(), std::min<std::size_t>(text.size(), 31));
}

using CFHeldText = negfilm::CFHeld<CFStringRef>;
using negfilm::NewMacRomanString;
// The text of a string in Mac Roman, at most 31 bytes (false when it holds
// a character Mac Roman lacks).
inline bool MacRoman31(CFStringRef s, std::string* out) {
  char buf[256] = {};
  if (!s || !CFStringGetCString(s, buf, sizeof buf, kCFStringEncodingMacRoman)) return false;
  *out = std::string(buf, strnlen(buf, 31));
  return true;
}

// Re-runs the preview and the scan-job thumbnail with the job's settings.
inline void PostSettingsChanged() { CIMEvent(CIM_SettingsEdited, kCIMSettings, kCIMNegativeSettingsEdited, 0); }

}  // namespace negscan
