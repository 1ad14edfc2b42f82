// SPDX-License-Identifier: GPL-3.0-or-later
#include <testsupport/GroundTruth.h>

#include <simscanner/originals/Chart.h>

#include <lcms2.h>
#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace testsupport {

namespace {

using simscanner::originals::Chart;
using simscanner::originals::Rect;

// The sRGB tone curve (IEC 61966-2-1) as LittleCMS's parametric type 4.
cmsToneCurve* SrgbCurve() {
  // Parameters g, a, b, c, d of type 4: (a x + b)^g from x = d upwards, and c x below it.
  const cmsFloat64Number p[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
  return cmsBuildParametricToneCurve(nullptr, 4, p);
}

// Neutrals on the sRGB curve: how a viewer shows an untagged grey file.
cmsHPROFILE SrgbGrey() {
  // The profile keeps its own copy of the curve, so the curve is freed here; the caller must close
  // the profile.
  cmsToneCurve* curve = SrgbCurve();
  cmsHPROFILE p = cmsCreateGrayProfile(cmsD50_xyY(), curve);
  cmsFreeToneCurve(curve);
  return p;
}

std::string SpaceName(cmsColorSpaceSignature s) {
  std::string name(4, ' ');
  // Unpacks the four characters from the highest byte down, so the signature 0x47524159 reads
  // 'GRAY'.
  for (int i = 0; i < 4; ++i) name[std::size_t(i)] = char((std::uint32_t(s) >> (24 - 8 * i)) & 0xFF);
  return "'" + name + "'";
}

// The 16-bit LittleCMS Lab encoding (L 0..100 over 0..65535, a and b
// offset by 128, 257 a unit) of a Lab value.
void EncodeLab(double L, double a, double b, std::uint16_t* out) {
  const cmsCIELab lab{L, a, b};
  cmsFloat2LabEncoded(out, &lab);
}

double LightnessOfY(double y) {
  // The CIE lightness formula for Y relative to white: a cube root above 216/24389 and a straight
  // line below. Both branches meet at L = 8, and Y = 1 gives L = 100.
  const double f = y > 216.0 / 24389 ? std::cbrt(y) : (24389.0 / 27 * y + 16) / 116;
  return 116 * f - 16;
}

}  // namespace

double LabD50::Chroma() const { return std::hypot(a, b); }

// Keeps only pixels wholly inside the area, with x1 and y1 exclusive. At 100 dpi and left = 0, an
// area from 0.105 to 0.305 spans 10.5 to 30.5 and gives x0 = 11, x1 = 30. The 1e-6 stops rounding
// noise from costing a pixel: 30.0000000001 must not round up to 31.
PixelRect Placement::Pixels(const Rect& area) const {
  PixelRect r;
  r.x0 = long(std::ceil((area.left - left) * xdpi - 1e-6));
  r.y0 = long(std::ceil((area.top - top) * ydpi - 1e-6));
  r.x1 = long(std::floor((area.right() - left) * xdpi + 1e-6));
  r.y1 = long(std::floor((area.bottom() - top) * ydpi + 1e-6));
  return r;
}

Rect Centre(const Rect& area, double share) {
  const double w = area.width * share, h = area.height * share;
  return {area.left + (area.width - w) / 2, area.top + (area.height - h) / 2, w, h};
}

// The LittleCMS transform from the samples' form to Lab D50.
struct TruthImage::Conversion {
  // Owned by this struct and kept open after the transform is made, because RoundTrip builds the
  // opposite transform from it.
  cmsHPROFILE source = nullptr;
  cmsUInt32Number format = 0;
  cmsHTRANSFORM transform = nullptr;
  ~Conversion() {
    if (transform) cmsDeleteTransform(transform);
    if (source) cmsCloseProfile(source);
  }
};

TruthImage::TruthImage() = default;
TruthImage::~TruthImage() { delete conversion_; }
// Assignment deletes conversion_ first, so this relies on the member starting out null.
TruthImage::TruthImage(TruthImage&& o) noexcept { *this = std::move(o); }
TruthImage& TruthImage::operator=(TruthImage&& o) noexcept {
  if (this != &o) {
    delete conversion_;
    error_ = std::move(o.error_);
    width_ = o.width_, height_ = o.height_, xdpi_ = o.xdpi_, ydpi_ = o.ydpi_;
    photometric_ = o.photometric_, bits_ = o.bits_;
    profile_ = std::move(o.profile_);
    channels_ = o.channels_;
    samples_ = std::move(o.samples_);
    conversion_ = o.conversion_;
    // The pointer has one owner; leaving it in the source would delete the conversion twice.
    o.conversion_ = nullptr;
  }
  return *this;
}

// Returns the embedded profile's colour space signature, or 0 when there is no profile or it does
// not open.
std::uint32_t TruthImage::ProfileSpace() const {
  if (profile_.empty()) return 0;
  cmsHPROFILE p = cmsOpenProfileFromMem(profile_.data(), cmsUInt32Number(profile_.size()));
  if (!p) return 0;
  const std::uint32_t space = cmsGetColorSpace(p);
  cmsCloseProfile(p);
  return space;
}

bool TruthImage::Read(const std::string& path) {
  *this = TruthImage();
  // Each failure goes through here: it sets the message, drops the samples and returns false for
  // the caller to pass on.
  auto fail = [&](const std::string& why) {
    error_ = path + ": " + why;
    samples_.clear();
    return false;
  };
  // This turns off libtiff's warnings for the whole process, not just for this file.
  TIFFSetWarningHandler(nullptr);
  std::unique_ptr<TIFF, void (*)(TIFF*)> tif(TIFFOpen(path.c_str(), "r"), TIFFClose);
  if (!tif) return fail("libtiff cannot open it");
  TIFF* t = tif.get();
  uint32_t w = 0, h = 0;
  uint16_t spp = 1, planar = PLANARCONFIG_CONTIG, inkset = INKSET_CMYK, format = SAMPLEFORMAT_UINT;
  if (!TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &w) || !TIFFGetField(t, TIFFTAG_IMAGELENGTH, &h) || !w || !h)
    return fail("no image size");
  if (!TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &photometric_)) return fail("no photometric interpretation");
  TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &spp);
  TIFFGetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &bits_);
  TIFFGetFieldDefaulted(t, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(t, TIFFTAG_INKSET, &inkset);
  TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLEFORMAT, &format);
  // The reading below goes by scanline, which libtiff does not offer for tiled files.
  if (TIFFIsTiled(t)) return fail("tiled images are not read");
  if (format != SAMPLEFORMAT_UINT) return fail("samples are not unsigned integers");
  if (bits_ != 1 && bits_ != 2 && bits_ != 4 && bits_ != 8 && bits_ != 16)
    return fail(std::to_string(bits_) + " bits per sample");
  float xres = 0, yres = 0;
  uint16_t unit = RESUNIT_INCH;
  TIFFGetFieldDefaulted(t, TIFFTAG_RESOLUTIONUNIT, &unit);
  if (TIFFGetField(t, TIFFTAG_XRESOLUTION, &xres) && TIFFGetField(t, TIFFTAG_YRESOLUTION, &yres)) {
    // Resolutions per centimetre become per inch: 118.11 gives 300 dpi.
    const double scale = unit == RESUNIT_CENTIMETER ? 2.54 : 1.0;
    xdpi_ = xres * scale, ydpi_ = yres * scale;
  }
  uint32_t profileBytes = 0;
  void* profileData = nullptr;
  // The data belongs to the TIFF handle, so it is copied before the handle closes.
  if (TIFFGetField(t, TIFFTAG_ICCPROFILE, &profileBytes, &profileData) && profileBytes)
    profile_.assign(static_cast<std::uint8_t*>(profileData), static_cast<std::uint8_t*>(profileData) + profileBytes);

  // What the samples are, how many a pixel the file must have, and the
  // profile's colour space that fits them.
  int need = 1;
  cmsColorSpaceSignature space = cmsSigGrayData;
  cmsUInt32Number inFormat = TYPE_GRAY_16;
  // The colour map's three columns also belong to the TIFF handle, which stays open until Read
  // returns.
  const uint16_t* map[3] = {};
  switch (photometric_) {
    case PHOTOMETRIC_MINISWHITE:
    case PHOTOMETRIC_MINISBLACK:
      break;
    case PHOTOMETRIC_RGB:
      need = 3, space = cmsSigRgbData, inFormat = TYPE_RGB_16;
      break;
    case PHOTOMETRIC_PALETTE:
      space = cmsSigRgbData, inFormat = TYPE_RGB_16;
      if (bits_ > 8 && bits_ != 16) return fail("palette of " + std::to_string(bits_) + " bits");
      if (!TIFFGetField(t, TIFFTAG_COLORMAP, &map[0], &map[1], &map[2])) return fail("palette image without a colour map");
      break;
    case PHOTOMETRIC_SEPARATED:
      if (inkset != INKSET_CMYK) return fail("separated image whose inks are not CMYK");
      need = 4, space = cmsSigCmykData, inFormat = TYPE_CMYK_16;
      break;
    case PHOTOMETRIC_CIELAB:
    case PHOTOMETRIC_ICCLAB:
      if (bits_ != 8 && bits_ != 16) return fail("Lab samples of " + std::to_string(bits_) + " bits");
      need = 3, space = cmsSigLabData, inFormat = TYPE_Lab_16;
      break;
    default:
      return fail("photometric interpretation " + std::to_string(photometric_) + " is not read");
  }
  // Samples beyond the needed ones are allowed and ignored, so RGB with a fourth channel reads as
  // RGB.
  if (spp < need) return fail(std::to_string(spp) + " samples a pixel");

  std::unique_ptr<void, int (*)(cmsHPROFILE)> source(nullptr, cmsCloseProfile);
  if (!profile_.empty()) {
    source.reset(cmsOpenProfileFromMem(profile_.data(), cmsUInt32Number(profile_.size())));
    if (!source) return fail("the embedded ICC profile does not open");
    const cmsColorSpaceSignature has = cmsGetColorSpace(source.get());
    // A profile for another colour space would misread the samples, so it is refused. A palette
    // image needs an RGB profile, since its samples become the map's RGB values.
    if (has != space)
      return fail("the embedded ICC profile describes " + SpaceName(has) + " samples, the file holds " +
                  SpaceName(space));
  } else if (space == cmsSigGrayData) {
    source.reset(SrgbGrey());
  } else if (space == cmsSigLabData) {
    source.reset(cmsCreateLab4Profile(nullptr));
  } else {
    // RGB, a colour map's RGB, and CMYK by its naive complement.
    source.reset(cmsCreate_sRGBProfile());
    // CMYK without a profile switches to RGB here, and channels_ below follows inFormat, so three
    // values a pixel are stored instead of four.
    inFormat = TYPE_RGB_16;
  }
  const bool naiveCmyk = space == cmsSigCmykData && profile_.empty();

  // The raw samples, row by row (one buffer a plane when planes are apart).
  const int planes = planar == PLANARCONFIG_SEPARATE ? spp : 1;
  // Samples a pixel within one row buffer: all of them when interleaved, one when each plane has
  // its own buffer.
  const int perRow = planar == PLANARCONFIG_SEPARATE ? 1 : spp;
  const tmsize_t scanline = TIFFScanlineSize(t);
  // Guards the unpacking below against reading past a row. Ten pixels of three 8-bit samples need
  // 240 bits, so a scanline of at least 30 bytes. The sum is done in 64 bits so that a large width
  // cannot wrap.
  if (scanline <= 0 || std::uint64_t(scanline) * 8 < std::uint64_t(w) * perRow * bits_)
    return fail("scanlines shorter than the image's width");
  std::vector<std::vector<std::uint8_t>> rows(std::size_t(planes), std::vector<std::uint8_t>(std::size_t(scanline), 0));
  const std::uint32_t top = (1u << bits_) - 1;
  // Fetches sample c of pixel x as stored, without scaling. Separate planes pick the buffer by c;
  // interleaved rows add c to the offset, which is counted in bits.
  auto raw = [&](std::uint32_t x, int c) -> std::uint32_t {
    const std::vector<std::uint8_t>& row = rows[std::size_t(planes > 1 ? c : 0)];
    const std::uint64_t at = (std::uint64_t(x) * perRow + (planes > 1 ? 0 : c)) * bits_;
    if (bits_ == 16) {
      std::uint16_t v;
      std::memcpy(&v, row.data() + at / 8, 2);  // libtiff gives native order
      return v;
    }
    if (bits_ == 8) return row[at / 8];
    // Small samples are packed from the high bit down. With 4 bits, x = 1 of a single channel
    // starts at bit 4, so the shift is 8 - 4 - 4 = 0 and the low half of byte 0 is taken.
    return (row[at / 8] >> (8 - bits_ - at % 8)) & top;
  };
  // Stretches the full range onto 0..65535: an 8-bit 128 gives 128 * 65535 / 255 = 32896, and a
  // 1-bit 1 gives 65535.
  auto to16 = [&](std::uint32_t v) { return std::uint16_t(bits_ == 16 ? v : v * 65535u / top); };

  width_ = long(w), height_ = long(h);
  channels_ = inFormat == TYPE_CMYK_16 ? 4 : inFormat == TYPE_GRAY_16 ? 1 : 3;
  // Rows lie back to back without padding; Convert finds a pixel by y * width + x and depends on
  // that.
  samples_.resize(std::size_t(w) * h * std::size_t(channels_));
  std::uint16_t* out = samples_.data();
  for (uint32_t y = 0; y < h; ++y) {
    for (int p = 0; p < planes; ++p)
      if (TIFFReadScanline(t, rows[std::size_t(p)].data(), y, uint16_t(p)) != 1)
        return fail("row " + std::to_string(y) + " does not read");
    for (uint32_t x = 0; x < w; ++x, out += channels_) {
      switch (photometric_) {
        case PHOTOMETRIC_MINISWHITE:
          // Here 0 means white, so the value is inverted to the black-is-0 form that the grey
          // profile expects.
          out[0] = std::uint16_t(65535 - to16(raw(x, 0)));
          break;
        case PHOTOMETRIC_MINISBLACK:
          out[0] = to16(raw(x, 0));
          break;
        case PHOTOMETRIC_PALETTE: {
          const std::uint32_t index = raw(x, 0);
          // The map's entries are already 16 bits wide, so the index is used raw and the result is
          // not scaled.
          for (int c = 0; c < 3; ++c) out[c] = map[c][index];
          break;
        }
        case PHOTOMETRIC_SEPARATED:
          if (naiveCmyk) {
            // Each ink's complement is scaled by the complement of black. With no colour ink, an
            // 8-bit black of 128 gives k = 0.498 and R = G = B = 32639; a full black gives 0.
            const double k = 1 - to16(raw(x, 3)) / 65535.0;
            for (int c = 0; c < 3; ++c) out[c] = std::uint16_t(std::lround((65535 - to16(raw(x, c))) * k));
          } else {
            for (int c = 0; c < 4; ++c) out[c] = to16(raw(x, c));
          }
          break;
        case PHOTOMETRIC_CIELAB: {
          // L unsigned; a and b two's complement.
          const double scale = bits_ == 8 ? 1.0 : 256.0;
          auto signedAt = [&](int c) {
            const std::uint32_t v = raw(x, c);
            return (bits_ == 8 ? double(std::int8_t(v)) : double(std::int16_t(v))) / scale;
          };
          EncodeLab(raw(x, 0) * 100.0 / top, signedAt(1), signedAt(2), out);
          break;
        }
        case PHOTOMETRIC_ICCLAB: {
          // L unsigned; a and b offset by 128 (8 bits) or 32768 (16 bits).
          const double offset = bits_ == 8 ? 128 : 32768, scale = bits_ == 8 ? 1.0 : 256.0;
          // A 16-bit 33024 gives (33024 - 32768) / 256 = 1, as does an 8-bit 129.
          EncodeLab(raw(x, 0) * 100.0 / top, (raw(x, 1) - offset) / scale, (raw(x, 2) - offset) / scale, out);
          break;
        }
        default:
          for (int c = 0; c < 3; ++c) out[c] = to16(raw(x, c));
      }
    }
  }

  cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
  conversion_ = new Conversion;
  // Ownership passes to the conversion, whose destructor closes the profile; keeping it in the
  // unique_ptr as well would close it twice.
  conversion_->source = source.release();
  conversion_->format = inFormat;
  conversion_->transform =
      cmsCreateTransform(conversion_->source, inFormat, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
  // A finished transform no longer needs its profiles, so this one can be closed at once.
  cmsCloseProfile(lab);
  if (!conversion_->transform) return fail("LittleCMS makes no transform from the file's profile to Lab");
  return true;
}

// Takes a run of pixels, with first counted in pixels from the top left, not in samples. The
// caller must keep the run inside the image, as nothing is checked here. An image never read has
// no conversion and yields count default values.
std::vector<LabD50> TruthImage::Convert(std::size_t first, std::size_t count) const {
  std::vector<LabD50> out(count);
  if (!count || !conversion_) return out;
  std::vector<cmsCIELab> lab(count);
  cmsDoTransform(conversion_->transform, samples_.data() + first * std::size_t(channels_), lab.data(),
                 cmsUInt32Number(count));
  for (std::size_t i = 0; i < count; ++i) out[i] = {lab[i].L, lab[i].a, lab[i].b};
  return out;
}

// Sends a Lab value into the file's own 16-bit sample form and back, which shows how near the file
// could come to it at best. Colours outside the source's range come back changed even if the file
// is perfect.
LabD50 TruthImage::RoundTrip(const LabD50& want) const {
  if (!conversion_) return {};
  cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
  cmsHTRANSFORM there =
      cmsCreateTransform(lab, TYPE_Lab_DBL, conversion_->source, conversion_->format, INTENT_RELATIVE_COLORIMETRIC, 0);
  cmsCloseProfile(lab);
  if (!there) return {};
  const cmsCIELab in{want.L, want.a, want.b};
  // Four values suffice for the widest form, CMYK.
  std::uint16_t held[4] = {};
  cmsDoTransform(there, &in, held, 1);
  cmsDeleteTransform(there);
  cmsCIELab back{};
  cmsDoTransform(conversion_->transform, held, &back, 1);
  return {back.L, back.a, back.b};
}

LabD50 TruthImage::At(long x, long y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  return Convert(std::size_t(y) * std::size_t(width_) + std::size_t(x), 1)[0];
}

std::vector<LabD50> TruthImage::Rows(long y0, long y1) const {
  // Clamping y1 to at least y0 keeps the count from going negative. With a height of 10, rows 8 to
  // 20 give rows 8 and 9, and rows 8 to 3 give none.
  y0 = std::clamp(y0, 0L, height_), y1 = std::clamp(y1, y0, height_);
  return Convert(std::size_t(y0) * std::size_t(width_), std::size_t(y1 - y0) * std::size_t(width_));
}

// Averages the Lab values, not the raw samples, over the part of the rectangle that lies in the
// image. The flag inside tells that some pixel was covered, not that the whole rectangle was;
// without overlap the result is a default value.
LabD50 TruthImage::MeanLab(const PixelRect& r, bool* inside) const {
  const long x0 = std::max(r.x0, 0L), x1 = std::min(r.x1, width_);
  const long y0 = std::max(r.y0, 0L), y1 = std::min(r.y1, height_);
  if (inside) *inside = x0 < x1 && y0 < y1;
  if (x0 >= x1 || y0 >= y1) return {};
  double sum[3] = {};
  for (long y = y0; y < y1; ++y)
    for (const LabD50& p : Convert(std::size_t(y) * std::size_t(width_) + std::size_t(x0), std::size_t(x1 - x0))) {
      sum[0] += p.L, sum[1] += p.a, sum[2] += p.b;
    }
  const double n = double(x1 - x0) * double(y1 - y0);
  return {sum[0] / n, sum[1] / n, sum[2] / n};
}

double DeltaE00(const LabD50& x, const LabD50& y) {
  const cmsCIELab p{x.L, x.a, x.b}, q{y.L, y.a, y.b};
  return cmsCIE2000DeltaE(&p, &q, 1, 1, 1);
}

double LightnessDifference(const LabD50& x, const LabD50& y) { return std::fabs(x.L - y.L); }

LabD50 ChartPatchLab(int patch) {
  const Chart::Lab lab = Chart::PatchLab(patch);
  return {lab.L, lab.a, lab.b};
}

// Density to luminance to lightness: a density of 1.0 gives Y = 0.1 and L = 37.84. The wedge
// counts as neutral, so a and b are 0.
LabD50 ChartWedgeLab(int step) { return {LightnessOfY(std::pow(10.0, -Chart::WedgeDensity(step))), 0, 0}; }

std::string Describe(const LabD50& lab) {
  char text[64];
  std::snprintf(text, sizeof text, "Lab(%.2f, %.2f, %.2f)", lab.L, lab.a, lab.b);
  return text;
}

// Applies the measure to each pair as (want, got) and keeps the mean, the maximum and the index of
// the worst pair, which the text then names with both colours.
Summary Summarise(const std::vector<Pair>& pairs, double (*measure)(const LabD50&, const LabD50&),
                  const std::string& measureName) {
  Summary s;
  s.count = pairs.size();
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const double d = measure(pairs[i].want, pairs[i].got);
    s.mean += d;
    // The first pair is taken whatever its value, and a tie keeps the earlier pair.
    if (i == 0 || d > s.max) s.max = d, s.worst = i;
  }
  // Returns before the division by the count and before pairs[s.worst], which would not exist. The
  // comma operator sets the text first and then returns s.
  if (pairs.empty()) return s.text = measureName + ": nothing compared", s;
  s.mean /= double(pairs.size());
  char figures[96];
  std::snprintf(figures, sizeof figures, " mean %.2f, max %.2f over %zu; worst ", s.mean, s.max, s.count);
  const Pair& w = pairs[s.worst];
  s.text = measureName + figures + w.name + ": " + Describe(w.want) + " read as " + Describe(w.got);
  return s;
}

}  // namespace testsupport
