// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop entries as applications: a "*.desktop" file whose [Desktop Entry]
// group says Type=Application names its program and arguments in its Exec
// key. The command is split by the desktop-entry quoting rules and run with
// an argument vector; no shell ever sees it. Documents take the place of
// the field codes: %F and %U a list (one launch), %f and %u one document
// (one launch per document).
#include "ProcessInternals.h"

#include <toolbox/Files.h>
#include <toolbox/LaunchServices.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <map>
#include <sstream>

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool Executable(const std::string& path) {
  struct stat st {};
  return TBStatItem(path.c_str(), true, &st) == noErr && S_ISREG(st.st_mode) &&
         TBCheckAccess(path.c_str(), X_OK) == noErr;
}

// The value escapes of desktop-entry files (\s \n \t \r \\).
std::string Unescape(const std::string& v) {
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] != '\\' || i + 1 == v.size()) {
      out += v[i];
      continue;
    }
    const char c = v[++i];
    out += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
  }
  return out;
}

// Desktop entries are a few kilobytes; what lies beyond this is not read.
constexpr std::size_t kMostEntryBytes = 1 << 20;

// The keys of the main group, localised ones ("Name[de]") as written; the
// code of a file that cannot be read (notAFileErr for a FIFO, device or
// socket in its place, which is never waited on).
OSErr ReadEntryKeys(const std::string& path, std::map<std::string, std::string>* keys) {
  std::vector<unsigned char> bytes;
  if (const OSErr err = TBReadRegularFile(path.c_str(), kMostEntryBytes, &bytes); err != noErr) return err;
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::string line;
  bool inMain = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '[') {
      inMain = line == "[Desktop Entry]";
      continue;
    }
    if (!inMain) continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = line.substr(0, eq);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    std::size_t start = eq + 1;
    while (start < line.size() && line[start] == ' ') ++start;
    keys->emplace(key, line.substr(start));
  }
  return noErr;
}

// Type, Exec and MimeType of the main group; the code of a file that cannot
// be read.
OSErr ReadEntry(const std::string& path, std::string* type, std::string* exec, std::string* mime = nullptr) {
  std::map<std::string, std::string> keys;
  if (const OSErr err = ReadEntryKeys(path, &keys); err != noErr) return err;
  *type = keys["Type"];
  *exec = Unescape(keys["Exec"]);
  if (mime) *mime = keys["MimeType"];
  return noErr;
}

// The keys a localised value is looked up under, most specific first, for
// the messages locale lang_COUNTRY.ENCODING@MODIFIER: lang_COUNTRY@MODIFIER,
// lang_COUNTRY, lang@MODIFIER, lang, then the plain key.
std::vector<std::string> LocalisedKeys(const std::string& key) {
  const char* value = nullptr;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if ((value = std::getenv(variable)) && *value) break;
  std::string locale = value ? value : "";
  std::string modifier;
  if (const std::size_t at = locale.find('@'); at != std::string::npos) {
    modifier = locale.substr(at);
    locale.erase(at);
  }
  if (const std::size_t dot = locale.find('.'); dot != std::string::npos) locale.erase(dot);
  const std::string lang = locale.substr(0, locale.find('_'));
  std::vector<std::string> keys;
  auto add = [&](const std::string& suffix) { keys.push_back(key + "[" + suffix + "]"); };
  if (!lang.empty() && lang != "C" && lang != "POSIX") {
    if (!modifier.empty() && locale != lang) add(locale + modifier);
    if (locale != lang) add(locale);
    if (!modifier.empty()) add(lang + modifier);
    add(lang);
  }
  keys.push_back(key);
  return keys;
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return TBStatItem(path.c_str(), true, &st) == noErr && S_ISREG(st.st_mode);
}

// The folders icons are looked up in: the user's data folder, then the
// system's data folders, as the XDG rules name them.
std::vector<std::string> DataFolders() {
  std::vector<std::string> folders;
  const char* home = std::getenv("XDG_DATA_HOME");
  if (home && home[0] == '/') {
    folders.push_back(home);
  } else if (const char* h = std::getenv("HOME"); h && *h) {
    folders.push_back(std::string(h) + "/.local/share");
  }
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  const std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
  std::size_t from = 0;
  while (from <= list.size()) {
    std::size_t colon = list.find(':', from);
    if (colon == std::string::npos) colon = list.size();
    if (colon > from && list[from] == '/') folders.push_back(list.substr(from, colon - from));
    from = colon + 1;
  }
  return folders;
}

}  // namespace

bool TBDesktopEntryDisplayName(const char* path, std::string* name) {
  std::map<std::string, std::string> keys;
  if (!path || !name || !proc::IsDesktopEntryPath(path) || ReadEntryKeys(path, &keys) != noErr ||
      keys["Type"] != "Application")
    return false;
  for (const std::string& key : LocalisedKeys("Name")) {
    const auto found = keys.find(key);
    if (found == keys.end() || found->second.empty()) continue;
    *name = Unescape(found->second);
    return true;
  }
  return false;
}

bool TBDesktopEntryIconPath(const char* path, int size, std::string* icon) {
  std::map<std::string, std::string> keys;
  if (!path || !icon || !proc::IsDesktopEntryPath(path) || ReadEntryKeys(path, &keys) != noErr) return false;
  const std::string value = Unescape(keys["Icon"]);
  if (value.empty()) return false;
  if (value[0] == '/') {
    if (!IsRegularFile(value) || !EndsWith(value, ".png")) return false;
    *icon = value;
    return true;
  }
  // A theme name: the default theme's application icons, the size asked
  // for first, then larger ones, then smaller ones; then the pixmaps.
  if (value.find('/') != std::string::npos) return false;
  const std::string name = EndsWith(value, ".png") ? value.substr(0, value.size() - 4) : value;
  static constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 96, 128, 256, 512};
  std::vector<int> sizes{size};
  for (int s : kSizes)
    if (s > size) sizes.push_back(s);
  for (auto it = std::rbegin(kSizes); it != std::rend(kSizes); ++it)
    if (*it < size) sizes.push_back(*it);
  const std::vector<std::string> folders = DataFolders();
  for (int s : sizes)
    for (const std::string& folder : folders) {
      const std::string candidate =
          folder + "/icons/hicolor/" + std::to_string(s) + "x" + std::to_string(s) + "/apps/" + name + ".png";
      if (IsRegularFile(candidate)) return *icon = candidate, true;
    }
  for (const std::string& folder : folders)
    if (IsRegularFile(folder + "/pixmaps/" + name + ".png")) return *icon = folder + "/pixmaps/" + name + ".png", true;
  return false;
}

namespace {

// Splits Exec into arguments: blanks separate, double quotes group, and
// within quotes a backslash escapes " ` $ and \. False for an unclosed quote.
bool SplitExec(const std::string& exec, std::vector<std::string>* args) {
  std::string current;
  bool quoted = false, any = false;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (quoted) {
      if (c == '\\' && i + 1 < exec.size()) {
        current += exec[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        current += c;
      }
    } else if (c == '"') {
      quoted = any = true;
    } else if (c == ' ' || c == '\t') {
      if (any) args->push_back(current);
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (quoted) return false;
  if (any) args->push_back(current);
  return !args->empty();
}

// The program of the first argument: a path, or a name found on PATH.
bool FindProgram(const std::string& name, std::string* program) {
  if (name.find('/') != std::string::npos) {
    if (!Executable(name)) return false;
    *program = name;
    return true;
  }
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t from = 0;
  while (from <= dirs.size()) {
    std::size_t colon = dirs.find(':', from);
    if (colon == std::string::npos) colon = dirs.size();
    const std::string dir = dirs.substr(from, colon - from);
    if (!dir.empty() && Executable(dir + "/" + name)) {
      *program = dir + "/" + name;
      return true;
    }
    from = colon + 1;
  }
  return false;
}

// The entry's arguments and program: the code of a file that cannot be
// read, kLSNotAnApplicationErr for one that names no program to run.
OSErr ParseApplication(const std::string& path, std::vector<std::string>* args, std::string* program) {
  std::string type, exec;
  if (const OSErr err = ReadEntry(path, &type, &exec); err != noErr) return err;
  // Arguments reach the program as C strings: a NUL byte in the command
  // would cut one short, and make a program name name another program.
  if (type != "Application" || exec.find('\0') != std::string::npos || !SplitExec(exec, args) ||
      !FindProgram((*args)[0], program))
    return kLSNotAnApplicationErr;
  return noErr;
}

}  // namespace

namespace proc {

bool IsDesktopEntryPath(const std::string& path) { return EndsWith(path, ".desktop"); }

bool DesktopEntryProgram(const std::string& path, std::string* program) {
  std::vector<std::string> args;
  std::string found;
  if (ParseApplication(path, &args, &found) != noErr) return false;
  if (program) *program = found;
  return true;
}

OSErr DesktopEntryCommands(const std::string& path, const std::vector<std::string>& documents,
                           std::vector<std::vector<std::string>>* commands) {
  std::vector<std::string> args;
  std::string program;
  if (const OSErr err = ParseApplication(path, &args, &program); err != noErr) return err;
  args[0] = program;
  bool perDocument = false;
  for (const std::string& a : args)
    if (a == "%f" || a == "%u") perDocument = true;
  auto build = [&](const std::vector<std::string>& docs) {
    // The program stays the path it was found at.
    std::vector<std::string> command{args[0]};
    for (std::size_t k = 1; k < args.size(); ++k) {
      const std::string& a = args[k];
      if (a == "%F" || a == "%U" || a == "%f" || a == "%u") {
        command.insert(command.end(), docs.begin(), docs.end());
        continue;
      }
      std::string expanded;
      for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != '%' || i + 1 == a.size()) {
          expanded += a[i];
        } else if (a[++i] == '%') {
          expanded += '%';
        }  // other field codes (%i %c %k and the deprecated ones) expand to nothing
      }
      if (!expanded.empty() || a.empty()) command.push_back(expanded);
    }
    commands->push_back(command);
  };
  if (perDocument && documents.size() > 1) {
    for (const std::string& d : documents) build({d});
  } else {
    build(documents);
  }
  return noErr;
}

}  // namespace proc

bool TBDesktopEntryMimeTypes(const char* path, std::vector<std::string>* types) {
  std::string type, exec, mime;
  if (!path || !types || !proc::IsDesktopEntryPath(path) || ReadEntry(path, &type, &exec, &mime) != noErr ||
      type != "Application")
    return false;
  types->clear();
  std::size_t start = 0;
  while (start < mime.size()) {
    std::size_t end = mime.find(';', start);
    if (end == std::string::npos) end = mime.size();
    if (end > start) types->push_back(mime.substr(start, end - start));
    start = end + 1;
  }
  return true;
}
