// Desktop entries as applications: a "*.desktop" file whose [Desktop Entry]
// group says Type=Application names its program and arguments in its Exec
// key. The command is split by the desktop-entry quoting rules and run with
// an argument vector; no shell ever sees it. Documents take the place of
// the field codes: %F and %U a list (one launch), %f and %u one document
// (one launch per document).
#include "ProcessInternals.h"

#include <toolbox/LaunchServices.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool Executable(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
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

// Type, Exec and MimeType of the main group; false when the file cannot be
// read.
bool ReadEntry(const std::string& path, std::string* type, std::string* exec, std::string* mime = nullptr) {
  std::ifstream in(path);
  if (!in) return false;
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
    if (key == "Type") *type = line.substr(start);
    if (key == "Exec") *exec = Unescape(line.substr(start));
    if (key == "MimeType" && mime) *mime = line.substr(start);
  }
  return true;
}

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

bool ParseApplication(const std::string& path, std::vector<std::string>* args, std::string* program) {
  std::string type, exec;
  if (!ReadEntry(path, &type, &exec) || type != "Application") return false;
  // Arguments reach the program as C strings: a NUL byte in the command
  // would cut one short, and make a program name name another program.
  if (exec.find('\0') != std::string::npos) return false;
  return SplitExec(exec, args) && FindProgram((*args)[0], program);
}

}  // namespace

namespace proc {

bool IsDesktopEntryPath(const std::string& path) { return EndsWith(path, ".desktop"); }

bool DesktopEntryProgram(const std::string& path, std::string* program) {
  std::vector<std::string> args;
  std::string found;
  if (!ParseApplication(path, &args, &found)) return false;
  if (program) *program = found;
  return true;
}

bool DesktopEntryCommands(const std::string& path, const std::vector<std::string>& documents,
                          std::vector<std::vector<std::string>>* commands) {
  std::vector<std::string> args;
  std::string program;
  if (!ParseApplication(path, &args, &program)) return false;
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
  return true;
}

}  // namespace proc

bool TBDesktopEntryMimeTypes(const char* path, std::vector<std::string>* types) {
  std::string type, exec, mime;
  if (!path || !types || !proc::IsDesktopEntryPath(path) || !ReadEntry(path, &type, &exec, &mime) ||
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
