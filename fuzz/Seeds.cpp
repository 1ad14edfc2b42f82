// fuzzseeds: writes the seed corpus of every fuzz target into
// <out>/<Target>/, from files the build has made (resource files, profiles,
// film data, resource sources) and small inputs written here through the
// toolbox's own writers. Seeds stay small so that replaying them is cheap.
//
// usage: fuzzseeds <out> <stage folder> <source folder>

#include <pixelmill/DensityCorrection.h>
#include <servicore/SettingsDefaults.h>
#include <testsupport/DensityTable.h>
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

  // A catalogue naming one folder below the home.
  const std::string folder = fuzz::Scratch() + "/home/a";
  Write("DirectoryCatalog", "one-entry",
        "DIRc" + Be(1, 2) + Be(0, 2) + Be(17, 4) + Be(1, 4) + Be(16, 4) + Be(UInt32(folder.size()), 2) + folder);

  const std::string alias = AliasBytes(fuzz::Scratch() + "/document");
  Write("AliasRecord", "alias", alias);
  Write("AppleEventData", "alias", std::string(1, '\0') + alias);
  Write("AppleEventData", "long", std::string(1, '\6') + Be(42, 4));

  Write("Png", "small.png", PngBytes(fuzz::Scratch() + "/small.png"));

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

  Write("DiskNames", "foreign", "\xE6\x97\xA5\xE6\x9C\xAC.txt");
  return 0;
}
