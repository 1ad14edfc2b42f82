# cmake -DROOT=<source dir> -DLAYERS=<folder:dep,dep|...>
#       [-DNM=<nm> -DOBJECTS=<folder=object,object|...>] -P check-layers.cmake
# Checks that every source of a layered tree includes only headers of its own
# folder and of the folders it declares (directly or through them): LAYERS
# names each folder, relative to ROOT, with its declared folders. With the
# folders' compiled OBJECTS, it also checks that no folder uses a symbol
# that only a folder it does not build on defines. Includes
# are resolved the way the build finds them: a quoted name beside the file
# first, then a folder's own headers by name, then <dir/name> in a folder's
# include/ tree. A folder's tests/ drive the whole framework through its
# entry, as a host does, and are not checked.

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
      if(spelled MATCHES "^\"" AND EXISTS "${dir}/${name}")
        # Beside the file, or a path to another folder.
        get_filename_component(found "${dir}/${name}" REALPATH)
        file(RELATIVE_PATH found "${ROOT}" "${found}")
        string(REGEX REPLACE "/.*" "" target "${found}")
      elseif(DEFINED "quoted_${name}")
        set(target "${quoted_${name}}")
      elseif(DEFINED "angled_${name}")
        set(target "${angled_${name}}")
      endif()
      if(target AND NOT target IN_LIST reach_${folder})
        file(RELATIVE_PATH shown "${ROOT}" "${source}")
        list(APPEND wrong "${shown} includes ${name} of ${target}/, which ${folder}/ does not build on")
      endif()
    endforeach()
  endforeach()
endforeach()

string(REPLACE "|" ";" OBJECTS "${OBJECTS}")
foreach(entry IN LISTS OBJECTS)
  string(REGEX MATCH "^([^=]+)=(.*)$" matched "${entry}")
  set(folder "${CMAKE_MATCH_1}")
  string(REPLACE "," ";" objects "${CMAKE_MATCH_2}")
  list(FILTER objects INCLUDE REGEX "\\.o(bj)?$")  # not a precompiled header
  set(table "${CMAKE_CURRENT_BINARY_DIR}/layers-${folder}.nm")
  execute_process(COMMAND ${NM} -g ${objects} OUTPUT_FILE "${table}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} could not read ${objects}")
  endif()
  file(STRINGS "${table}" symbols REGEX " [TDBRU] ")
  file(REMOVE "${table}")
  set(used_${folder} "")
  foreach(line IN LISTS symbols)
    string(REGEX MATCH " ([TDBRU]) (.+)$" matched "${line}")
    if(CMAKE_MATCH_1 STREQUAL "U")
      list(APPEND used_${folder} "${CMAKE_MATCH_2}")
    else()
      set("defined_${CMAKE_MATCH_2}" "${folder}")
    endif()
  endforeach()
endforeach()
foreach(entry IN LISTS OBJECTS)
  string(REGEX REPLACE "=.*" "" folder "${entry}")
  foreach(symbol IN LISTS used_${folder})
    set(target "${defined_${symbol}}")
    if(target AND NOT target IN_LIST reach_${folder})
      list(APPEND wrong "${folder}/ uses ${symbol} of ${target}/, which it does not build on")
    endif()
  endforeach()
endforeach()

if(wrong)
  list(LENGTH wrong count)
  list(JOIN wrong "\n  " lines)
  message(FATAL_ERROR "${count} include(s) or symbol(s) against the layers:\n  ${lines}\n"
    "A folder builds on the folders its CMakeLists.txt declares; reach a folder above through the message bus or a hook it holds.")
endif()
