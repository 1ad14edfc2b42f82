#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# sh check-file-calls.sh ROOT EXCEPTIONS
# Every use of a path by the suite goes through toolbox/files, whose walk
# keeps the rule for shared folders; this check lists each direct C-library
# (or C++ library) call on a path in the product's C and C++ sources and
# headers outside toolbox/files, and fails on each one that EXCEPTIONS does
# not give a reason for, and on each exception that no longer matches a call.
#
# The product is every source outside toolbox/files, the test code (tests/
# folders, testsupport, fuzz, stress, bench: tests plant items by path, which
# is what they are for), build folders (those holding a CMakeCache.txt) and
# the package build's files under debian/.
#
# A call is found by its form, whatever the spacing: NAME( for a C library
# function on a path (open, stat, unlink ... and their *at forms), ::NAME( and
# std::NAME( too, but not a member (.NAME( ->NAME(), a name of another scope
# (x::NAME(), a declaration (a type or identifier before NAME: a function or
# member of the file's own, a variable constructed so) nor, in a file that
# binds NAME to a lambda of its own (auto NAME = [), an unqualified NAME( there,
# which is that lambda; every std::filesystem operation (all of the namespace
# but path and its value types), named filesystem::NAME or through an alias
# of the namespace too; and every file stream (std::ifstream, std::ofstream,
# std::fstream, filebuf).
# Comments, string and character literals and #include lines are left out.
#
# EXCEPTIONS holds one exception a line, "PATH:NAME REASON" (PATH relative to
# ROOT, NAME the function, the filesystem operation or the stream type as
# listed): every such call in that file is let through. A line without its
# reason is refused. '#' starts a comment line.
set -eu
if [ $# -ne 2 ]; then
  echo "usage: sh check-file-calls.sh ROOT EXCEPTIONS" >&2
  exit 2
fi
root=$1
exceptions=$2
[ -d "$root" ] || { echo "check-file-calls: no folder \"$root\"" >&2; exit 2; }
[ -f "$exceptions" ] || { echo "check-file-calls: no exceptions file \"$exceptions\"" >&2; exit 2; }
case $exceptions in /*) ;; *) exceptions=$PWD/$exceptions ;; esac

# The sources, and the build folders whose files are not the checkout's.
files=$(cd "$root" && find . \( -name .git -o -path ./debian \) -prune -o -type f \
  \( -name CMakeCache.txt -o -name '*.c' -o -name '*.cc' -o -name '*.cpp' -o -name '*.h' -o -name '*.hpp' \) -print |
  sed 's|^\./||' | LC_ALL=C sort)

cd "$root"
printf '%s\n' "$files" | LC_ALL=C awk -v exceptions="$exceptions" '
function fail(text) { print text > "/dev/stderr"; failed = 1 }

# The C library calls on a path; the *xattr ones that take a descriptor
# and every other descriptor call (fstat, fchmod, flock ...) are not.
BEGIN {
  n = split("open open64 openat openat2 creat fopen fopen64 freopen tmpfile tmpnam tempnam mktemp mkstemp mkstemps " \
            "mkostemp mkostemps mkdtemp stat stat64 lstat lstat64 fstatat statx statfs statvfs truncate access " \
            "faccessat euidaccess eaccess opendir scandir nftw ftw glob unlink unlinkat remove rename renameat " \
            "renameat2 mkdir mkdirat rmdir mkfifo mkfifoat mknod mknodat chmod fchmodat chown lchown fchownat " \
            "link linkat symlink symlinkat readlink readlinkat realpath canonicalize_file_name getxattr lgetxattr " \
            "setxattr lsetxattr listxattr llistxattr removexattr lremovexattr utime utimes lutimes utimensat " \
            "futimesat chdir chroot dlopen dlmopen inotify_add_watch name_to_handle_at", names, " ")
  callForm = ""
  for (i = 1; i <= n; i++) {
    pathCall[names[i]] = 1
    callForm = callForm (i > 1 ? "|" : "") names[i]
  }
  callForm = "(" callForm ")[ \t]*\\("
  # Words before a name that make it a call, not a declaration.
  n = split("return else do case throw co_return co_yield co_await not and or new delete sizeof", names, " ")
  for (i = 1; i <= n; i++) keyword[names[i]] = 1
  # What of std::filesystem touches no file: paths and their value types.
  n = split("path u8path filesystem_error file_type perms perm_options copy_options directory_options " \
            "file_status file_time_type space_info", names, " ")
  for (i = 1; i <= n; i++) pureFs[names[i]] = 1
  streams = "^(basic_)?w?(i|o)?f(stream|ilebuf)$"

  while ((got = getline line < exceptions) > 0) {
    ++exceptionLine
    if (line ~ /^[ \t]*(#|$)/) continue
    if (match(line, /^[^ \t]+:[A-Za-z_][A-Za-z0-9_]*[ \t]+[^ \t]/) == 0) {
      fail(exceptions ":" exceptionLine ": not \"PATH:NAME REASON\": " line)
      continue
    }
    key = line
    sub(/[ \t].*/, "", key)
    excepted[key] = exceptionLine
  }
  if (got < 0) fail("check-file-calls: cannot read " exceptions)
  close(exceptions)
}

# Build folders: what lies below one is not a source of the checkout (a
# build made in the checkout itself leaves its sources checked).
$0 == "CMakeCache.txt" { next }
/\/CMakeCache\.txt$/ {
  folder = $0
  sub(/CMakeCache\.txt$/, "", folder)
  buildFolders[folder] = 1
  next
}
{ sources[++sourceCount] = $0 }

END {
  for (s = 1; s <= sourceCount; s++) {
    file = sources[s]
    if (file ~ /^toolbox\/files\// || file ~ /(^|\/)tests?\// || file ~ /^(testsupport|fuzz|stress|bench)\//) continue
    inBuild = 0
    for (folder in buildFolders)
      if (index(file, folder) == 1) inBuild = 1
    if (!inBuild) Scan(file)
  }
  for (key in excepted)
    if (!(key in used))
      fail(exceptions ":" excepted[key] ": " key ": no such call any more; remove the exception")
  if (found > 0)
    fail(found " direct file calls outside toolbox/files with no reason in " exceptions \
         " (each goes through the door in toolbox/Files.h, or gets a line there saying why it cannot):")
  for (i = 1; i <= found; i++) fail("  " findings[i])
  exit failed
}

# Reports one call at line number `at` of file.
function Found(file, at, name, text) {
  key = file ":" name
  if (key in excepted) {
    used[key] = 1
    return
  }
  gsub(/^[ \t]+|[ \t]+$/, "", text)
  findings[++found] = file ":" at ": " name ": " text
}

# The line with comments and the contents of string and character literals
# taken out; a block comment or raw string left open goes on to the next.
function Code(line,    out, at, rest, quote) {
  out = ""
  while (line != "") {
    if (inComment) {
      at = index(line, "*/")
      if (at == 0) return out
      line = substr(line, at + 2)
      inComment = 0
      out = out " "
      continue
    }
    if (rawEnd != "") {
      at = index(line, rawEnd)
      if (at == 0) return out
      line = substr(line, at + length(rawEnd))
      rawEnd = ""
      out = out "\"\""
      continue
    }
    if (match(line, /\/\/|\/\*|["\047]/) == 0) return out line
    out = out substr(line, 1, RSTART - 1)
    quote = substr(line, RSTART, RLENGTH)
    rest = substr(line, RSTART + RLENGTH)
    if (quote == "//") return out
    if (quote == "/*") {
      inComment = 1
      line = rest
      continue
    }
    if (quote == "\"" && out ~ /(^|[^A-Za-z0-9_])(u8|u|U|L)?R$/ && match(rest, /^[^ ()\\\t]*\(/)) {
      rawEnd = ")" substr(rest, 1, RLENGTH - 1) "\""
      line = substr(rest, RLENGTH + 1)
      continue
    }
    # A quote after a digit or letter of a number is a digit separator.
    if (quote == "\047" && out ~ /[0-9A-Fa-f]$/ && out ~ /[0-9][0-9A-Fa-fxX.\047]*$/) {
      out = out " "
      line = rest
      continue
    }
    if (quote == "\"" ? match(rest, /^([^"\\]|\\.)*"/) : match(rest, /^([^\047\\]|\\.)*\047/)) {
      out = out quote quote
      line = substr(rest, RLENGTH + 1)
    } else {
      out = out quote quote  # an unclosed literal (a line continued by a backslash)
      return out
    }
  }
  return out
}

# Whether the argument list that text starts with holds a comma of its own
# (not one inside a nested call, brackets or braces); a list the line does
# not close counts as one argument.
function MoreThanOneArgument(text,    i, c, depth) {
  depth = 0
  for (i = 1; i <= length(text); i++) {
    c = substr(text, i, 1)
    if (c == "(" || c == "[" || c == "{") {
      ++depth
    } else if (c == ")" || c == "]" || c == "}") {
      if (--depth == 0) return 0
    } else if (c == "," && depth == 1) {
      return 1
    }
  }
  return 0
}

function Scan(file,    line, at, code, head, name, before, after, prev, qualified, k, lookFor, carried) {
  inComment = 0
  rawEnd = ""
  at = 0
  last = ""
  split("", aliases)
  split("", lambdas)
  aliases["std::filesystem"] = 1
  aliases["filesystem"] = 1
  lookFor = callForm "|f(stream|ilebuf)|filesystem"
  carried = ""
  while ((getline line < file) > 0) {
    ++at
    code = carried Code(line)
    carried = ""
    if (code ~ /^[ \t]*#[ \t]*include/) continue
    # A name broken over two lines (after its "::", or before its "(") is
    # read with the next line.
    k = ""
    if (match(code, /[A-Za-z_][A-Za-z0-9_]*[ \t]*$/)) {
      k = substr(code, RSTART)
      sub(/[ \t]+$/, "", k)
    }
    if (code ~ /::[ \t]*$/ || (k in pathCall)) {
      carried = code " "
      continue
    }
    # Names this file gives std::filesystem, and lambdas of its own.
    if (match(code, /namespace[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*=[ \t]*(::)?std::filesystem[ \t]*;/)) {
      k = substr(code, RSTART, RLENGTH)
      sub(/^namespace[ \t]+/, "", k)
      sub(/[ \t]*=.*/, "", k)
      aliases[k] = 1
      lookFor = lookFor "|(^|[^A-Za-z0-9_])" k "[ \t]*::"
    }
    if (code ~ /using[ \t]+namespace[ \t]+(::)?std::filesystem/) Found(file, at, "std::filesystem", line)
    head = code
    while (match(head, /auto[ \t]*[&*]?[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*=[ \t]*\[/)) {
      k = substr(head, RSTART + 4, RLENGTH - 4)
      sub(/=.*/, "", k)
      gsub(/[ \t&*]/, "", k)
      lambdas[k] = 1
      head = substr(head, RSTART + RLENGTH)
    }
    if (code !~ lookFor) {
      if (code ~ /[^ \t]/) last = code
      continue
    }
    # Each identifier of the line with what stands before and after it.
    head = code
    before = ""
    while (match(head, /[A-Za-z_][A-Za-z0-9_]*/)) {
      name = substr(head, RSTART, RLENGTH)
      before = before substr(head, 1, RSTART - 1)
      after = substr(head, RSTART + RLENGTH)
      head = after
      prev = before
      before = before name
      # std::filesystem::NAME, or ALIAS::NAME for an alias of it.
      if (prev ~ /::[ \t]*$/) {
        k = prev
        sub(/[ \t]*::[ \t]*$/, "", k)
        if (match(k, /(std[ \t]*::[ \t]*)?[A-Za-z_][A-Za-z0-9_]*$/)) {
          k = substr(k, RSTART)
          gsub(/[ \t]/, "", k)
          if (k in aliases) {
            if (!(name in pureFs)) Found(file, at, "std::filesystem::" name, line)
            continue
          }
        }
      }
      if ((name in pathCall) && after ~ /^[ \t]*\(/) {
        if (prev ~ /(\.|->)[ \t]*$/) continue
        qualified = prev ~ /(^|[^A-Za-z0-9_:])[ \t]*(::[ \t]*)?(std[ \t]*)?::[ \t]*$/
        if (!qualified) {
          if (prev ~ /::[ \t]*$/ || (name in lambdas)) continue
          # The word or sign before the name, on this line or the last.
          k = prev
          sub(/[ \t]+$/, "", k)
          if (k == "") {
            k = last
            sub(/[ \t]+$/, "", k)
          }
          if (k ~ /[A-Za-z0-9_]$/) {
            match(k, /[A-Za-z_][A-Za-z0-9_]*$/)
            if (!(substr(k, RSTART) in keyword)) continue
          } else if (k ~ /[A-Za-z0-9_>][ \t]*[>&*]$/ && k !~ /(->|&&|>>)$/) {
            continue
          }
        }
        # std::remove(first, last, value) is the algorithm.
        if (name == "remove" && MoreThanOneArgument(after)) continue
        Found(file, at, name, line)
        continue
      }
      if (name ~ streams && (prev ~ /std[ \t]*::[ \t]*$/ || prev !~ /(::|\.|->)[ \t]*$/))
        Found(file, at, "std::" name, line)
    }
    if (code ~ /[^ \t]/) last = code
  }
  close(file)
}
'
