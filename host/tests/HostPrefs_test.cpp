// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences record on disk (defaults, damaged and unreadable files, clamped
// lengths) and the host-application log.
#include "HostFixture.h"

#include <fstream>

namespace hosttest {
namespace {

std::string PrefPath(const testsupport::TempRoot& root) {
  return jobstest::PreferencesFolder(root) + "/" + QuassetString(24000, 1);
}

void WriteBytes(const std::string& path, const std::vector<UInt8>& bytes) {
  jobstest::MakeFolder(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::string Name(const FSSpec& s) { return std::string(reinterpret_cast<const char*>(s.name + 1), s.name[0]); }

TEST_F(HostTest, MissingFileGivesTheDefaultsAndSavingWritesAllBytes) {
  QSSETHeader r{};
  ASSERT_EQ(0, GetQuassetPreference(&r));
  EXPECT_EQ(FourCC("TIFF"), r.u32(qsset::kExportType));
  EXPECT_EQ(1, r.s16(qsset::kExtensionFlag));
  EXPECT_EQ("Scan", Name(r.fsspec(qsset::kSaveSpec)));
  r.setS16(qsset::kNextNumber, 42);
  ASSERT_EQ(noErr, SaveQuassetPreference(&r));
  EXPECT_EQ(968u, std::filesystem::file_size(PrefPath(root_)));
  QSSETHeader back{};
  GetQuassetPreference(&back);
  EXPECT_EQ(0, std::memcmp(r.bytes, back.bytes, 968));
}

// A file that is not one whole record of this program (short, empty, one
// byte too many, not giving its own size) is bad input: the defaults are
// used, the file is kept aside as NAME.damaged and the next save writes a
// whole record.
TEST_F(HostTest, ADamagedFileIsKeptAsideAndTheDefaultsUsed) {
  std::vector<UInt8> whole(968, 0);
  be::Put32(whole.data(), 968);
  std::vector<UInt8> unsized = whole;
  be::Put32(unsized.data(), 100);
  std::vector<UInt8> longer = whole;
  longer.push_back(0);
  const std::vector<UInt8> cases[] = {std::vector<UInt8>(100, 0), {}, longer, unsized};
  for (const auto& bytes : cases) {
    std::filesystem::remove(PrefPath(root_) + ".damaged");
    WriteBytes(PrefPath(root_), bytes);
    QSSETHeader r{};
    ASSERT_EQ(0, GetQuassetPreference(&r));
    EXPECT_EQ(1, r.s16(qsset::kExtensionFlag)) << bytes.size();
    EXPECT_EQ("Scan", Name(r.fsspec(qsset::kSaveSpec)));
    EXPECT_FALSE(std::filesystem::exists(PrefPath(root_)));
    EXPECT_EQ(bytes.size(), std::filesystem::file_size(PrefPath(root_) + ".damaged"));
    ASSERT_EQ(noErr, SaveQuassetPreference(&r));
    EXPECT_EQ(968u, std::filesystem::file_size(PrefPath(root_)));
  }
}

// A preferences file that cannot be read (here a folder in its place) is
// never written over: the run uses the defaults and saves nothing.
TEST_F(HostTest, AnUnreadableFileIsNeverWrittenOver) {
  std::filesystem::create_directories(PrefPath(root_));
  QSSETHeader r{};
  ASSERT_EQ(0, GetQuassetPreference(&r));
  EXPECT_EQ(FourCC("TIFF"), r.u32(qsset::kExportType));
  EXPECT_EQ(noErr, SaveQuassetPreference(&r));
  EXPECT_TRUE(std::filesystem::is_directory(PrefPath(root_)));
  EXPECT_FALSE(std::filesystem::exists(PrefPath(root_) + ".damaged"));
  std::filesystem::remove(PrefPath(root_));
  // The next run that reads no file saves again.
  GetQuassetPreference(&r);
  ASSERT_EQ(noErr, SaveQuassetPreference(&r));
  EXPECT_EQ(968u, std::filesystem::file_size(PrefPath(root_)));
}

// Lengths read from the file never reach past their fields.
TEST_F(HostTest, LengthsFromTheFileAreClamped) {
  std::vector<UInt8> bytes(968, 'x');
  be::Put32(bytes.data(), 968);
  bytes[qsset::kExtension] = 200;
  bytes[qsset::kSaveSpec + 6] = 250;
  WriteBytes(PrefPath(root_), bytes);
  QSSETHeader r{};
  GetQuassetPreference(&r);
  EXPECT_EQ(31u, QSSETExtension(r).size());
  EXPECT_EQ(0, r.fsspec(qsset::kSaveSpec).name[0]);
  CheckQuassetHeaders(&r);
  EXPECT_EQ("Untitled", Name(r.fsspec(qsset::kSaveSpec)));
}

// The loader's log in the user's own folder names the application for one
// run only when it is one of the user's own applications; the saved record
// keeps the user's values.
TEST_F(HostTest, TheLogIsTakenOverOnlyForAListedApplication) {
  const std::string probe = TBInstalledPath(kTBInstallPrograms, "launch_probe");
  root_.WriteFile("a.desktop", "[Desktop Entry]\nType=Application\nExec=" + probe + " %F\n");
  root_.WriteFile("b.desktop", "[Desktop Entry]\nType=Application\nExec=" + probe + " %F\n");
  FSSpec a{}, b{};
  ASSERT_EQ(noErr, PathToFSSpec(root_.Join("a.desktop").c_str(), &a));
  ASSERT_EQ(noErr, PathToFSSpec(root_.Join("b.desktop").c_str(), &b));
  QSSETHeader prefs{};
  GetQSSETDefaultHeader(&prefs);
  prefs.setFSSpec(qsset::AppEntry(0), a);
  prefs.setFSSpec(qsset::AppEntry(1), b);
  ASSERT_EQ(noErr, SaveQuassetPreference(&prefs));
  const std::string log = root_.Join("Library/Application Support/Glimmerset Pro 7/Korvessa Host App Log");
  // A log in the machine's folder (the install's) is neither read nor
  // removed.
  const std::string machineLog = root_.Join("Local/Library/Application Support/Glimmerset Pro 7/Korvessa Host App Log");
  std::vector<UInt8> machineBytes(70);
  TBStoreFSSpec(b, machineBytes.data());
  WriteBytes(machineLog, machineBytes);
  QSSETHeader none{};
  GetQuassetPreference(&none);
  EXPECT_EQ(0, none.s16(qsset::kSendToApp));
  EXPECT_TRUE(std::filesystem::exists(machineLog));
  auto writeLog = [&](const FSSpec& app) {
    std::vector<UInt8> bytes(70);
    TBStoreFSSpec(app, bytes.data());
    WriteBytes(log, bytes);
  };
  writeLog(b);
  QSSETHeader r{};
  GetQuassetPreference(&r);
  EXPECT_EQ(1, r.s16(qsset::kSendToApp));
  EXPECT_EQ("b.desktop", Name(r.fsspec(qsset::kTargetApp)));
  EXPECT_EQ("b.desktop", Name(r.fsspec(qsset::AppEntry(0))));
  EXPECT_FALSE(std::filesystem::exists(log));
  EXPECT_EQ(noErr, GetHostAppLog(nullptr));
  RemoveHostAppLog(&r);
  EXPECT_EQ(0, r.s16(qsset::kSendToApp));
  EXPECT_EQ("a.desktop", Name(r.fsspec(qsset::AppEntry(0))));
  EXPECT_EQ(0, r.fsspec(qsset::kTargetApp).name[0]);

  // An application the user never listed is ignored and its log removed.
  root_.WriteFile("c.desktop", "[Desktop Entry]\nType=Application\nExec=" + probe + "\n");
  FSSpec c{};
  ASSERT_EQ(noErr, PathToFSSpec(root_.Join("c.desktop").c_str(), &c));
  writeLog(c);
  QSSETHeader again{};
  GetQuassetPreference(&again);
  EXPECT_EQ(0, again.s16(qsset::kSendToApp));
  EXPECT_EQ("a.desktop", Name(again.fsspec(qsset::AppEntry(0))));
  EXPECT_FALSE(std::filesystem::exists(log));
}

TEST_F(HostTest, SmallChecks) {
  root_.WriteFile("scans/Photo.tif", "x");
  FSSpec lower{}, upper{};
  ASSERT_EQ(noErr, PathToFSSpec(Out("Photo.tif").c_str(), &lower));
  upper = lower;
  upper.name[1] = 'p';
  EXPECT_EQ(1, IsSameFSSpec(&lower, &lower));
  EXPECT_EQ(-1, IsSameFSSpec(&lower, &upper));  // "photo.tif" does not exist on this disk
  const char list[] = {0, 1, 0, 2};
  EXPECT_EQ(1, IsInPtrList(list, 2, 2, 2));
  EXPECT_EQ(0, IsInPtrList(list, 2, 3, 2));
  EXPECT_EQ(-1, IsInPtrList(list, 1, 2, 3));
  EXPECT_EQ(0, IsApplication(&lower));
}

}  // namespace
}  // namespace hosttest
