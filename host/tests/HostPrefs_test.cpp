// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences record on disk (defaults, damaged and unreadable files, clamped
// lengths) and the host-application log.
#include "HostFixture.h"

#include <quasset/Failures.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>

namespace hosttest {
namespace {

void WriteBytes(const std::string& path, const std::vector<UInt8>& bytes) {
  jobstest::MakeFolder(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<UInt8> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<UInt8>(std::istreambuf_iterator<char>(in), {});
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
// used, the file is kept aside as NAME.damaged, or beside the ones kept
// before under the first free name after it, and the next save writes a
// whole record.
TEST_F(HostTest, ADamagedFileIsKeptAsideAndTheDefaultsUsed) {
  std::vector<UInt8> whole(968, 0);
  be::Put32(whole.data(), 968);
  std::vector<UInt8> unsized = whole;
  be::Put32(unsized.data(), 100);
  std::vector<UInt8> longer = whole;
  longer.push_back(0);
  const std::vector<UInt8> cases[] = {std::vector<UInt8>(100, 0), {}, longer, unsized};
  const std::string kept[] = {".damaged", ".damaged 2", ".damaged 3", ".damaged 4"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    WriteBytes(PrefPath(root_), cases[i]);
    QSSETHeader r{};
    ASSERT_EQ(0, GetQuassetPreference(&r));
    EXPECT_EQ(1, r.s16(qsset::kExtensionFlag)) << cases[i].size();
    EXPECT_EQ("Scan", Name(r.fsspec(qsset::kSaveSpec)));
    EXPECT_FALSE(std::filesystem::exists(PrefPath(root_)));
    ASSERT_EQ(noErr, SaveQuassetPreference(&r));
    EXPECT_EQ(968u, std::filesystem::file_size(PrefPath(root_)));
  }
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(cases[i], ReadBytes(PrefPath(root_) + kept[i])) << kept[i];
}

// A save that fails as the file is written (a file size limit standing for
// a full disk) leaves no file where there was none: an empty one would read
// as damaged, and be kept aside over the next run's.
TEST_F(HostTest, ASaveThatFailsLeavesNoFileBehind) {
  QSSETHeader r{};
  GetQuassetPreference(&r);
  rlimit was{};
  ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &was));
  const auto signal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = was;
  small.rlim_cur = 100;
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
  const OSErr err = SaveQuassetPreference(&r);
  setrlimit(RLIMIT_FSIZE, &was);
  std::signal(SIGXFSZ, signal);
  EXPECT_NE(noErr, err);
  EXPECT_FALSE(std::filesystem::exists(PrefPath(root_)));
  ASSERT_EQ(noErr, SaveQuassetPreference(&r));
  FInfo info{};
  FSSpec spec = SpecOf(PrefPath(root_));
  ASSERT_EQ(noErr, FSpGetFInfo(&spec, &info));
  EXPECT_EQ(FourCC("pref"), info.fdType);
  EXPECT_EQ(FourCC("zrQ5"), info.fdCreator);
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

// The bytes of the file of given names for one name.
std::vector<UInt8> GivenNameBytes(const std::string& field, const std::string& name) {
  std::vector<UInt8> bytes{UInt8(field.size())};
  bytes.insert(bytes.end(), field.begin(), field.end());
  bytes.push_back(UInt8(name.size()));
  bytes.insert(bytes.end(), name.begin(), name.end());
  return bytes;
}

const std::string kJapanese = "\xE3\x82\xB9\xE3\x82\xAD\xE3\x83\xA3\xE3\x83\xB3";
const std::string kCyrillic = "\xD1\x81\xD0\xBA\xD0\xB0\xD0\xBD";

// A base name the record's 63-byte field holds only shortened is kept in a
// file beside the preferences, and known again with the record, which is
// stored byte for byte as before; a file of names that is not whole is not
// read; once the record holds its name whole, the file goes.
TEST_F(HostTest, AGivenNameTheFieldHoldsShortenedIsKeptBesideTheRecord) {
  const std::string names = PrefPath(root_) + ".name";
  QSSETHeader r{};
  GetQuassetPreference(&r);
  const FSSpec spec = SpecOf(Out(kJapanese));
  QSSETSetSaveSpec(&r, spec, kJapanese);
  const std::string field = Name(spec);
  EXPECT_NE(std::string::npos, field.find('#')) << field;
  ASSERT_EQ(noErr, SaveQuassetPreference(&r));
  EXPECT_EQ(GivenNameBytes(field, kJapanese), ReadBytes(names));
  QSSETHeader back{};
  GetQuassetPreference(&back);
  EXPECT_EQ(0, std::memcmp(r.bytes, back.bytes, 968));
  EXPECT_EQ(kJapanese, QSSETSaveName(back));

  // A damaged file is kept aside, never over one kept before; the name it
  // held is known as lost.
  std::vector<UInt8> cut = GivenNameBytes(field, kJapanese), slash = cut;
  cut.pop_back();
  slash.back() = '/';
  for (const auto& bytes : {cut, slash}) {
    WriteBytes(names, bytes);
    GetQuassetPreference(&back);
    EXPECT_EQ(field, QSSETSaveName(back)) << bytes.size();
    LostSaveName lost;
    EXPECT_TRUE(QSSETSaveNameLost(back, &lost));
    EXPECT_EQ(paramErr, lost.error);
  }
  EXPECT_EQ(cut, ReadBytes(names + ".damaged"));
  EXPECT_EQ(slash, ReadBytes(names + ".damaged 2"));

  QSSETSetSaveSpec(&back, SpecOf(Out("Photo")), "Photo");
  ASSERT_EQ(noErr, SaveQuassetPreference(&back));
  EXPECT_FALSE(std::filesystem::exists(names));
  GetQuassetPreference(&back);
  EXPECT_EQ("Photo", QSSETSaveName(back));
}

// A file of names that cannot give back the name the record holds only
// shortened (another name's, a folder or a FIFO in its place, one that may
// not be read) is said, with what the run does, and left as it is, the
// next save too: the name is known as lost, never made up from the
// shortened field, and the file is never removed.
TEST_F(HostTest, AFileOfNamesThatCannotGiveTheNameBackIsLeftAsItIs) {
  const std::string names = PrefPath(root_) + ".name";
  const std::vector<UInt8> another = GivenNameBytes("????#0123ABCD", kCyrillic);
  const struct {
    const char* name;
    std::function<void()> make;
    OSErr error;
    const char* why;  // null: said by the toolbox, not by the host
  } cases[] = {
      {"another name's file", [&] { WriteBytes(names, another); }, paramErr, "it keeps no name for the preferences' own"},
      {"a folder", [&] { std::filesystem::create_directory(names); }, notAFileErr, "Is a directory"},
      {"a FIFO", [&] { ASSERT_EQ(0, mkfifo(names.c_str(), 0600)); }, notAFileErr, nullptr},
      {"a file that may not be read",
       [&] {
         WriteBytes(names, another);
         chmod(names.c_str(), 0);
       },
       accessRefusedErr, "Permission denied"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.error == accessRefusedErr && geteuid() == 0) {
      std::printf("root: \"%s\" is not tried (root reads any file)\n", c.name);
      continue;
    }
    QSSETHeader r{};
    GetQuassetPreference(&r);
    const FSSpec spec = SpecOf(Out(kJapanese));
    QSSETSetSaveSpec(&r, spec, kJapanese);
    ASSERT_EQ(noErr, SaveQuassetPreference(&r));
    std::filesystem::remove(names);
    c.make();
    struct stat made {};
    ASSERT_EQ(0, lstat(names.c_str(), &made));
    testing::internal::CaptureStderr();
    QSSETHeader back{};
    GetQuassetPreference(&back);
    const std::string said = testing::internal::GetCapturedStderr();
    LostSaveName lost;
    ASSERT_TRUE(QSSETSaveNameLost(back, &lost));
    EXPECT_EQ(names, lost.names);
    EXPECT_EQ(c.error, lost.error);
    EXPECT_EQ(Name(spec), QSSETSaveName(back));
    if (c.why)
      EXPECT_EQ("Quasset: " + QuassetMessage(35, {names, c.why}) + "\n", said);
    else
      EXPECT_EQ(std::string::npos, said.find("Quasset:")) << said;
    // A name given whole is stored; the file stays as it was.
    QSSETSetSaveSpec(&back, SpecOf(Out("Photo")), "Photo");
    ASSERT_EQ(noErr, SaveQuassetPreference(&back));
    struct stat now {};
    ASSERT_EQ(0, lstat(names.c_str(), &now));
    EXPECT_EQ(made.st_ino, now.st_ino);
    EXPECT_EQ(made.st_mode, now.st_mode);
    chmod(names.c_str(), 0600);
    if (c.error == paramErr) EXPECT_EQ(another, ReadBytes(names));
    std::filesystem::remove_all(names);
  }
}

// A save that fails is said, once a run, and returned; the record left in
// the file still finds its name: the names are written before it, the name
// of the record stored before kept with the new one.
TEST_F(HostTest, AFailedSaveIsSaidOnceAndTheStoredRecordKeepsItsName) {
  QSSETHeader r{};
  GetQuassetPreference(&r);
  QSSETSetSaveSpec(&r, SpecOf(Out(kJapanese)), kJapanese);
  ASSERT_EQ(noErr, SaveQuassetPreference(&r));
  GetQuassetPreference(&r);
  const std::vector<UInt8> stored = ReadBytes(PrefPath(root_));
  // The file cannot be replaced: a folder took its place.
  std::filesystem::remove(PrefPath(root_));
  std::filesystem::create_directory(PrefPath(root_));
  QSSETSetSaveSpec(&r, SpecOf(Out(kCyrillic)), kCyrillic);
  testing::internal::CaptureStderr();
  ClearQuassetFailure();
  EXPECT_NE("", StoreQuassetSettings(&r, true));
  EXPECT_EQ("", StoreQuassetSettings(&r, true));
  const std::string said = testing::internal::GetCapturedStderr();
  const std::string line = "Quasset: " + QuassetMessage(31, {PrefPath(root_)}) + ": ";
  EXPECT_EQ(line, said.substr(0, line.size())) << said;
  EXPECT_EQ(1, std::count(said.begin(), said.end(), '\n')) << said;
  std::filesystem::remove(PrefPath(root_));
  WriteBytes(PrefPath(root_), stored);
  QSSETHeader back{};
  GetQuassetPreference(&back);
  EXPECT_EQ(kJapanese, QSSETSaveName(back));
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
