# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers shared by every folder of the build.
include(GoogleTest)

# Tests draw text from these font files, so their pictures are the same on
# every machine.
set(SUITE_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of the DejaVu faces tests draw with")

# Test code (the tests, their fixtures and support, fuzz replays, stress
# programs) is compiled once per change and run once, so it is built for
# compile speed in every configuration: by clang, unoptimised, with one
# precompiled header built with these very flags (GoogleTest and the
# standard headers tests and their fixtures use; <filesystem> alone is about
# half a second of parsing per unit). In a gcc build too: clang compiles our
# test units in about half gcc's time and reads only what a unit needs of the
# header. The libraries and plug-ins under test keep the build's compiler
# and optimisation, so the Release build tests the code as it ships. Without
# clang, a gcc build compiles its test code at -Og, with no shared header.
if(BUILD_TESTING AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  find_program(SUITE_TEST_CXX NAMES clang++-16 clang++ DOC "clang that compiles the test code of a gcc build")
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR SUITE_TEST_CXX)
  set(SUITE_TEST_COMPILE_OPTIONS -O0)
else()
  set(SUITE_TEST_COMPILE_OPTIONS -Og)
endif()
# A sanitized build's test code checks its memory accesses through calls into
# the sanitizer rather than inline code (the same checks, a fraction of the
# code to generate at -O0) and carries no line tables: together a fifth of
# its compile. Its reports name the test code's functions, and the lines of
# the library code under test, which keeps its own.
if(SUITE_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND SUITE_TEST_COMPILE_OPTIONS -g0 "SHELL:-mllvm -asan-instrumentation-with-call-threshold=0")
endif()
# Fortified functions need optimised code (the shipped code keeps them).
if(CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  list(APPEND SUITE_TEST_COMPILE_OPTIONS -U_FORTIFY_SOURCE)
endif()

# suite_test_code(<target> [PCH])
# Compiles <target> as test code; PCH: with the shared precompiled header.
function(suite_test_code target)
  cmake_parse_arguments(T "PCH" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE ${SUITE_TEST_COMPILE_OPTIONS})
  if(SUITE_TEST_CXX)
    set(launcher sh ${PROJECT_SOURCE_DIR}/cmake/test-compiler ${SUITE_TEST_CXX} ${CMAKE_CXX_COMPILER}
        ${CMAKE_CXX_COMPILER_LAUNCHER})
    set_target_properties(${target} PROPERTIES DISABLE_PRECOMPILE_HEADERS OFF CXX_COMPILER_LAUNCHER "${launcher}")
  endif()
  if(T_PCH)
    target_precompile_headers(${target} REUSE_FROM SuiteTestPch)
  endif()
  set_target_properties(${target} PROPERTIES SUITE_TEST_CODE ON)
endfunction()

# suite_hot_test_sources(<target> <files...>)
# Test code that reads the screen pixel by pixel (text matched glyph by
# glyph, pictures placed on their original, screenfuls kept as pictures) is
# compiled at -O2, still checked by the sanitizers, and so without the
# shared header, which is built unoptimised: at -O0 those loops were a good
# part of the real-window tests' time, more than the program under test's.
function(suite_hot_test_sources target)
  foreach(f ${ARGN})
    get_filename_component(abs ${f} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(SOURCE ${abs} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS -O2)
    set_property(SOURCE ${abs} TARGET_DIRECTORY ${target} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
  endforeach()
endfunction()

# suite_test_fixtures()
# Every library and program made in a tests/ folder (the plug-ins, bundles
# and helper programs the tests load or start) is test code too. Called once
# every folder is added.
function(suite_test_fixtures)
  suite_all_targets(targets)
  foreach(target ${targets})
    suite_in_tests_folder(${target} in_tests)
    get_target_property(type ${target} TYPE)
    get_target_property(done ${target} SUITE_TEST_CODE)
    if(in_tests AND NOT done
       AND type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      suite_test_code(${target})
    endif()
  endforeach()
endfunction()

# suite_programs_load_everything(<programs...>)
# Each program depends on every plug-in and every data target of the build
# outside test code (the bundles, resource files, film templates, tables
# and profiles in the stage), all of which it may load: building one
# program alone gives it everything the package ships beside it. Called
# once every folder is added, after suite_test_fixtures.
function(suite_programs_load_everything)
  suite_all_targets(targets)
  set(loaded)
  foreach(target ${targets})
    suite_in_tests_folder(${target} in_tests)
    get_target_property(type ${target} TYPE)
    get_target_property(test ${target} SUITE_TEST_CODE)
    get_target_property(aside ${target} EXCLUDE_FROM_ALL)
    if(NOT test AND NOT aside AND NOT in_tests AND type MATCHES "^(MODULE_LIBRARY|UTILITY)$")
      list(APPEND loaded ${target})
    endif()
  endforeach()
  foreach(program ${ARGN})
    add_dependencies(${program} ${loaded})
  endforeach()
endfunction()

# suite_in_tests_folder(<target> <out>)
# Whether the target is made in a tests/ folder of the sources (the folders
# above the checkout, whatever their names, do not count).
function(suite_in_tests_folder target out)
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
  if(rel MATCHES "(^|/)tests(/|$)")
    set(${out} ON PARENT_SCOPE)
  else()
    set(${out} OFF PARENT_SCOPE)
  endif()
endfunction()

# suite_all_targets(<out>)
# Every target the build defines, folder by folder.
function(suite_all_targets out)
  set(dirs ${PROJECT_SOURCE_DIR})
  set(all)
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${children})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND all ${targets})
  endwhile()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

if(BUILD_TESTING)
  file(WRITE ${CMAKE_BINARY_DIR}/suite_test_pch.cpp "")
  add_library(SuiteTestPch OBJECT ${CMAKE_BINARY_DIR}/suite_test_pch.cpp)
  target_link_libraries(SuiteTestPch PRIVATE GTest::gtest)
  suite_test_code(SuiteTestPch)
  # Built as executables are (-fPIE), or the compiler refuses the header in them.
  set_target_properties(SuiteTestPch PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(SuiteTestPch PRIVATE -fPIE)
  target_precompile_headers(SuiteTestPch PRIVATE <gtest/gtest.h>
    <algorithm> <array> <cmath> <cstdint> <cstdlib> <cstring> <filesystem> <fstream>
    <functional> <map> <memory> <mutex> <optional> <sstream> <string> <thread> <vector>)
endif()

# suite_add_gtest(<name> SOURCES <files...> LIBS <targets...> [SHARDS <n>] [LONG])
# One GoogleTest program, compiled as one unit: the files' own headers, and
# the code GoogleTest and the standard library instantiate for them, are
# compiled once rather than once a file, which is most of a test file's cost.
# The unit includes the files by their path below the source root, so the
# compiler cache finds it the same in every clone. The program runs as one
# CTest test, or as <n> tests named <name>.<i> that each run every n-th case
# (GoogleTest's sharding), so that a long program does not hold up the run.
# A LONG program's tests, and every shard, are started before the others.
function(suite_add_gtest name)
  cmake_parse_arguments(T "LONG" "SHARDS" "SOURCES;LIBS" ${ARGN})
  set(unity ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  set(text "// The test files of ${name}, compiled as one unit (cmake/Suite.cmake).\n")
  foreach(s ${T_SOURCES})
    get_filename_component(abs ${s} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
    string(APPEND text "#include \"${rel}\"\n")
  endforeach()
  file(WRITE ${unity}.new "${text}")
  configure_file(${unity}.new ${unity} COPYONLY)
  add_executable(${name} ${unity})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  suite_test_code(${name} PCH)
  target_link_libraries(${name} PRIVATE ${T_LIBS} TestSupport GTest::gtest TestMain)
  set(env "SUITE_STAGE=${SUITE_STAGE};SUITE_FONT_DIR=${SUITE_FONT_DIR}")
  if(NOT T_SHARDS OR T_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
    if(T_LONG)
      set_tests_properties(${name} PROPERTIES COST ${SUITE_LONG_TEST_COST})
    endif()
    return()
  endif()
  math(EXPR last "${T_SHARDS} - 1")
  foreach(i RANGE ${last})
    add_test(NAME ${name}.${i} COMMAND ${name})
    set_tests_properties(${name}.${i} PROPERTIES COST ${SUITE_LONG_TEST_COST}
      ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${i}")
  endforeach()
endfunction()

# CTest starts the tests of highest cost first (a fresh build has no timings
# of its own yet); tests that run for seconds get this one.
set(SUITE_LONG_TEST_COST 100)
# Runs a test on a virtual X server of its own: ${SUITE_ON_XVFB} WxHxD program...
# Such tests carry the label "display" (the package build runs the others).
set(SUITE_ON_XVFB sh ${PROJECT_SOURCE_DIR}/testsupport/xdesktop/on-xvfb.sh)

# suite_add_benchmark(<name> SOURCES <files...> LIBS <targets...>)
# Figures come from a Release build; a sanitized build (the test command's)
# compiles them as cheaply as a test, to prove they compile.
function(suite_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${B_SOURCES})
  if(SUITE_SANITIZE)
    suite_test_code(${name} PCH)
  endif()
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
endfunction()

# suite_hot_sources(<target> <files...>)
# The units a scan spends most of its time in (the pixel kernels, the
# colour rows, interpolation, the engine's line routines) are compiled at
# -O3, the level their benchmarks were tuned at, after the build's own flags
# (in the shipped build the distribution's -O2 and hardening, which stay):
# docs/building.md has the figures. The sanitized, thread-sanitized and
# fuzzing builds keep their own levels.
function(suite_hot_sources target)
  if(SUITE_SANITIZE OR SUITE_TSAN OR SUITE_FUZZ)
    return()
  endif()
  foreach(f ${ARGN})
    get_filename_component(abs ${f} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(SOURCE ${abs} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS -O3)
  endforeach()
endfunction()

# suite_precompile_std(<library>)
# Precompiles, per library, the standard headers most of its units include:
# in C++20 <algorithm> and <memory> alone are tens of thousands of lines that
# every unit would otherwise parse again.
function(suite_precompile_std target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring>
    <memory> <mutex> <optional> <string> <unordered_map> <vector>)
endfunction()

# suite_layer(<library> <prefix> <folder> LINKS <targets...> [BUILDS_ON <folders...>])
# One folder of a library built in layers: the object library
# <prefix>_<folder>, whose code goes into <library>, on the outside targets
# LINKS names and the layers of the folders BUILDS_ON names, and on nothing
# else. The folder's own headers are seen by the folders built on it, its
# include/ by every user of <library>. The first layer's precompiled header
# serves the others. The global property <PREFIX>_LAYERS records each layer,
# in order, as "folder:folder,folder" for the layers check.
function(suite_layer library prefix folder)
  cmake_parse_arguments(PARSE_ARGV 3 L "" "" "LINKS;BUILDS_ON")
  set(target ${prefix}_${folder})
  add_library(${target} OBJECT)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  list(TRANSFORM L_BUILDS_ON PREPEND ${prefix}_ OUTPUT_VARIABLE below)
  target_link_libraries(${target} PUBLIC ${L_LINKS} ${below})
  target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_include_directories(${library} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  endif()
  string(TOUPPER "${prefix}_LAYERS" property)
  get_property(layers GLOBAL PROPERTY ${property})
  if(layers)
    list(GET layers 0 first)
    string(REGEX REPLACE ":.*" "" first "${first}")
    target_precompile_headers(${target} REUSE_FROM ${prefix}_${first})
  else()
    suite_precompile_std(${target})
  endif()
  target_link_libraries(${library} PRIVATE ${target})
  list(JOIN L_BUILDS_ON "," declared)
  set_property(GLOBAL APPEND PROPERTY ${property} "${folder}:${declared}")
  suite_glob_sources(${target})
endfunction()

# suite_glob_tests(LIBS <targets...> [SHARDS <n>] [LONG])
# Every <unit>_test.cpp of the calling folder goes into the folder's test
# program, <folder>_tests (toolbox/files/tests: toolbox_files_tests).
function(suite_glob_tests)
  cmake_parse_arguments(G "LONG" "SHARDS" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${rel})
  if(G_LONG)
    set(long LONG)
  endif()
  suite_add_gtest(${name} SOURCES ${tests} LIBS ${G_LIBS} SHARDS ${G_SHARDS} ${long})
endfunction()

# suite_glob_sources(<target>)
# Adds every .cpp of the calling folder to <target>, and the folder's tests/.
function(suite_glob_sources target)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  target_sources(${target} PRIVATE ${srcs})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  endif()
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  suite_add_tests()
endfunction()

# suite_add_tests()
# Adds the calling folder's tests/, where there is one, when tests are
# built (BUILD_TESTING): without it (the Debian package built with
# nocheck) nothing made there is defined, and GoogleTest is not needed.
function(suite_add_tests)
  if(BUILD_TESTING AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
    add_subdirectory(tests)
  endif()
endfunction()

# Adds each child folder of the calling folder that has a CMakeLists.txt.
function(suite_add_children)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(c ${children})
    if(IS_DIRECTORY ${c} AND EXISTS ${c}/CMakeLists.txt AND NOT c MATCHES "/tests$")
      add_subdirectory(${c})
    endif()
  endforeach()
endfunction()

# A library whose folders hold no sources yet still has to configure.
function(suite_ensure_sources target)
  get_target_property(srcs ${target} SOURCES)
  if(NOT srcs)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp "")
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
  endif()
endfunction()

# suite_build_tool(<name> SOURCES <files...> LIBS <targets...>)
# A program the build runs to make what it ships (resource files, tables,
# profiles, templates), one of the target build_tools. A cross build runs
# the one built for the build machine in SUITE_BUILD_TOOLS instead
# (tools/CMakeLists.txt).
function(suite_build_tool name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(CMAKE_CROSSCOMPILING)
    add_executable(${name} IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${SUITE_BUILD_TOOLS}/stage/bin/${name})
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  add_dependencies(build_tools ${name})
endfunction()

# suite_compile_resources(<target> OUTPUT <file> SOURCES <files...>)
# Compiles readable resource sources (relative to the calling folder) into
# one resource file at build time; a relative OUTPUT lands in the calling
# folder's build folder. Files the sources include are tracked as well.
# Every module table the file holds is checked (tools/ssqcheck); a file with
# a bad table fails the build and is not kept. The list of the files the
# sources include (which names the build folder) lies in the calling
# folder's build folder, not beside the resource file in the stage, whose
# folders are installed whole.
function(suite_compile_resources target)
  cmake_parse_arguments(R "" "OUTPUT" "SOURCES" ${ARGN})
  set(sources)
  foreach(s ${R_SOURCES})
    get_filename_component(abs ${s} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND sources ${abs})
  endforeach()
  get_filename_component(out ${R_OUTPUT} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
  get_filename_component(outdir ${out} DIRECTORY)
  file(REMOVE ${out}.d)  # where build folders made before kept the list
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
    COMMAND rescomp -o ${out} -d ${CMAKE_CURRENT_BINARY_DIR}/${target}.d ${sources}
    COMMAND ssqcheck --remove-bad ${out}
    DEPENDS rescomp ssqcheck ${sources}
    DEPFILE ${CMAKE_CURRENT_BINARY_DIR}/${target}.d
    COMMENT "Compiling resources into ${out}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${out})
endfunction()

# suite_unity_build_libraries()
# Compiles every library folder by folder: the .cpp files of one folder are
# one unit (a unity build), so the headers they share are parsed and the
# code they instantiate is compiled once a folder instead of once a file. A
# name a file keeps to itself (static, or in an unnamed namespace) must
# therefore be unique within its folder. Files built with flags of their own
# (the vector kernels) stay units of their own. Like a test program's unit,
# each folder's unit includes its files by a relative path, so the compiler
# cache finds it the same in every clone. Called once every folder is added.
function(suite_unity_build_libraries)
  suite_all_targets(targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC|SHARED|MODULE|OBJECT)_LIBRARY$")
      suite_unity_build(${target})
    endif()
  endforeach()
endfunction()

# Every program, library and plug-in finds the stage's libraries through a
# run path relative to its own folder, wherever the stage is copied to.
# Called once every folder is added.
function(suite_relocatable_run_paths)
  suite_all_targets(targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      get_target_property(out ${target} RUNTIME_OUTPUT_DIRECTORY)
    elseif(type MATCHES "^(SHARED|MODULE)_LIBRARY$")
      get_target_property(out ${target} LIBRARY_OUTPUT_DIRECTORY)
    else()
      continue()
    endif()
    if(NOT out)
      get_target_property(out ${target} BINARY_DIR)
    endif()
    file(RELATIVE_PATH rel ${out} ${SUITE_STAGE_LIB})
    set(path "$ORIGIN")
    if(rel)
      string(APPEND path "/${rel}")
    endif()
    set_property(TARGET ${target} APPEND PROPERTY BUILD_RPATH "${path}")
  endforeach()
endfunction()

function(suite_unity_build target)
  get_target_property(srcs ${target} SOURCES)
  if(NOT srcs)
    return()
  endif()
  get_target_property(base ${target} SOURCE_DIR)
  get_target_property(bin ${target} BINARY_DIR)
  set(kept)
  set(folders)
  foreach(s ${srcs})
    get_filename_component(abs ${s} ABSOLUTE BASE_DIR ${base})
    get_source_file_property(options ${abs} TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
    string(FIND ${abs} ${PROJECT_SOURCE_DIR}/ at)
    if(NOT abs MATCHES "\\.cpp$" OR options OR NOT at EQUAL 0)
      list(APPEND kept ${s})
      continue()
    endif()
    get_filename_component(dir ${abs} DIRECTORY)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
    string(MAKE_C_IDENTIFIER "${rel}" folder)
    list(APPEND folders ${folder})
    list(APPEND files_${folder} ${abs})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder ${folders})
    list(LENGTH files_${folder} count)
    if(count LESS 2)
      list(APPEND kept ${files_${folder}})
      continue()
    endif()
    set(unity ${bin}/unity/${target}_${folder}.cpp)
    set(text "// The files of one folder of ${target}, compiled as one unit (cmake/Suite.cmake).\n")
    foreach(abs ${files_${folder}})
      file(RELATIVE_PATH rel ${bin}/unity ${abs})
      string(APPEND text "#include \"${rel}\"\n")
    endforeach()
    file(WRITE ${unity}.new "${text}")
    configure_file(${unity}.new ${unity} COPYONLY)
    list(APPEND kept ${unity})
  endforeach()
  # The folder's unit takes its files' place in this target only.
  set_property(TARGET ${target} PROPERTY SOURCES ${kept})
endfunction()
