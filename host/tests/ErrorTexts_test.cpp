// SPDX-License-Identifier: GPL-3.0-or-later
// Every error the suite can show a person has words: the error numbers the
// code hands to the error alert (as a number or a named constant) and the
// answers the scanner engine, the scan sequence and the acquisition give
// back (which the framework shows as they come) are looked up as the alert
// looks them up, in the framework's resources, and none may come out as a
// bare "Error code = N".
#include <servicore/BaseGlobals.h>
#include <servicore/ErrorAlerts.h>
#include <testsupport/ResourceFiles.h>

#include <toolbox/Resources.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Where the code lies, and which of its folders report errors.
const fs::path kSource = SUITE_SOURCE_DIR;
const char* const kReporting[] = {"scanui", "services", "host", "widgets", "utilities", "imaging"};
// The engine's answers, and the headers that name the sequence's and the
// acquisition's results, the results of the device code the engine passes
// on (command sets, transports, sense tables, device model), and the colour
// management's (the colour modules of
// a sequence hand them on as they come: a preview's alert shows them).
const char* const kEngine = "engine";
const char* const kResultHeaders[] = {"services/include/servicore/SequencePacket.h",
                                      "scanui/acquire/include/glimmerset/AcquireEntry.h",
                                      "devicecodes/include/devicecodes/DeviceResults.h",
                                      "imaging/include/pixelmill/ColorManagement.h"};

// Numbers never shown to a person: the person's own cancel, stop or
// leaving, the calibration program started, a catalogue miss the engine
// keeps to itself, answers the engine turns into others before they leave
// it, and "no error" markers.
const std::set<int> kNeverShown = {
    -1,      // a generic "did not" inside the engine, turned into a code of its own before it leaves
    -3,      // a failed self-test in the sense data, which the engine answers as -143
    -115,    // two memory ranges overlap: a check of the engine's own, no command's answer
    -122,    // passed over by the acquisition's report
    -704,    // no medium in the sense data, which the engine answers as -122
    -4191,   // the ends of the device model's range of faults, which the host hears as -189
    -4160,
    -6300,   // the calibration program was started
    -16201,  // the person left without scanning
    -21613,  // the person pressed Stop
    -27603,  // the person cancelled in the engine's own dialog
    -30000,  // an unknown selector: a host's mistake, answered, never shown
};

// The lines of a file that hold `needle` (the regular expressions run on
// those alone: they are slow on whole files), joined.
std::string LinesWith(const fs::path& path, const char* needle) {
  std::ifstream in(path, std::ios::binary);
  std::string lines;
  for (std::string line; std::getline(in, line);)
    if (line.find(needle) != std::string::npos) lines += line + "\n";
  return lines;
}

// The lines that call the alert or set an alert's number, each with the
// line after it (a call's arguments may go on there).
std::string Calls(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string calls, previous;
  bool take = false;
  for (std::string line; std::getline(in, line);) {
    if (take) calls += previous + " " + line + "\n";
    take = line.find("Message(") != std::string::npos || line.find("errorNumber") != std::string::npos;
    previous = line;
  }
  if (take) calls += previous + "\n";
  return calls;
}

bool IsCode(const fs::path& p) {
  const std::string ext = p.extension().string();
  return (ext == ".cpp" || ext == ".h") && p.string().find("/tests/") == std::string::npos;
}

std::vector<fs::path> CodeFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file() && IsCode(e.path())) files.push_back(e.path());
  return files;
}

// Named negative constants of the code: name to its values (a name used in
// two places may stand for two numbers).
std::map<std::string, std::set<int>> NamedConstants(const std::vector<fs::path>& files) {
  static const std::regex named(R"(\b(k\w+)\s*=\s*(-\d+)\b)");
  std::map<std::string, std::set<int>> constants;
  for (const fs::path& file : files) {
    const std::string text = LinesWith(file, "= -");
    for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m)
      constants[(*m)[1]].insert(std::stoi((*m)[2]));
  }
  return constants;
}

// The numbers the code hands to the error alert: the fourth argument of
// ErrorMessage and ErrorCheckMessage, and the error number of a request
// built by hand, when it is a number or a named constant (a variable's
// value comes from the answers checked below). Each with where it is.
std::map<int, std::string> AlertNumbers(const std::vector<fs::path>& files,
                                        const std::map<std::string, std::set<int>>& constants) {
  static const std::regex call(R"(Error(?:Check)?Message\(\s*FourCC\("[^"]*"\)\s*,[^,]*,[^,]*,\s*([^,]+),)");
  static const std::regex field(R"(\berrorNumber\s*=\s*([^;]+);)");
  static const std::regex number(R"(^\s*(?:\w+\()?\s*(-\d+|k\w+)\s*\)?\s*$)");
  std::map<int, std::string> found;
  for (const fs::path& file : files) {
    // A call may run over two lines: its line and the next are read.
    const std::string text = Calls(file);
    for (const std::regex* r : {&call, &field})
      for (std::sregex_iterator m(text.begin(), text.end(), *r), end; m != end; ++m) {
        const std::string argument = (*m)[1];
        std::smatch n;
        if (!std::regex_match(argument, n, number)) continue;
        const std::string where = fs::relative(file, kSource).string();
        if (n[1].str()[0] == '-') {
          found.emplace(std::stoi(n[1]), where);
        } else if (const auto c = constants.find(n[1]); c != constants.end()) {
          for (int v : c->second) found.emplace(v, where + " (" + n[1].str() + ")");
        } else {
          ADD_FAILURE() << where << ": the alert's number " << n[1] << " is no constant the test can read";
        }
      }
  }
  return found;
}

// The answers of the engine (its named results and the numbers it returns)
// and the results the sequence and the acquisition name.
std::map<int, std::string> Answers() {
  static const std::regex returned(R"(\breturn\s+(-\d+)\s*;)");
  std::map<int, std::string> found;
  const std::vector<fs::path> engine = CodeFiles(kSource / kEngine);
  for (const auto& [name, values] : NamedConstants(engine))
    for (int v : values) found.emplace(v, "engine (" + name + ")");
  for (const fs::path& file : engine) {
    const std::string text = LinesWith(file, "return -");
    for (std::sregex_iterator m(text.begin(), text.end(), returned), end; m != end; ++m)
      found.emplace(std::stoi((*m)[1]), fs::relative(file, kSource).string());
  }
  std::vector<fs::path> headers;
  for (const char* h : kResultHeaders) headers.push_back(kSource / h);
  for (const auto& [name, values] : NamedConstants(headers))
    for (int v : values) found.emplace(v, name);
  return found;
}

TEST(ErrorTexts, EveryErrorTheSuiteCanShowHasWords) {
  const SInt16 framework = testsupport::OpenFrameworkResources();
  ASSERT_GT(framework, 0);
  UIPB uipb{};
  BaseModule_Init(nullptr, &uipb, framework, 0, nullptr);

  std::vector<fs::path> files;
  for (const char* folder : kReporting) {
    const std::vector<fs::path> more = CodeFiles(kSource / folder);
    files.insert(files.end(), more.begin(), more.end());
  }
  std::map<int, std::string> shown = AlertNumbers(files, NamedConstants(files));
  ASSERT_FALSE(shown.empty());
  for (const auto& [code, where] : Answers()) shown.emplace(code, where);

  std::string bare;
  for (const auto& [code, where] : shown) {
    if (code >= 0 || code < -32768 || kNeverShown.count(code)) continue;
    Str255 text{};
    GetErrorMessageString(SInt16(code), text);
    const std::string words(reinterpret_cast<const char*>(text + 1), text[0]);
    if (words.empty() || words.rfind("Error code = ", 0) == 0) bare += "\n  " + std::to_string(code) + " from " + where;
  }
  EXPECT_EQ(bare, "") << "errors shown as bare numbers:";
  BaseModule_term();
  CloseResFile(framework);
}

}  // namespace
