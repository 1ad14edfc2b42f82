// SPDX-License-Identifier: GPL-3.0-or-later
// Authoring of the shipped colour profiles through LittleCMS.
#include <profilegen/ProfileGen.h>

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace profilegen {
namespace {

// Builds ICC profiles in memory with LittleCMS and writes them to files. Each public builder makes
// a profile handle, adds the class, tables or header fields it needs, and passes it to Finish,
// which adds the common texts and returns the serialized bytes. A failure at any step comes out as
// empty bytes, not as an exception or a message. InstalledProfiles gathers the results once per
// process, and WriteProfileFile turns away the empty ones.
constexpr cmsTagSignature kVersionTag = cmsTagSignature(0x4B303331);  // 'K031'
constexpr char kManufacturer[] = "Scanner Suite";
constexpr char kVersion[] = "1.0";

// LittleCMS handles are untyped pointers, so the deleter is what ties a smart pointer to the right
// closing call; one for profiles, one for transforms.
struct ProfileCloser {
  void operator()(void* h) const { cmsCloseProfile(h); }
};
using OwnedProfile = std::unique_ptr<void, ProfileCloser>;

struct TransformDeleter {
  void operator()(void* t) const { cmsDeleteTransform(t); }
};
using OwnedTransform = std::unique_ptr<void, TransformDeleter>;

bool WriteText(cmsHPROFILE h, cmsTagSignature sig, const std::string& text) {
  cmsMLU* mlu = cmsMLUalloc(nullptr, 1);
  if (!mlu) return false;
  // Writing a tag stores a copy of the text object, so it is freed below whether or not the write
  // succeeded.
  const bool ok = cmsMLUsetASCII(mlu, "en", "US", text.c_str()) && cmsWriteTag(h, sig, mlu);
  cmsMLUfree(mlu);
  return ok;
}

// The private version tag is a plain textType: signature, four reserved
// bytes, then the NUL-terminated text.
bool WriteVersionTag(cmsHPROFILE h, const std::string& version) {
  Bytes raw = {'t', 'e', 'x', 't', 0, 0, 0, 0};
  raw.insert(raw.end(), version.begin(), version.end());
  raw.push_back(0);
  // Written raw because LittleCMS has no type handler registered for this private signature.
  return cmsWriteRawTag(h, kVersionTag, raw.data(), cmsUInt32Number(raw.size()));
}

// Tags, version and header fields shared by every profile, then the bytes
// with the fixed creation date in place of the time of writing. The profile
// ID stays zero, so patching the date keeps the profile valid.
Bytes Finish(cmsHPROFILE h, const Texts& texts) {
  // The version has to be set before the texts are written, since LittleCMS chooses the stored
  // type of a text tag by the profile version.
  cmsSetProfileVersion(h, 4.3);
  cmsSetHeaderRenderingIntent(h, INTENT_PERCEPTUAL);
  if (!WriteText(h, cmsSigProfileDescriptionTag, texts.description) ||
      !WriteText(h, cmsSigDeviceMfgDescTag, texts.manufacturer) ||
      !WriteText(h, cmsSigDeviceModelDescTag, texts.model) ||
      !WriteText(h, cmsSigCopyrightTag, kCopyright) ||
      !WriteVersionTag(h, texts.version))
    return {};
  cmsUInt32Number size = 0;
  // The first save, without a buffer, only reports the size. An ICC header takes 128 bytes, so the
  // check also keeps the date patch below inside the buffer.
  if (!cmsSaveProfileToMem(h, nullptr, &size) || size < 128) return {};
  Bytes bytes(size);
  if (!cmsSaveProfileToMem(h, bytes.data(), &size)) return {};
  const int date[6] = {kYear, kMonth, kDay, 12, 0, 0};
  for (int i = 0; i < 6; ++i) {
    // The creation date is six big-endian 16-bit numbers at header bytes 24 to 35: the hour 12
    // becomes the bytes 0 and 12.
    bytes[24 + 2 * i] = static_cast<unsigned char>(date[i] >> 8);
    bytes[25 + 2 * i] = static_cast<unsigned char>(date[i]);
  }
  return bytes;
}

Texts Named(const std::string& description, const std::string& model) {
  return {description, kManufacturer, model, kVersion};
}

struct Primaries {
  cmsCIExyY white, red, green, blue;
};

// An RGB profile of these primaries with one gamma curve for the three
// channels, of device class cls; null when LittleCMS cannot make it.
OwnedProfile NewMatrixShaper(const Primaries& p, double gamma, cmsProfileClassSignature cls) {
  cmsToneCurve* curve = cmsBuildGamma(nullptr, gamma);
  if (!curve) return nullptr;
  // One curve stands for all three channels. The profile keeps its own copy, so the curve is freed
  // once, right after the profile is made.
  cmsToneCurve* curves[3] = {curve, curve, curve};
  const cmsCIExyYTRIPLE primaries = {p.red, p.green, p.blue};
  OwnedProfile h(cmsCreateRGBProfile(&p.white, &primaries, curves));
  cmsFreeToneCurve(curve);
  // Replaces the display class that LittleCMS gives a new RGB profile.
  if (h) cmsSetDeviceClass(h.get(), cls);
  return h;
}

Bytes MatrixShaper(const Primaries& p, double gamma, cmsProfileClassSignature cls, const Texts& texts) {
  OwnedProfile h = NewMatrixShaper(p, gamma, cls);
  return h ? Finish(h.get(), texts) : Bytes();
}

constexpr cmsCIExyY kD50 = {0.3457, 0.3585, 1.0};
constexpr cmsCIExyY kD65 = {0.3127, 0.3290, 1.0};

// ---- The printer model ---------------------------------------------------
// Inks act on an sRGB-encoded paper: each of cyan, magenta and yellow takes
// away its complement, black darkens all three. Black replaces 70% of the
// common grey of the three inks.
constexpr double kGreyReplacement = 0.7;

// Holds the two transforms the samplers run on. If a profile or transform cannot be made, the
// transform stays null; the samplers do not test for that, so whoever creates the model must.
struct PrinterModel {
  OwnedProfile srgb{cmsCreate_sRGBProfile()};
  OwnedProfile lab{cmsCreateLab4Profile(nullptr)};
  OwnedTransform toLab, fromLab;
  PrinterModel() {
    if (!srgb || !lab) return;
    toLab.reset(cmsCreateTransform(srgb.get(), TYPE_RGB_DBL, lab.get(), TYPE_Lab_DBL,
                                   INTENT_RELATIVE_COLORIMETRIC, 0));
    fromLab.reset(cmsCreateTransform(lab.get(), TYPE_Lab_DBL, srgb.get(), TYPE_RGB_DBL,
                                     INTENT_RELATIVE_COLORIMETRIC, 0));
  }
};

int InksToLab(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo) {
  auto* model = static_cast<PrinterModel*>(cargo);
  const double k = in[3] / 65535.0;
  double rgb[3];
  // Black scales whatever light the coloured ink leaves: cyan 0.5 with black 0.5 gives red 0.5 *
  // 0.5 = 0.25.
  for (int c = 0; c < 3; ++c) rgb[c] = (1.0 - in[c] / 65535.0) * (1.0 - k);
  cmsCIELab lab;
  cmsDoTransform(model->toLab.get(), rgb, &lab, 1);
  cmsFloat2LabEncoded(out, &lab);
  // A sampler returns nonzero to go on to the next grid node; 0 would stop the sampling.
  return 1;
}

int LabToInks(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo) {
  auto* model = static_cast<PrinterModel*>(cargo);
  cmsCIELab lab;
  cmsLabEncoded2Float(&lab, in);
  double rgb[3];
  cmsDoTransform(model->fromLab.get(), &lab, rgb, 1);
  double cmy[3];
  // Lab colours outside sRGB come back below 0 or above 1, so they are clipped before being turned
  // into inks.
  for (int c = 0; c < 3; ++c) cmy[c] = 1.0 - std::clamp(rgb[c], 0.0, 1.0);
  const double k = kGreyReplacement * std::min({cmy[0], cmy[1], cmy[2]});
  for (int c = 0; c < 3; ++c) {
    // Undoes the formula of InksToLab. Inks of 0.5, 0.6 and 0.8 give k = 0.35 and cyan 0.15 / 0.65
    // = 0.231; going back, (1 - 0.231) * 0.65 = 0.5, the red that was asked for. As k never
    // exceeds 0.7, the divisor stays at 0.3 or more.
    const double ink = (cmy[c] - k) / (1.0 - k);
    out[c] = cmsUInt16Number(std::lround(std::clamp(ink, 0.0, 1.0) * 65535.0));
  }
  out[3] = cmsUInt16Number(std::lround(k * 65535.0));
  return 1;
}

// Identity curves, a sampled table, identity curves: the shape a version 4
// A-to-B or B-to-A tag needs.
cmsPipeline* SampledPipeline(unsigned grid, unsigned inputs, unsigned outputs, cmsSAMPLER16 sampler,
                             PrinterModel* model) {
  cmsPipeline* lut = cmsPipelineAlloc(nullptr, inputs, outputs);
  cmsStage* stages[3] = {cmsStageAllocToneCurves(nullptr, inputs, nullptr),
                         cmsStageAllocCLut16bit(nullptr, grid, inputs, outputs, nullptr),
                         cmsStageAllocToneCurves(nullptr, outputs, nullptr)};
  // The table is filled while it is still a loose stage, and the sampler calls all happen inside
  // this call, so the model need not outlive it.
  bool ok = lut && stages[0] && stages[1] && stages[2] && cmsStageSampleCLut16bit(stages[1], sampler, model, 0);
  for (cmsStage* stage : stages) {
    // The pipeline owns each stage it took.
    if (ok && cmsPipelineInsertStage(lut, cmsAT_END, stage)) continue;
    // After the first failure the remaining stages are freed here, while those already inserted go
    // with the pipeline below. No stage is freed twice or left over.
    ok = false;
    if (stage) cmsStageFree(stage);
  }
  if (!ok && lut) {
    cmsPipelineFree(lut);
    return nullptr;
  }
  return lut;
}

// The tag write in the argument has already run when this frees the pipeline, and the profile
// holds its own copy, so callers can return at once on either result.
bool Accept(bool ok, cmsPipeline* lut) {
  cmsPipelineFree(lut);
  return ok;
}

// Only the low byte counts, padded to two digits: 4 gives "04".
std::string Hex2(std::uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "%02X", unsigned(v & 0xFF));
  return text;
}

}  // namespace

// As a colour-space profile rather than an abstract one it is read in both
// directions, so it carries an identity table each way.
Bytes LabProfile() {
  OwnedProfile h(cmsCreateLab4Profile(nullptr));
  if (!h) return {};
  cmsSetDeviceClass(h.get(), cmsSigColorSpaceClass);
  // LittleCMS creates its Lab profile with the A-to-B table already in it, so only the B-to-A one
  // is added. Tone curves passed as null are identities.
  cmsPipeline* identity = cmsPipelineAlloc(nullptr, 3, 3);
  if (!identity ||
      !Accept(cmsPipelineInsertStage(identity, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr)) &&
                  cmsWriteTag(h.get(), cmsSigBToA0Tag, identity),
              identity))
    return {};
  return Finish(h.get(), Named("Lab connection space", "Lab D50"));
}

Bytes SRGBProfile() {
  // Taken ready-made, since the sRGB curve has a linear part near black that the single gamma of
  // MatrixShaper cannot give.
  OwnedProfile h(cmsCreate_sRGBProfile());
  if (!h) return {};
  return Finish(h.get(), Named("sRGB web color space", "sRGB"));
}

Bytes DisplayProfile() {
  const Primaries p = {kD65, {0.625, 0.340, 1.0}, {0.280, 0.595, 1.0}, {0.155, 0.070, 1.0}};
  return MatrixShaper(p, 2.2, cmsSigDisplayClass, Named("Standard display", "Display"));
}

Bytes RGBOutputProfile() {
  const Primaries p = {kD65, {0.640, 0.330, 1.0}, {0.210, 0.710, 1.0}, {0.150, 0.060, 1.0}};
  // Built like the display profile but marked as a colour space, since it describes a working
  // space and not a device.
  return MatrixShaper(p, 2.2, cmsSigColorSpaceClass, Named("Wide RGB working space", "RGB output"));
}

Bytes CMYKOutputProfile() {
  PrinterModel model;
  // The samplers use both transforms unchecked, so a half-made model must be turned away here.
  if (!model.toLab || !model.fromLab) return {};
  OwnedProfile h(cmsCreateProfilePlaceholder(nullptr));
  if (!h) return {};
  // A placeholder starts without usable colour settings: device side CMYK, connection side Lab,
  // matching the channel counts of the two tables below.
  cmsSetDeviceClass(h.get(), cmsSigOutputClass);
  cmsSetColorSpace(h.get(), cmsSigCmykData);
  cmsSetPCS(h.get(), cmsSigLabData);
  // Four ink inputs make the grid grow fast: 17 steps each are already 83521 nodes, while the 33
  // steps over three Lab inputs below come to 35937.
  cmsPipeline* toLab = SampledPipeline(17, 4, 3, InksToLab, &model);
  if (!toLab || !Accept(cmsWriteTag(h.get(), cmsSigAToB0Tag, toLab), toLab)) return {};
  cmsPipeline* fromLab = SampledPipeline(33, 3, 4, LabToInks, &model);
  if (!fromLab || !Accept(cmsWriteTag(h.get(), cmsSigBToA0Tag, fromLab), fromLab)) return {};
  // ICC profiles require a media white point, and a placeholder has none.
  if (!cmsWriteTag(h.get(), cmsSigMediaWhitePointTag, cmsD50_XYZ())) return {};
  return Finish(h.get(), Named("Coated paper CMYK", "CMYK output"));
}

Bytes ScannerProfile(std::uint32_t model, bool transparency) {
  const std::string name = "Scanner " + Hex2(model) + (transparency ? " transparency" : " reflective");
  return ScannerProfile(model, transparency, Named(name, "Model " + Hex2(model)));
}

Bytes ScannerProfile(std::uint32_t model, bool transparency, const Texts& texts) {
  // Each model's filters sit a little apart, so the profiles differ.
  const double shift = double(model & 0x3F) * 0.0004;
  // The shift comes from the low six bits of the model and runs from 0 to 0.0252. Model 0x35 gives
  // 53 * 0.0004 = 0.0212, moving red x from 0.670 to 0.6488; model 0 keeps the unshifted
  // primaries.
  const Primaries p = {kD50, {0.670 - shift, 0.318, 1.0}, {0.255, 0.690 - shift, 1.0}, {0.142, 0.058 + shift, 1.0}};
  // The transparency gamma has to stay equal to filmdata::kPositiveGamma, because the film curves
  // encode their positives for the negative-film profile made through this branch.
  OwnedProfile h = NewMatrixShaper(p, transparency ? 2.0 : 1.8, cmsSigInputClass);
  if (!h) return {};
  // The header carries the whole model number, not just the low byte shown in the names.
  cmsSetHeaderModel(h.get(), model);
  cmsSetHeaderAttributes(h.get(), transparency ? cmsTransparency : cmsReflective);
  return Finish(h.get(), texts);
}

const std::vector<NamedProfile>& InstalledProfiles() {
  // Built on the first call and kept for the life of the process, so the returned reference stays
  // valid. A profile that failed to build remains in the list with empty bytes.
  static const std::vector<NamedProfile> profiles = [] {
    std::vector<NamedProfile> all = {
        {"PSLABPCS.PF", LabProfile()},
        {"SRGB.PF", SRGBProfile()},
        {"Display.PF", DisplayProfile()},
        {"OutputRGB.PF", RGBOutputProfile()},
        {"OutputCMYK.PF", CMYKOutputProfile()},
        {"VGGenRK.PF", ScannerProfile(0, false)},
        {"VGGenTK.PF", ScannerProfile(0, true)},
        {"VGNEGRK.PF", ScannerProfile(0, true, Named("Scanner negative film", "Negative film"))},
    };
    for (std::uint32_t model : kScannerModels) {
      all.push_back({"VG" + Hex2(model) + "RK.PF", ScannerProfile(model, false)});
      all.push_back({"VG" + Hex2(model) + "TK.PF", ScannerProfile(model, true)});
    }
    return all;
  }();
  return profiles;
}

bool WriteProfileFile(const std::string& path, const Bytes& bytes) {
  if (bytes.empty()) return false;
  // The process ID keeps two processes writing the same profile from sharing a temporary, and the
  // same folder lets the rename replace the target in one step.
  const std::string temp = path + ".tmp" + std::to_string(getpid());
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The close comes first in the condition, so the file is closed on every path and an error that
  // shows only on flushing still counts. The rename runs only after a complete write; otherwise
  // the temporary is removed and an existing profile stays as it was.
  if (std::fclose(f) != 0 || !written || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace profilegen
