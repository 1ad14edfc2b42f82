// SPDX-License-Identifier: GPL-3.0-or-later
// fuzzseeds: writes the seed corpus of every fuzz target into
// <out>/<Target>/, from files the build has made (resource files, profiles,
// film data, resource sources) and small inputs written here through the
// toolbox's own writers. Seeds stay small so that replaying them is cheap.
//
// usage: fuzzseeds <out> <stage folder> <source folder>

#include <pixelmill/DensityCorrection.h>
#include <servicore/SettingsDefaults.h>
#include <testsupport/DensityTable.h>
#include <testsupport/IconFiles.h>
#include <testsupport/ResourceFiles.h>
#include <toolbox/Aliases.h>
#include <toolbox/Endian.h>
#include <toolbox/Files.h>
#include <toolbox/Memory.h>
#include <toolbox/QDOffscreen.h>
#include <toolbox/QuickDraw.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "FuzzSupport.h"

namespace fs = std::filesystem;

namespace {

fs::path gOut;

void Write(const std::string& target, const std::string& name, const std::string& bytes) {
  fs::create_directories(gOut / target);
  std::ofstream(gOut / target / name, std::ios::binary) << bytes;
}

void Copy(const std::string& target, const fs::path& from) {
  fs::create_directories(gOut / target);
  fs::copy_file(from, gOut / target / from.filename(), fs::copy_options::overwrite_existing);
}

// The `count` smallest regular files of a folder whose names end in suffix.
std::vector<fs::path> Smallest(const fs::path& dir, const std::string& suffix, std::size_t count) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && name.size() >= suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      files.push_back(e.path());
  }
  std::sort(files.begin(), files.end(),
            [](const fs::path& a, const fs::path& b) { return fs::file_size(a) < fs::file_size(b) || (fs::file_size(a) == fs::file_size(b) && a < b); });
  if (files.size() > count) files.resize(count);
  return files;
}

std::string Be(UInt32 v, int bytes) {
  std::string s;
  for (int i = bytes - 1; i >= 0; --i) s += char(v >> (8 * i));
  return s;
}

std::string AliasBytes(const std::string& path) {
  std::ofstream(path) << "x";
  FSSpec spec;
  AliasHandle alias = nullptr;
  if (PathToFSSpec(path.c_str(), &spec) != noErr || NewAlias(nullptr, &spec, &alias) != noErr) return {};
  std::string bytes(reinterpret_cast<const char*>(*alias), std::size_t(GetHandleSize(reinterpret_cast<Handle>(alias))));
  DisposeHandle(reinterpret_cast<Handle>(alias));
  return bytes;
}

// A picture recorded from an indexed pixel map of wide rows (packed, with
// its colour table) and a painted rectangle.
std::string PictureBytes() {
  GWorldPtr source = nullptr, recorder = nullptr;
  const Rect r{0, 0, 4, 300};
  NewGWorld(&source, 8, &r, nullptr, nullptr, 0);
  NewGWorld(&recorder, 32, &r, nullptr, nullptr, 0);
  CGrafPtr port = nullptr;
  GDHandle device = nullptr;
  GetGWorld(&port, &device);
  SetGWorld(recorder, nullptr);
  const OpenCPicParams header{r, 72 << 16, 72 << 16, -2, 0, 0};
  PicHandle picture = OpenCPicture(&header);
  CopyBits(GetPortBitMapForCopyBits(source), GetPortBitMapForCopyBits(recorder), &r, &r, srcCopy, nullptr);
  const Rect bar{1, 10, 3, 200};
  PaintRect(&bar);
  ClosePicture();
  SetGWorld(port, device);
  std::string bytes(*reinterpret_cast<Handle>(picture), std::size_t(GetHandleSize(reinterpret_cast<Handle>(picture))));
  KillPicture(picture);
  DisposeGWorld(source);
  DisposeGWorld(recorder);
  return bytes;
}

std::string PngBytes(const std::string& path) {
  const Rect bounds{0, 0, 3, 5};
  GWorldPtr world = nullptr;
  if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) != noErr) return {};
  const OSErr err = TBSavePixMapPNG(GetGWorldPixMap(world), path.c_str());
  DisposeGWorld(world);
  if (err != noErr) return {};
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: fuzzseeds <out> <stage folder> <source folder>\n");
    return 2;
  }
  gOut = argv[1];
  const fs::path stage = argv[2], source = argv[3];
  fs::remove_all(gOut);

  Copy("ResourceFile", stage / "share/scanner-suite/Utilkit.rsrc");
  Copy("Rescomp", source / "resources/Utilkit.r");
  Copy("Rescomp", source / "tools/rescomp/tests/Fixture.r");
  for (const fs::path& p : Smallest(stage / "share/scanner-suite/System/ColorSync/Profiles", "", 3))
    Copy("IccProfile", p);
  for (const fs::path& p : Smallest(stage / "share/negative-film", "N7", 2)) Copy("FilmTable", p);
  for (const fs::path& p : Smallest(stage / "share/negative-film", ".CP", 2)) Copy("ColorProcess", p);

  Write("PropertyList", "dict.plist",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>a</key><array><integer>-7"
        "</integer><real>2.5</real><true/><date>2007-03-15T12:34:56Z</date><data>c2Nhbg==</data></array>"
        "<key>b</key><string>\xC3\xA9t\xC3\xA9</string></dict></plist>\n");
  Write("PropertyList", "string.plist", "<plist><string>x</string></plist>");
  Write("InfoPlist", "Info.plist",
        "<plist version=\"1.0\"><dict><key>CFBundleIdentifier</key><string>com.example.seed</string>"
        "<key>CFBundleExecutable</key><string>Seed</string><key>CFBundleVersion</key><string>1.0</string>"
        "</dict></plist>");

  testsupport::DensityTable table;
  table.depth = 16;
  table.order = 1;
  table.SetLinear(0, 1);
  for (UInt16 raw : {60000, 30000, 1000}) {
    testsupport::DensityPoint p;
    for (int c = 0; c < 3; ++c) p.raw[c] = p.corrected[c] = raw;
    table.points.push_back(p);
  }
  Write("DensityTable", "three-points.dct", testsupport::DensityTableBytes(table));

  // Module table of one entry, GS data, a LUT sequence of two values.
  Write("ByteOrder", "module-table", Be(1, 4) + std::string(32, '\x11'));
  Write("ByteOrder", "lut-sequence", Be(2, 4) + Be(0x01020304, 4) + Be(0x05060708, 4));

  // A catalogue naming one folder below the home, by its path below the
  // home (base 2), in the former forms with a next ID and by its absolute
  // path.
  Write("DirectoryCatalog", "one-entry", "DIRc" + Be(3, 2) + Be(0, 2) + Be(1, 4) + Be(16, 4) + Be(2, 2) + Be(1, 2) + "a");
  Write("DirectoryCatalog", "sequential-entry",
        "DIRc" + Be(2, 2) + Be(0, 2) + Be(17, 4) + Be(1, 4) + Be(16, 4) + Be(2, 2) + Be(1, 2) + "a");
  const std::string folder = fuzz::Scratch() + "/home/a";
  Write("DirectoryCatalog", "absolute-entry",
        "DIRc" + Be(1, 2) + Be(0, 2) + Be(17, 4) + Be(1, 4) + Be(16, 4) + Be(UInt32(folder.size()), 2) + folder);

  const std::string alias = AliasBytes(fuzz::Scratch() + "/document");
  Write("AliasRecord", "alias", alias);
  Write("AppleEventData", "alias", std::string(1, '\0') + alias);
  Write("AppleEventData", "long", std::string(1, '\6') + Be(42, 4));

  Write("Png", "small.png", PngBytes(fuzz::Scratch() + "/small.png"));
  Write("IconFamily", "packed-with-mask",
        testsupport::IconFamilyBytes({{FourCC("is32"), testsupport::PackedIconElement(16, 0x336699)},
                                      {FourCC("s8mk"), testsupport::IconMaskElement(16, 10)}}));
  Write("IconFamily", "plain-and-png",
        testsupport::IconFamilyBytes({{FourCC("il32"), std::string(32 * 32 * 4, '\x7F')},
                                      {FourCC("ic07"), PngBytes(fuzz::Scratch() + "/icon.png")}}));
  Write("Picture", "recorded", PictureBytes());
  Write("Picture", "shapes",
        Be(0, 2) + Be(0, 4) + Be(0x00200020, 4) + Be(0x001102FF, 4) + Be(0x0C00FFFE, 4) + std::string(22, '\0') +
            Be(0x000B0008, 4) + Be(0x0008, 2) + Be(0x001AFFFF, 4) + Be(0, 4) + Be(0x0041, 2) + Be(0x00000000, 4) +
            Be(0x00200020, 4) + Be(0x0058, 2) + Be(0x00A10001, 4) + Be(2, 2) + "ab" + Be(0x00FF, 2));

  // Settings blocks as their defaults, alone and with the parameter block.
  UISB settings;
  SetDefaultUISB(&settings);
  UIPB parameters;
  GetDefaultUIPB(&parameters);
  const std::string uisb(reinterpret_cast<const char*>(settings.bytes), sizeof settings.bytes);
  Write("StoredSettings", "defaults", uisb);
  Write("StoredSettings", "defaults-with-parameters",
        uisb + std::string(reinterpret_cast<const char*>(parameters.bytes), sizeof parameters.bytes));

  // A job file: the table, the settings block and two external blocks of
  // 3 and 5 bytes; then a preference file of the defaults.
  UISB job = settings;
  job.setS32(UISB::sizeAt(1), 3);
  job.setS32(UISB::sizeAt(4), 5);
  std::string jobFile(3880, '\0');
  be::Put32(jobFile.data() + 264, 3508);
  be::Put32(jobFile.data() + 272, 8);
  jobFile.replace(336, 3508, std::string(reinterpret_cast<const char*>(job.bytes), sizeof job.bytes));
  Write("JobFile", "two-blocks.rsj", jobFile + "abcdefgh");
  Write("JobFile", "preferences", std::string(reinterpret_cast<const char*>(parameters.bytes), sizeof parameters.bytes));

  Write("DiskNames", "plain", "picture.tif");
  Write("DiskNames", "long", std::string(70, 'n') + ".tiff");
  // A scanner list of no entry and one of two entries, one naming no engine.
  Write("ScannerListFile", "empty", Be(0, 2));
  std::string entry(120, '\0');
  entry.replace(72, 2, Be(0xB4, 2));
  entry.replace(88, 7, "Scanner");
  Write("ScannerListFile", "two-entries", Be(2, 2) + entry + entry);
  Write("ScannerListFile", "count-beyond-file", Be(40, 2) + entry);

  // Device answers: every transfer answered whole with zeros or with the
  // engine's model code, and answers cut short.
  Write("EngineDevice", "zeros", std::string(2048, '\0'));
  std::string model;
  for (int i = 0; i < 64; ++i) model += '\0' + std::string(40, '\xB4');
  Write("EngineDevice", "model-bytes", model);
  Write("EngineDevice", "short-answers", std::string(512, '\x42'));
  // INQUIRY naming the engine's model at firmware 9.99, a good status,
  // then zeros for every later answer.
  std::string inquiry(37, '\0');
  inquiry[32] = inquiry[34] = inquiry[35] = '9';
  inquiry[36] = '\xB4';
  Write("EngineDevice", "accepted", '\0' + inquiry + std::string(2, '\0') + std::string(4096, '\0'));

  // Value tables: a two-segment resolution table, a one-value table and a
  // zero step, the other tables absent, then values to convert.
  const std::string twoSegments = Be(2, 2) + Be(50, 2) + Be(300, 2) + Be(6, 2) + Be(0, 2) + Be(400, 2) +
                                   Be(1200, 2) + Be(5, 2) + Be(0, 2);
  const std::string values = Be(0, 4) + Be(75, 4) + Be(1000, 4) + Be(0xFFFFFFF0, 4) + Be(0x7FFFFFFF, 4);
  Write("ValueTables", "two-segments",
        std::string(1, char(twoSegments.size())) + twoSegments + std::string(5, '\0') + values);
  const std::string oneValue = Be(2, 2) + Be(300, 2) + Be(300, 2) + Be(1, 2) + Be(0, 2) + std::string(8, '\0');
  Write("ValueTables", "one-value",
        std::string(1, '\0') + std::string(1, char(oneValue.size())) + oneValue + std::string(4, '\0') + values);
  const std::string zeroStep = Be(2, 2) + Be(0, 2) + Be(5, 2) + Be(10, 2) + Be(0, 2) + std::string(8, '\0');
  Write("ValueTables", "zero-step", std::string(1, char(zeroStep.size())) + zeroStep + std::string(5, '\0') + values);

  // Connection manager: an N602 answering zeros, an SQ scanner, short answers.
  Write("ConnectionDevice", "n602-zeros", std::string(1, '\1') + std::string(1024, '\0'));
  Write("ConnectionDevice", "sq-zeros", std::string(1, '\2') + std::string(1024, '\0'));
  Write("ConnectionDevice", "short-answers", std::string(1, '\0') + std::string(512, '\x44'));
  Write("ConnectionDevice", "busy-then-check", std::string(1, '\0') + std::string(40, '\0') + std::string("\0\x08\0\x08\0\x02", 6) +
                                                     std::string(118, '\x05'));

  // Filters: RGB 8, 30 x 20, the unsharp mask's 12-byte record, one area.
  const std::string sharpen = Be(180, 4) + Be(15, 4) + Be(0, 4);
  const std::string area = Be(0, 4) + Be(2, 4) + Be(30, 4) + Be(12, 4) + '\2' + Be(2000, 4);
  Write("ImageFilters", "unsharp", std::string("\1\x1D\x13", 3) + Be(12, 2) + sharpen + area);
  Write("ImageFilters", "host-block", std::string("\0\x09\x2F", 3) + Be(80, 2) + sharpen + std::string(68, '\0'));
  Write("ImageFilters", "short-record", std::string("\3\x05\x05", 3) + Be(5, 2) + std::string("\0\0\0\x40\0", 5) + area);

  // Dust removal: 4 x 3 pixels at 8 bits through each mode with whole files.
  for (int mode = 0; mode < 3; ++mode) {
    const std::string pass(36, char(0x80 + mode)), map = mode == 2 ? std::string(12, '\1') : pass;
    Write("DustRemovalFiles", "mode" + std::to_string(mode),
          std::string{'\3', '\4', '\0', char(mode)} + Be(UInt32(pass.size()), 2) + pass + map);
  }

  // Host preferences: the defaults' shape and a record cut short.
  std::string prefs(968, '\0');
  be::Put32(prefs.data(), 968);
  be::Put32(prefs.data() + 12, FourCC("TIFF"));
  prefs[86 + 6] = 4;
  prefs.replace(86 + 7, 4, "Scan");
  prefs[862] = 4;
  prefs.replace(863, 4, ".tif");
  prefs[895] = 1;
  Write("HostPrefs", "defaults", prefs);
  Write("HostPrefs", "cut-short", prefs.substr(0, 300));

  // Desktop entries: an application with field codes and quoting, one with
  // document types, a link.
  Write("DesktopEntry", "application",
        "[Desktop Entry]\nType=Application\nName=Viewer\nExec=\"/bin/sh\" -c \"echo \\\\\"$1\\\\\"\" %f --x=%% %i\n");
  Write("DesktopEntry", "list", "[Desktop Entry]\nExec = sh\\s-c %F %U\nType = Application\n[Other]\nType=Link\n");
  Write("DesktopEntry", "types",
        "[Desktop Entry]\nType=Application\nExec=sh %F\nMimeType=image/tiff;;image/png;image/x-raw\n");
  Write("DesktopEntry", "link", "[Desktop Entry]\nType=Link\nURL=file:///\n");
  Write("DesktopEntry", "names",
        "[Desktop Entry]\nType=Application\nExec=sh\nName=A\nName[de]=B\nName[de_CH@x]=\\sC\nIcon=../../x\n");
  Write("DiskNames", "foreign", "\xE6\x97\xA5\xE6\x9C\xAC.txt");

  // Command lines (arguments apart at zero bytes) and reservation marks.
  Write("CommandLine", "options", std::string("--folder\0out\0--jobs=3\0--replace\0--brightness\0-100\0scan.tif", 58));
  Write("CommandLine", "refused", std::string("--jobs\0" "4294967299\0--\0-h", 23));
  Write("CommandLine", "missing-value", std::string("-h\0--folder", 11));
  Write("ReservedBy", "process", "4242");
  Write("ReservedBy", "leading-zeros", "0042");
  Write("ReservedBy", "beyond-the-range", "99999999999999999999");
  Write("ReservedBy", "trailing-text", "12abc");
  Write("ReservedBy", "where-it-runs", "4242 00000000-1111-2222-3333-444444444444 4026531836 - host name");

  // Instruction sets: a plain store, the colour-correction point and a curve
  // added, the frame, a filter with settings, and a block left unapplied.
  const auto instr = [](const char* code, const char* action, UInt32 size, UInt32 count, const std::string& data) {
    return std::string(code, 4) + std::string(action, 4) + Be(size, 2) + Be(count, 2) + data;
  };
  const auto block = [](UInt32 flags, UInt32 count, const std::string& instructions) {
    return std::string(32, '\0') + Be(flags, 2) + Be(count, 2) + instructions;
  };
  const std::string curve = Be(0, 4) + Be(30000, 2) + Be(20000, 2) + Be(65535, 2) + Be(65535, 2);
  Write("InstructionSet", "empty", "IPst" + Be(1, 4) + block(0x71, 0, ""));
  Write("InstructionSet", "fields",
        "IPst" + Be(1, 4) +
            block(0x71, 5,
                  instr("Brgt", "ISet", 2, 1, Be(150, 2)) + instr("RdAg", "IAdd", 4, 1, Be(10000, 2) + Be(90, 2)) +
                      instr("glhd", "IAdd", 4, 3, curve) + instr("Scfm", "ISet", 16, 1, std::string(16, '\1')) +
                      instr("gdmx", "ISet", 2, 1, Be(20000, 2))));
  Write("InstructionSet", "filter-and-two-blocks",
        "IPst" + Be(2, 4) + block(0x70, 1, instr("Cont", "IAdd", 2, 1, Be(40, 2))) +
            block(0x71, 1, instr("Extf", "ISet", 77, 1, Be(1, 4) + std::string(6, '\0') + "\7Sharpen" +
                                                         std::string(56, '\0') + "abc")));

  // Negative scan presets: two whole records, a record cut short, a count
  // beyond the records; favourites: two entries, and one of the wrong kinds.
  const auto preset = [](const std::string& name, UInt32 temperature, UInt64 exposure) {
    std::string r = name + std::string(32 - name.size(), '\0') + "Kestrel" + std::string(25, '\0') + "Alpha" +
                    std::string(27, '\0') + Be(400, 2) + Be(1, 2) + Be(UInt32(exposure >> 32), 4) +
                    Be(UInt32(exposure), 4) + Be(temperature, 2) + Be(1, 2) + Be(1, 2) + Be(0xFFF4, 2) + Be(300, 2) +
                    Be(0x8000, 2);
    return r;
  };
  const std::string warm = preset("Warm", 6500, 0x4004000000000000ull), cold = preset("Cold", 9000, 0x7FF8000000000000ull);
  Write("NegScanPresets", "two", Be(2, 2) + warm + cold);
  Write("NegScanPresets", "cut-short", Be(2, 2) + warm + cold.substr(0, 50));
  Write("NegScanPresets", "count-beyond", Be(40, 2) + warm);

  // Tag side files: tags 1 and 3 with bytes of an older save left behind,
  // a count beyond the records, duplicate and invalid numbers, a negative
  // count.
  const auto tag = [](int v, int h, UInt32 x, UInt32 y, int number) {
    return Be(UInt32(v), 2) + Be(UInt32(h), 2) + Be(x, 4) + Be(y, 4) + Be(UInt32(number), 2) + Be(0, 2);
  };
  Write("TagSideFile", "two-and-leftover", Be(2, 2) + tag(120, 300, 10, 0, 1) + tag(40, 60, 0, 25, 3) + tag(1, 2, 3, 4, 5));
  Write("TagSideFile", "count-beyond", Be(400, 2) + tag(120, 300, 10, 20, 2));
  Write("TagSideFile", "duplicates-and-zero", Be(4, 2) + tag(0, 0, 1, 1, 2) + tag(0, 0, 2, 2, 2) + tag(0, 0, 3, 3, 0) +
                                                     tag(0, 0, 4, 4, -7));
  Write("TagSideFile", "negative-count", Be(0xFFFF, 2) + tag(0, 0, 1, 1, 1));

  // Curve files: one own-format curve, four RGB curves, the image editor's
  // five 8-bit curves, and one whose point count runs past its end.
  auto curveRecord = [](std::initializer_list<int> words) {
    std::string out = Be(int(words.size() / 2), 2);
    for (int w : words) out += Be(w, 2);
    return out;
  };
  const std::string identity = curveRecord({0, 0, 65535, 65535});
  Write("CurveFile", "one", Be(1, 2) + Be(1, 2) + curveRecord({700, 100, 30000, 32768, 50000, 60000}));
  Write("CurveFile", "rgb", Be(1, 2) + Be(4, 2) + identity + curveRecord({0, 0, 40000, 20000, 65535, 65535}) +
                                Be(0, 2) + identity);
  std::string editor = Be(1, 2) + Be(5, 2) + curveRecord({0, 0, 100, 128, 255, 255});
  for (int i = 0; i < 4; ++i) editor += curveRecord({0, 0, 255, 255});
  Write("CurveFile", "editor", editor);
  Write("CurveFile", "cut-short", Be(1, 2) + Be(1, 2) + Be(30, 2) + Be(0, 4));
  Write("FavSettings", "two",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>Daylight</key><dict><key>FAVORITE_PROFILE_INDEX</key><integer>2</integer>"
        "<key>FAVORITE_CUSTOMCOLORTEMP</key><integer>5600</integer></dict>"
        "<key>Film 10</key><dict><key>FAVORITE_PROFILE_INDEX</key><integer>0</integer>"
        "<key>FAVORITE_CUSTOMCOLORTEMP</key><integer>5000</integer></dict></dict></plist>\n");
  Write("FavSettings", "wrong-kinds",
        "<plist version=\"1.0\"><dict><key>A</key><string>x</string><key>B</key><dict>"
        "<key>FAVORITE_PROFILE_INDEX</key><real>1e300</real><key>FAVORITE_CUSTOMCOLORTEMP</key><true/></dict></dict></plist>");
  // A settings file of the settings window: a brightness setting for colour
  // jobs, a tone-curve setting in two blocks, a stored resolution and a
  // scaling of the general menus.
  const std::string settingsFile = fuzz::Scratch() + "/settings-file";
  testsupport::WriteResourceFile(
      settingsFile,
      {{FourCC("smBC"), 16000, "Bright", "IPst" + Be(1, 4) + block(0xFD, 1, instr("Brgt", "ISet", 2, 1, Be(20, 2)))},
       {FourCC("smTC"), 16000, "Soft",
        "IPst" + Be(2, 4) + block(0x1F, 0, "") + block(0xF1, 1, instr("glhd", "ISet", 4, 3, curve))},
       {FourCC("imRS"), 16000, "600 dpi", Be(600, 4)},
       {FourCC("gmSC"), 16000, "Double",
        "IPst" + Be(1, 4) +
            block(0x1, 2, instr("Scfm", "ISet", 16, 1, Be(0, 4) + Be(0, 4) + Be(144000, 4) + Be(144000, 4)) +
                              instr("OWid", "ISet", 4, 1, Be(2880, 4)))}});
  std::ifstream in(settingsFile, std::ios::binary);
  Write("SettingsMenuFile", "four-settings", std::string(std::istreambuf_iterator<char>(in), {}));
  return 0;
}
