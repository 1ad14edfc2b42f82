# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DROOT=<source dir> -DLAYERS=<folder:dep,dep|...>
#       [-DSEAMS=<folder:header,header|...>]
#       [-DNM=<nm> -DOBJECTS=<folder=object,object|...>
#        -DPROGRAMS=<folder=object,object=library,library|...>] -P check-layers.cmake
# Checks that every source of a layered tree includes only headers of its own
# folder and of the folders it declares (directly or through them): LAYERS
# names each folder, relative to ROOT, with its declared folders; SEAMS names
# the headers (relative to ROOT) of folders it does not build on that a
# folder may include all the same, the whole of what crosses from it. With the
# folders' compiled OBJECTS, it also checks that no folder uses a symbol
# that only a folder it does not build on defines, and that no folder's own
# test program (PROGRAMS: its objects and the libraries it links) links or
# calls such a folder. Includes
# are resolved the way the build finds them: a quoted name beside the file
# first, then a folder's own headers by name, then <dir/name> in a folder's
# include/ tree. The sources of a folder's tests/ are not checked: their
# programs are, by what they link.

cmake_minimum_required(VERSION 3.20)

get_filename_component(ROOT "${ROOT}" REALPATH)
string(REPLACE "|" ";" LAYERS "${LAYERS}")
set(folders "")
foreach(entry IN LISTS LAYERS)
  string(REPLACE ":" ";" parts "${entry}")
  list(POP_FRONT parts folder)
  string(REPLACE "," ";" deps "${parts}")
  list(APPEND folders "${folder}")
  set(declared_${folder} "${deps}")
endforeach()

string(REPLACE "|" ";" SEAMS "${SEAMS}")
foreach(entry IN LISTS SEAMS)
  string(REPLACE ":" ";" parts "${entry}")
  list(POP_FRONT parts folder)
  string(REPLACE "," ";" "seam_${folder}" "${parts}")
endforeach()

# Every folder reaches itself and, through its declared folders, theirs.
foreach(folder IN LISTS folders)
  set(reach "${folder}")
  set(todo "${declared_${folder}}")
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST reach)
      list(APPEND reach "${next}")
      list(APPEND todo ${declared_${next}})
    endif()
  endwhile()
  set(reach_${folder} "${reach}")
endforeach()

# Which folder owns each header name: private ones by file name, public
# ones by their path under include/.
foreach(folder IN LISTS folders)
  file(GLOB private RELATIVE "${ROOT}/${folder}" "${ROOT}/${folder}/*.h")
  foreach(h IN LISTS private)
    set("quoted_${h}" "${folder}")
  endforeach()
  file(GLOB_RECURSE public RELATIVE "${ROOT}/${folder}/include" "${ROOT}/${folder}/include/*.h")
  foreach(h IN LISTS public)
    set("angled_${h}" "${folder}")
  endforeach()
endforeach()

set(wrong "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.h")
  list(FILTER sources EXCLUDE REGEX "/tests/")
  foreach(source IN LISTS sources)
    get_filename_component(dir "${source}" DIRECTORY)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" spelled "${line}")
      set(name "${CMAKE_MATCH_1}")
      set(target "")
      set(found "")
      if(spelled MATCHES "^\"" AND EXISTS "${dir}/${name}")
        # Beside the file, or a path to another folder.
        get_filename_component(found "${dir}/${name}" REALPATH)
      elseif(spelled MATCHES "^\"" AND EXISTS "${ROOT}/${name}")
        # A path from the tree's top, which the build has on its include path.
        get_filename_component(found "${ROOT}/${name}" REALPATH)
      elseif(DEFINED "quoted_${name}")
        set(target "${quoted_${name}}")
        set(found "${ROOT}/${target}/${name}")
      elseif(DEFINED "angled_${name}")
        set(target "${angled_${name}}")
        set(found "${ROOT}/${target}/include/${name}")
      endif()
      if(found)
        file(RELATIVE_PATH found "${ROOT}" "${found}")
        string(REGEX REPLACE "/.*" "" target "${found}")
      endif()
      if(target AND NOT target IN_LIST reach_${folder} AND NOT found IN_LIST seam_${folder})
        file(RELATIVE_PATH shown "${ROOT}" "${source}")
        list(APPEND wrong "${shown} includes ${name} of ${target}/, which ${folder}/ does not build on")
      endif()
    endforeach()
  endforeach()
endforeach()

string(REPLACE "|" ";" OBJECTS "${OBJECTS}")
set(all_objects "")
foreach(entry IN LISTS OBJECTS)
  string(REGEX MATCH "^([^=]+)=(.*)$" matched "${entry}")
  string(REPLACE "," ";" objects "${CMAKE_MATCH_2}")
  list(FILTER objects INCLUDE REGEX "\\.o(bj)?$")  # not a precompiled header
  foreach(object IN LISTS objects)
    set("folder_of_${object}" "${CMAKE_MATCH_1}")
  endforeach()
  list(APPEND all_objects ${objects})
endforeach()
# A folder's own test program links the libraries of its folder and of the
# folders it builds on only, and its tests call no code of another folder.
string(REPLACE "|" ";" PROGRAMS "${PROGRAMS}")
set(programs "")
foreach(entry IN LISTS PROGRAMS)
  string(REGEX MATCH "^([^=]+)=([^=]*)=(.*)$" matched "${entry}")
  set(folder "${CMAKE_MATCH_1}")
  string(REPLACE "," ";" objects "${CMAKE_MATCH_2}")
  string(REPLACE "," ";" libraries "${CMAKE_MATCH_3}")
  foreach(object IN LISTS objects)
    set("program_of_${object}" "${folder}")
  endforeach()
  list(APPEND programs ${objects})
  foreach(library IN LISTS libraries)
    if(library STREQUAL "GlimmersetCore" OR
       (library MATCHES "^Glimmerset_(.+)$" AND NOT CMAKE_MATCH_1 IN_LIST reach_${folder}))
      list(APPEND wrong "the test program of ${folder}/ links ${library}, above the folders ${folder}/ builds on")
    endif()
  endforeach()
endforeach()
if(all_objects)
  # One run of nm over everything: its start is most of its cost.
  set(table "${CMAKE_CURRENT_BINARY_DIR}/layers.nm")
  execute_process(COMMAND ${NM} -g -A ${all_objects} ${programs} OUTPUT_FILE "${table}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} could not read the objects of the layers or their test programs")
  endif()
  file(STRINGS "${table}" symbols REGEX " [TDBRU] ")
  file(REMOVE "${table}")
  set(uses "")
  foreach(line IN LISTS symbols)
    string(REGEX MATCH "^(.+):[0-9a-f ]* ([TDBRU]) (.+)$" matched "${line}")
    if(DEFINED "program_of_${CMAKE_MATCH_1}")
      # nm reads the tests after every object of the layers: the table of
      # what each folder defines is whole by now.
      set(folder "${program_of_${CMAKE_MATCH_1}}")
      set(target "${defined_${CMAKE_MATCH_3}}")
      if(CMAKE_MATCH_2 STREQUAL "U" AND target AND NOT target IN_LIST reach_${folder})
        list(APPEND wrong "the tests of ${folder}/ use ${CMAKE_MATCH_3} of ${target}/, which ${folder}/ does not build on")
      endif()
      continue()
    endif()
    set(folder "${folder_of_${CMAKE_MATCH_1}}")
    if(CMAKE_MATCH_2 STREQUAL "U")
      list(APPEND uses "${folder}>${CMAKE_MATCH_3}")
    else()
      set("defined_${CMAKE_MATCH_3}" "${folder}")
    endif()
  endforeach()
  foreach(use IN LISTS uses)
    string(REGEX MATCH "^([^>]+)>(.+)$" matched "${use}")
    set(target "${defined_${CMAKE_MATCH_2}}")
    if(target AND NOT target IN_LIST reach_${CMAKE_MATCH_1})
      list(APPEND wrong "${CMAKE_MATCH_1}/ uses ${CMAKE_MATCH_2} of ${target}/, which it does not build on")
    endif()
  endforeach()
endif()

if(wrong)
  list(LENGTH wrong count)
  list(JOIN wrong "\n  " lines)
  message(FATAL_ERROR "${count} include(s) or symbol(s) against the layers:\n  ${lines}\n"
    "A folder builds on the folders its CMakeLists.txt declares; reach a folder above through the message bus or a hook it holds.")
endif()
