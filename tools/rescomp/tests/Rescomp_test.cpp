// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <testsupport/BuildTree.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Runs the rescomp program as a child process on small sources and checks its exit status, its
// printed text and the bytes it writes. Run starts the tool and keeps its output in out_ and err_,
// where the next Run replaces it, so a test must use or save that text first. Read opens a
// resource file through the Resource Manager and copies out one resource for comparison. The tests
// use either the fixture compiled at build time or sources they write into the temporary root.
extern char** environ;

namespace {

using testsupport::Hex;

// Binary mode keeps every byte as stored. A file that cannot be opened gives an empty string, the
// same as an empty file.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class RescompTest : public testsupport::TempRootTest {
 protected:
  // Runs rescomp with `args`; its output and errors land in out_ and err_.
  int Run(const std::vector<std::string>& args) {
    // The program's path is both the file to start and, by convention, the child's argument 0.
    std::vector<std::string> all = {testsupport::BuildPath(RESCOMP_PATH)};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of `all`, which must stay unchanged until the child is
    // spawned. The null pointer ends the list.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string outPath = root_.Join("stdout"), errPath = root_.Join("stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The redirections take effect in the child only. O_TRUNC drops the text of an earlier run, so
    // a second Run in a test sees just its own messages.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Without a child there is nothing to wait for, and out_ and err_ keep their former text.
    if (spawned != 0) return -1;
    int status = 0;
    // The wait comes before the reads, because the files are complete only once the child has
    // ended.
    waitpid(pid, &status, 0);
    out_ = ReadAll(outPath);
    err_ = ReadAll(errPath);
    // A child ended by a signal gives -1, which keeps a crash apart from the exit status 1 that
    // the tests expect for a refused source.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The data of each resource of a file, with its name and attributes.
  struct Found {
    std::string data, name;
    SInt16 attrs = 0;
  };
  // A missing file or resource is recorded as a test failure and gives empty fields, so the
  // calling test goes on. Get1Resource looks in the current resource file alone, which is the one
  // just opened.
  Found Read(const std::string& path, ResType type, SInt16 id) {
    Found f;
    const SInt16 ref = TBOpenResFilePath(path.c_str(), fsRdPerm);
    EXPECT_GT(ref, 0) << path;
    if (ref < 0) return f;
    if (Handle h = Get1Resource(type, id)) {
      // The length is passed because the data may hold zero bytes. The copy must come before
      // CloseResFile, which releases the resource's memory.
      f.data.assign(*h, std::size_t(GetHandleSize(h)));
      Str255 name;
      GetResInfo(h, nullptr, nullptr, name);
      // A Pascal string has its length in byte 0 and its text from byte 1: "Two" is stored as 3,
      // T, w, o.
      f.name.assign(reinterpret_cast<char*>(name + 1), name[0]);
      f.attrs = GetResAttrs(h);
    } else {
      ADD_FAILURE() << "no resource " << id;
    }
    CloseResFile(ref);
    return f;
  }

  std::string out_, err_;
};

TEST_F(RescompTest, FixtureCompiledAtBuildTimeHoldsEveryField) {
  const Found timing = Read(testsupport::BuildPath(RESCOMP_FIXTURE), FourCC("AqTm"), 128);
  EXPECT_EQ(Hex(timing.data), "00000000" "00000005" "00000000" "0000000A");
  EXPECT_EQ(timing.name, "Timing");

  const Found fields = Read(testsupport::BuildPath(RESCOMP_FIXTURE), FourCC("Fld "), -2);
  // The pieces join into one string, split by field for reading. pstring[7] takes 8 bytes, its
  // length and 7 of text, while cstring[4] takes 4 including its zero. The fill ends at offset 57,
  // so align 4 adds three zeros to reach 60.
  EXPECT_EQ(Hex(fields.data),
            "01FFFF"            // byte 1, 255, -1
            "FFFE1234"          // word -2, 0x1234
            "FFFFFFFF"          // long
            "61626364"          // ostype
            "0100"              // bool true, bool 0
            "044361668E"        // pstring "Café" in Mac Roman
            "0261620000000000"  // pstring[7]
            "68690D00"          // cstring "hi\n": the line break is a carriage return
            "78000000"          // cstring[4]
            "0011AABB"          // hex
            "0001000200030004"  // rect
            "FFFF0002"          // point
            "EEEEEE"            // fill
            "000000"            // align 4
            "5241570001");      // include
  EXPECT_EQ(fields.attrs, resPurgeable | resLocked);
  EXPECT_EQ(fields.name, "");

  // Three Pascal strings follow the count: "One", then four bytes with a quotation mark (22) among
  // them, then an empty one that is just its length 0.
  EXPECT_EQ(Hex(Read(testsupport::BuildPath(RESCOMP_FIXTURE), FourCC("STR#"), 300).data), "0003" "034F6E65" "045477226F" "00");
  EXPECT_EQ(Hex(Read(testsupport::BuildPath(RESCOMP_FIXTURE), FourCC("Arr "), 1).data),
            "0002" "01" "02" "0178"  // two elements
            "00" "00000007"          // one element, stored as count - 1
            "00000000");             // no elements
}

TEST_F(RescompTest, DumpCompilesBackToTheSameFile) {
  ASSERT_EQ(Run({"--dump", testsupport::BuildPath(RESCOMP_FIXTURE)}), 0) << err_;
  EXPECT_NE(out_.find("resource 'Fld ' (-2, purgeable, locked) {"), std::string::npos) << out_;
  // The quotation mark has to be escaped in the dump, or it would end the text early when the dump
  // is compiled.
  EXPECT_NE(out_.find("\"Tw\\\"o\""), std::string::npos) << out_;
  // The dump is saved now because the next Run replaces out_.
  root_.WriteFile("dumped.r", out_);
  ASSERT_EQ(Run({"-o", root_.Join("again.rsrc"), root_.Join("dumped.r")}), 0) << err_;
  // The whole files are compared, so names, attributes and layout must survive the round trip as
  // well as the data.
  EXPECT_EQ(Hex(root_.ReadFile("again.rsrc")), Hex(ReadAll(testsupport::BuildPath(RESCOMP_FIXTURE))));
}

TEST_F(RescompTest, SeveralSourcesMakeOneFileAndADependencyList) {
  root_.WriteFile("raw.bin", "xyz");
  root_.WriteFile("a.r", "resource 'TEXT' (1) { include \"raw.bin\"; }\n");
  root_.WriteFile("b.r", "resource 'TEXT' (2, \"Two\") { cstring \"2\"; }\n");
  const std::string out = root_.Join("out.rsrc");
  ASSERT_EQ(Run({"-o", out, "-d", root_.Join("out.d"), root_.Join("a.r"), root_.Join("b.r")}), 0) << err_;
  EXPECT_EQ(Read(out, FourCC("TEXT"), 1).data, "xyz");
  EXPECT_EQ(Read(out, FourCC("TEXT"), 2).name, "Two");
  const std::string deps = root_.ReadFile("out.d");
  // rfind with position 0 can match only at the start, so this asks whether the list begins with
  // the output's name and a colon.
  EXPECT_EQ(deps.rfind(out + ":", 0), 0u) << deps;
  // raw.bin is not on the command line. It gets into the list only through the include in a.r.
  for (const char* dep : {"a.r", "b.r", "raw.bin"}) EXPECT_NE(deps.find(root_.Join(dep)), std::string::npos) << dep;
}

// A plain file is the data of the one resource its sources define; more
// or fewer resources are refused and leave no file.
TEST_F(RescompTest, DataWritesTheOneResourceAsAPlainFile) {
  root_.WriteFile("one.r", "resource 'icns' (1) { ostype 'icns'; long 8; }\n");
  root_.WriteFile("two.r", "resource 'TEXT' (2) { cstring \"2\"; }\n");
  const std::string out = root_.Join("one.icns");
  ASSERT_EQ(Run({"--data", "-o", out, root_.Join("one.r")}), 0) << err_;
  // The explicit length 8 is needed because the text holds zero bytes, which would otherwise end
  // it after "icns".
  EXPECT_EQ(Hex(root_.ReadFile("one.icns")), Hex(std::string("icns\0\0\0\x08", 8)));
  const std::string refused = root_.Join("two.bin");
  // Each source defines one resource, so it is the two together that are refused.
  EXPECT_EQ(Run({"--data", "-o", refused, root_.Join("one.r"), root_.Join("two.r")}), 1);
  EXPECT_NE(err_.find("exactly one resource"), std::string::npos) << err_;
  EXPECT_NE(0, access(refused.c_str(), F_OK));
}

// A picture drawn in characters becomes the 32-bit element and its mask,
// inside a family header that counts the whole family.
TEST_F(RescompTest, IconPictureMakesAnElementAndItsMaskInAFamily) {
  std::string rows;
  // Only row 1 has colour, in columns 1 and 2. The off-centre place makes a shifted or transposed
  // picture show up below.
  for (int row = 0; row < 16; ++row) rows += row == 1 ? "  \".o#.............\"\n" : "  \"................\"\n";
  root_.WriteFile("icon.r", "resource 'icns' (1) {\n  iconfamily {\n    icon 16 {\n      colour 'o' 0x123456;\n"
                            "      colour '#' 0xFFFFFF;\n" + rows + "    };\n  };\n}\n");
  const std::string out = root_.Join("icon.icns");
  ASSERT_EQ(Run({"--data", "-o", out, root_.Join("icon.r")}), 0) << err_;
  const std::string family = root_.ReadFile("icon.icns");
  // Family header 8, element header 8, 256 pixels of 4 bytes, mask header 8, 256 mask bytes: 1304
  // in all, or 0x518.
  ASSERT_EQ(family.size(), 8u + 8 + 16 * 16 * 4 + 8 + 16 * 16);
  EXPECT_EQ(Hex(family.substr(0, 16)), "69636E73" "00000518" "69733332" "00000408");  // 'icns' 1304, 'is32' 1032
  // Pixels start after the two 8-byte headers, and a row is 16 pixels of 4 bytes, so row 1 starts
  // at 16 + 64 = 80.
  EXPECT_EQ(Hex(family.substr(16 + 16 * 4, 12)), "00000000" "00123456" "00FFFFFF");  // row 1: clear, o, #
  const std::size_t mask = 16 + 1024;
  EXPECT_EQ(Hex(family.substr(mask, 8)), "73386D6B" "00000108");  // 's8mk' 264
  // The mask has one byte per pixel, so row 1 starts 16 bytes after the mask's header. Both
  // coloured pixels are opaque (FF) and their neighbours clear.
  EXPECT_EQ(Hex(family.substr(mask + 8 + 16, 4)), "00FFFF00");
  // The first opaque byte is at row 1 x 16 + column 1 = 17, so the whole of row 0 is clear.
  EXPECT_EQ(family.substr(mask + 8).find_first_not_of(std::string(1, '\0')), 17u);
}

// Alignment counts from the resource's start, also inside array elements,
// which follow whatever came before them and their count.
TEST_F(RescompTest, AlignInsideArraysCountsFromTheResourceStart) {
  // The first element starts at offset 3. Counted from the element, align 4 would add nothing
  // there; counted from the resource it adds one byte, which tells the two rules apart.
  root_.WriteFile("a.r",
                  "resource 'ALGN' (1) {\n"
                  "  byte 1;\n"
                  "  array word { { align 4; long 7; } { byte 2; align 2; word 3; } }\n"
                  "}\n");
  const std::string out = root_.Join("a.rsrc");
  ASSERT_EQ(Run({"-o", out, root_.Join("a.r")}), 0) << err_;
  // 01 | count 0002 | pad to 4 | 00000007 | 02 | pad to 10 | 0003
  EXPECT_EQ(Hex(Read(out, FourCC("ALGN"), 1).data), "01" "0002" "00" "00000007" "02" "00" "0003");
}

// Each bad source is refused with its file and line, and writes no file.
TEST_F(RescompTest, ErrorsNameTheFileAndLine) {
  struct Case {
    const char* source;
    // Counted from 1, the line where the error is noticed: a missing ';' is reported at the '}' on
    // the next line, and an icon short of rows at its closing brace.
    int line;
    const char* message;
  } cases[] = {
      {"resource 'ABCD' (1) {\n  byte 256;\n}\n", 2, "byte 256 out of range -128..255"},
      {"resource 'ABCD' (1) {\n  word 1;\n  nonsense 3;\n}\n", 3, "unknown field kind 'nonsense'"},
      {"resource 'ABCD' (1) {\n  pstring \"abc;\n}\n", 2, "unterminated text"},
      {"resource 'ABCD' (1) {}\n\nresource 'ABCD' (1) {}\n", 3, "resource defined twice"},
      {"resource 'ABC' (1) {}\n", 1, "four-character code"},
      {"resource 'ABCD' (40000) {}\n", 1, "resource ID 40000 out of range"},
      {"resource 'ABCD' (1) {\n\n  cstring \"\\q\";\n}\n", 3, "unknown escape \\q"},
      {"resource 'ABCD' (1) {\n  include \"missing.bin\";\n}\n", 2, "cannot read included file"},
      {"resource 'ABCD' (1) {\n  pstring[2] \"abc\";\n}\n", 2, "does not fit"},
      {"resource 'ABCD' (1) {\n  hex \"012\";\n}\n", 2, "odd number of hexadecimal digits"},
      {"resource 'ABCD' (1) {\n  byte 1\n}\n", 3, "expected ';'"},
      {"resource 'ABCD' (1) {\n  array byte { }\n}\n\n/* open", 5, "unterminated comment"},
      {"resource 'ABCD' (1) {\n  cstring \"\xE2\x9C\x93\";\n}\n", 2, "no Mac Roman form"},
      {"resource 'ABCD' (1, \"n\", shiny) {}\n", 1, "expected a resource name or an attribute"},
      {"resource 'ABCD' (1) {\n  icon 24 { };\n}\n", 2, "icon size must be 16 or 32"},
      {"resource 'ABCD' (1) {\n  icon 16 {\n    \"...\"\n  };\n}\n", 3, "an icon row of 16 characters"},
      {"resource 'ABCD' (1) {\n  icon 16 {\n    \"x...............\"\n  };\n}\n", 3, "no colour named 'x'"},
      {"resource 'ABCD' (1) {\n  icon 16 {\n    \"................\"\n  };\n}\n", 4, "an icon of 16 rows, not 1"},
      {"resource 'ABCD' (1) {\n  icon 16 { colour 'a' 1;\n colour 'a' 2; };\n}\n", 3, "colour 'a' named twice"},
  };
  for (const Case& c : cases) {
    root_.WriteFile("bad.r", c.source);
    const std::string out = root_.Join("bad.rsrc");
    // Removes what an earlier case may have left, so the check for a missing file speaks of this
    // run. Failure is ignored, as there is usually nothing to remove.
    unlink(out.c_str());
    EXPECT_EQ(Run({"-o", out, root_.Join("bad.r")}), 1) << c.source;
    const std::string where = root_.Join("bad.r") + ":" + std::to_string(c.line) + ": ";
    // The message must start with the place, in the form path:line: and a space.
    EXPECT_EQ(err_.rfind(where, 0), 0u) << err_;
    EXPECT_NE(err_.find(c.message), std::string::npos) << err_;
    EXPECT_NE(access(out.c_str(), F_OK), 0) << c.source;
  }
}

TEST_F(RescompTest, FailedCompileKeepsTheOldOutput) {
  const std::string out = root_.Join("out.rsrc");
  root_.WriteFile("good.r", "resource 'TEXT' (1) { byte 1; }\n");
  ASSERT_EQ(Run({"-o", out, root_.Join("good.r")}), 0) << err_;
  const std::string before = root_.ReadFile("out.rsrc");
  // 1000 is outside the range of a byte, so this compile fails while out.rsrc already exists, and
  // the old file must remain byte for byte.
  root_.WriteFile("bad.r", "resource 'TEXT' (1) { byte 1000; }\n");
  EXPECT_EQ(Run({"-o", out, root_.Join("bad.r")}), 1);
  EXPECT_EQ(root_.ReadFile("out.rsrc"), before);
}

}  // namespace
