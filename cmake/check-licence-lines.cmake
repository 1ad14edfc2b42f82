# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DROOT=<source root> -P check-licence-lines.cmake
# Every C and C++ source and header, resource source, CMake file, shell
# script, property list, help page, manual page, desktop entry and udev rule
# template of the checkout names the suite's licence in one of its first
# three lines (after a script's "#!" line, an XML declaration, a doctype),
# in the format's own comment:
#   SPDX-License-Identifier: GPL-3.0-or-later
# Shell scripts are the *.sh files and those whose first line starts one
# with sh or bash. Build folders (those holding a CMakeCache.txt) and the
# package build's files under debian/ are not the checkout's own.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE caches "${ROOT}/CMakeCache.txt")
set(skipped "${ROOT}/.git/" "${ROOT}/debian/")
foreach(cache IN LISTS caches)
  get_filename_component(folder "${cache}" DIRECTORY)
  list(APPEND skipped "${folder}/")
endforeach()

file(GLOB_RECURSE files LIST_DIRECTORIES false "${ROOT}/*")
set(missing "")
foreach(file IN LISTS files)
  set(outside FALSE)
  foreach(prefix IN LISTS skipped)
    string(FIND "${file}" "${prefix}" at)
    if(at EQUAL 0)
      set(outside TRUE)
      break()
    endif()
  endforeach()
  if(outside)
    continue()
  endif()
  get_filename_component(name "${file}" NAME)
  if(name MATCHES "\\.(c|cpp|h|r|cmake|sh|plist|plist\\.in|html|desktop|rules\\.in|1)$" OR name STREQUAL "CMakeLists.txt")
    set(checked TRUE)
  else()
    file(STRINGS "${file}" first LIMIT_COUNT 1 LIMIT_INPUT 128)
    set(checked FALSE)
    if(first MATCHES "^#!.*[/ ](ba)?sh( |$)")
      set(checked TRUE)
    endif()
  endif()
  if(NOT checked)
    continue()
  endif()
  file(STRINGS "${file}" head LIMIT_COUNT 3)
  if(NOT head MATCHES "SPDX-License-Identifier: GPL-3\\.0-or-later")
    file(RELATIVE_PATH shown "${ROOT}" "${file}")
    list(APPEND missing "${shown}")
  endif()
endforeach()
if(missing)
  list(LENGTH missing count)
  list(JOIN missing "\n  " shown)
  message(FATAL_ERROR "${count} files name no licence in their first lines "
                      "(SPDX-License-Identifier: GPL-3.0-or-later):\n  ${shown}")
endif()
