#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# sh check-file-calls-test.sh CHECK
# The check of direct file calls (CHECK, check-file-calls.sh) against a small
# tree of its own: it finds each call form however it is spelled or broken
# over lines, and nothing in comments, strings, declarations, members, other
# scopes, test code, toolbox/files or a build folder; it names each call
# without a reason and each exception that matches no call, and refuses an
# exception without its reason.
set -eu
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
# fail CASE SAID: ends the test naming the case and what the check said.
fail() {
  echo "FAILED: $1" >&2
  sed 's/^/  | /' "$2" >&2
  exit 1
}
mkdir -p "$tree/app" "$tree/app/tests" "$tree/toolbox/files" "$tree/build/x" "$tree/testsupport"
cat > "$tree/app/Calls.cpp" <<'EOF'
// unlink(path) in a comment, and "stat(path)" in a string below.
#include <fstream>
namespace fs = std::filesystem;
void Calls(const char* path, std::vector<int>& v, File& file, Thing* thing) {
  const char* text = "stat(path)";
  const char* raw = R"x(open(path) ")x";
  int n = 1'000'000;
  /* mkdir(path)
     rmdir(path) */
  int fd = open(path, 0);
  if (::stat (path, &st) == 0 && access(path, 0) == 0) {}
  std::remove(path);
  v.erase(std::remove(v.begin(), v.end(), 1), v.end());
  file.open(path);
  thing->unlink(path);
  Thing::rename(path, path);
  std::ifstream in(path);
  fs::remove_all(path);
  const auto name = fs::path(path).filename();
  std::filesystem::
      exists(path);
  unlink
      (path);
  if (ok && rmdir(path) == 0) {}
  filesystem::remove(path);
  return open(path, 1);
}
Thing* open(const char* path);
std::vector<int> stat(int);
bool open() const;
FileAccess access(ref);
std::string stat(const Item& item);
void Menu() {
  auto chmod = [](int tool) {};
  chmod(7);
}
EOF
for ignored in app/tests/Calls_test.cpp toolbox/files/Walk.cpp testsupport/Plant.cpp build/x/Generated.cpp; do
  echo 'void F(const char* p) { unlink(p); }' > "$tree/$ignored"
done
: > "$tree/build/CMakeCache.txt"

cat > "$tree/exceptions1" <<'EOF'
# A comment line.
app/Calls.cpp:std::ifstream  a reason
app/Gone.cpp:open            a call no longer there
app/Calls.cpp:access
EOF
said=$tree/said1
if sh "$check" "$tree" "$tree/exceptions1" > "$said" 2>&1; then fail "the check passed" "$said"; fi
for line in \
  'app/Calls.cpp:10: open: int fd = open(path, 0);' \
  'app/Calls.cpp:11: stat: if (::stat (path, &st) == 0 && access(path, 0) == 0) {}' \
  'app/Calls.cpp:11: access: if (::stat (path, &st) == 0 && access(path, 0) == 0) {}' \
  'app/Calls.cpp:12: remove: std::remove(path);' \
  'app/Calls.cpp:18: std::filesystem::remove_all: fs::remove_all(path);' \
  'app/Calls.cpp:21: std::filesystem::exists: exists(path);' \
  'app/Calls.cpp:23: unlink: (path);' \
  'app/Calls.cpp:24: rmdir: if (ok && rmdir(path) == 0) {}' \
  'app/Calls.cpp:25: std::filesystem::remove: filesystem::remove(path);' \
  'app/Calls.cpp:26: open: return open(path, 1);' \
  'app/Gone.cpp:open: no such call any more' \
  'not "PATH:NAME REASON": app/Calls.cpp:access' \
  '10 direct file calls outside toolbox/files with no reason'; do
  grep -qF "$line" "$said" || fail "not said: $line" "$said"
done
[ "$(grep -c 'app/Calls.cpp:[0-9]*: ' "$said")" = 10 ] || fail "calls found that are none" "$said"
grep -q 'std::ifstream' "$said" && fail "an excepted call was named" "$said"

cat > "$tree/exceptions2" <<'EOF'
app/Calls.cpp:open                         a reason
app/Calls.cpp:stat                         a reason
app/Calls.cpp:access                       a reason
app/Calls.cpp:remove                       a reason
app/Calls.cpp:unlink                       a reason
app/Calls.cpp:rmdir                        a reason
app/Calls.cpp:std::filesystem::remove      a reason
app/Calls.cpp:std::ifstream                a reason
app/Calls.cpp:std::filesystem::remove_all  a reason
app/Calls.cpp:std::filesystem::exists      a reason
EOF
said=$tree/said2
sh "$check" "$tree" "$tree/exceptions2" > "$said" 2>&1 || fail "the check failed with every call excepted" "$said"
[ ! -s "$said" ] || fail "the check said something when it passed" "$said"
