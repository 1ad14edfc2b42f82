# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DROOT=<source root> -P check-help-lines.cmake
# The help pages are sources as written, and read as such: lintian takes an
# HTML file with a line over 512 characters for minified output and asks for
# its source (source-is-missing). Every line of them stays within 512.
cmake_minimum_required(VERSION 3.25)

file(GLOB pages "${ROOT}/resources/help/*.html")
string(REPEAT "[^\n]" 513 long)
set(found "")
foreach(page IN LISTS pages)
  file(READ "${page}" text)
  if(text MATCHES "${long}")
    file(RELATIVE_PATH shown "${ROOT}" "${page}")
    string(SUBSTRING "${CMAKE_MATCH_0}" 0 60 start)
    list(APPEND found "${shown}: ${start}…")
  endif()
endforeach()
if(found)
  list(JOIN found "\n  " shown)
  message(FATAL_ERROR "help page lines over 512 characters:\n  ${shown}")
endif()
