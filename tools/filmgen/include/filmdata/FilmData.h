// SPDX-License-Identifier: GPL-3.0-or-later
// The negative-film data the system ships: film tables (996 bytes each) whose
// curves turn a scanned colour negative into a positive, and a colour-process
// profile per film-scanner model ("VG%04XT.CP", 468 bytes). Written at build
// time by filmgen; tests and benchmarks write the same bytes where they need
// them.
#pragma once

#include <pixelmill/CurveTables.h>
#include <toolbox/MacTypes.h>

#include <array>
#include <string>
#include <vector>

namespace filmdata {

// One film stock, modelled as a negative: each channel's scanned density is
// its base density (film base and fog, and a colour film's orange mask) plus
// gamma times the scene's log exposure above black, over `sceneRange` (log
// units); a black-and-white stock has the same base and gamma in every
// channel. The positive is that exposure, linear from black to white,
// encoded for the negative-film scanner profile (gamma kPositiveGamma). The
// curves read the levels of a scan at the scanner's own exposure, so the
// stocks ask for no exposure of their own (`exposures` 0: a scanner that
// exposed longer would deliver levels the curves do not expect).
struct FilmStock {
  const char* fileName;     // with the fallback extension
  const char* filmName;     // brand
  const char* secondName;   // film type
  const char* thirdText;
  UInt16 filmValue;         // ISO speed
  double baseDensity[3];    // red, green, blue
  double gamma[3];
  double sceneRange;
  UInt16 exposures[3];
};

// The gamma of the positive the curves give: the negative-film scanner
// profile's, which the file is tagged with or converted from.
inline constexpr double kPositiveGamma = 2.0;

// The stocks shipped, for every model without tables of its own: colour
// negatives of 100 to 800 ISO and black-and-white negatives of 100 and 400.
extern const std::array<FilmStock, 6> kShippedStocks;
// Model codes of the film scanners, which get a colour-process profile each,
// and of the flatbeds with a transparency unit (the simulated scanner among
// them), which get one too: a negative's colour temperature needs it.
inline constexpr std::array<UInt16, 3> kFilmScannerModels = {0x1F, 0x35, 0x41};
inline constexpr std::array<UInt16, 3> kTransparencyUnitModels = {0xB4, 0xB5, 0xB6};

// Points per curve in the tables written.
inline constexpr int kCurvePoints = 14;

// The curve of one channel: input 0 first, inputs rising, outputs falling
// from white at the densest negative to black at the film base.
std::array<UPOINT, kCurvePoints> NegativeCurve(const FilmStock& stock, int channel);

// The 996 bytes of a stock's film table: names, ISO, version 1.0, a fixed
// date, polynomial fits of the curves, exposures, the curves and the density
// limits (reference: the green base; lower and upper: the green range).
std::vector<unsigned char> FilmTableImage(const FilmStock& stock);

// The 468 bytes of the colour-process profile every film-scanner model ships
// with: 16-bit tone tables (the identity: at the neutral temperature the
// positive is left as the film table made it) and the D50 RGB-to-XYZ matrix
// with its inverse.
std::vector<unsigned char> ColorProcessImage();
std::string ColorProcessName(UInt16 model);  // "VG%04XT.CP"

// Writes bytes to a file through a temporary beside it renamed over it, so an
// old file is replaced whole or kept; false on failure.
bool WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);
// Writes every shipped film table and colour-process profile into an
// existing folder; false on the first failure.
bool WriteShippedSet(const std::string& folder);

}  // namespace filmdata
