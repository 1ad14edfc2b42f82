# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DROOT=<source root> -P check-spelling.cmake
# The texts a person reads spell "color" one way: the resource sources (the
# windows, menus, alerts and strings), the help pages, the README,
# docs/*.md and the manual pages. Code in the pages (backticks, fenced
# blocks; bold in the manual pages, what is typed as it stands) names
# files, identifiers and arguments, which keep their own spelling.
cmake_minimum_required(VERSION 3.25)

file(GLOB sources "${ROOT}/resources/*.r" "${ROOT}/resources/help/*.html")
file(GLOB pages "${ROOT}/README.md" "${ROOT}/docs/*.md")
file(GLOB manuals "${ROOT}/packaging/man/*.1")
set(found "")
foreach(file IN LISTS sources pages manuals)
  file(READ "${file}" text)
  if(file MATCHES "\\.md$")
    string(REGEX REPLACE "```[^`]*```" "" text "${text}")
    string(REGEX REPLACE "`[^`\n]*`" "" text "${text}")
  elseif(file MATCHES "\\.1$")
    string(REGEX REPLACE "\\\\fB([^\\\\]|\\\\[^f])*\\\\f[RP]" "" text "${text}")
  endif()
  if(text MATCHES "[Cc][Oo][Ll][Oo][Uu][Rr]")
    file(RELATIVE_PATH shown "${ROOT}" "${file}")
    list(APPEND found "${shown}")
  endif()
endforeach()
if(found)
  list(JOIN found "\n  " shown)
  message(FATAL_ERROR "\"colour\" where the texts say \"color\":\n  ${shown}")
endif()
