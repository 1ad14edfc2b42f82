// SPDX-License-Identifier: GPL-3.0-or-later
// The negative scan presets file ("NSSPreset.pref"): whatever it holds, the
// presets read have terminated texts, flags of 0 or 1, exposures within -2 to
// 4 stops and colour temperatures of 0 or within the slider's range, and they
// are written and read back unchanged.

#include <glimmerset/NegScanPresets.h>

#include <cmath>
#include <cstring>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<NSSPreset> presets;
  DecodeNSSPresets(data, size, &presets);
  if (size >= 2 && presets.size() > (size - 2) / kNSSPresetSize) fuzz::Broken("more presets than the bytes hold");
  for (const NSSPreset& p : presets) {
    for (const char* text : {p.name, p.brand, p.filmType})
      if (strnlen(text, kNSSTextSize) >= kNSSTextSize) fuzz::Broken("a text without its terminator");
    for (UInt16 flag : {p.autoExposure, p.autoCast, p.negCurve})
      if (flag > 1) fuzz::Broken("a flag other than 0 or 1");
    if (!std::isfinite(p.exposure) || p.exposure < kExposureCorrectMin || p.exposure > kExposureCorrectMax)
      fuzz::Broken("an exposure outside the slider");
    if (p.colorTemp != 0 && (p.colorTemp < kColorTempMin || p.colorTemp > kColorTempMax))
      fuzz::Broken("a colour temperature outside the slider");
  }
  const std::vector<unsigned char> bytes = EncodeNSSPresets(presets);
  std::vector<NSSPreset> back;
  DecodeNSSPresets(bytes.data(), bytes.size(), &back);
  if (EncodeNSSPresets(back) != bytes) fuzz::Broken("the presets as written read back changed");
  return 0;
}
