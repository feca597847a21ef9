# Helpers shared by every folder of the project.

# veltra_add_test(<name> SOURCES ... [LIBS ...] [QT])
# A GoogleTest executable registered with ctest as one entry: its cases run in one process, so
# each pays for the program's and Qt's start once. It is built into the runtime folder, so
# lookups of the runtime folder work in tests as they do in the program. Every case runs in a
# fresh temporary current folder with the recording UI responder installed; QT cases run on
# the offscreen platform.
function(veltra_add_test name)
  if(NOT VELTRA_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # Test sources are small beside the headers they include (GoogleTest, Qt, the standard
  # library): compiled eight to a unit, those are parsed and instantiated once per unit.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${VELTRA_UNITY_TESTS} UNITY_BUILD_BATCH_SIZE 8)
  if(VELTRA_UNITY_TESTS)
    # Once the folder has given the program all its sources and settings (a deferred call reads
    # its arguments when it runs, so the name is written into it now).
    cmake_language(EVAL CODE "cmake_language(DEFER CALL veltra_check_one_unit [[${name}]])")
  endif()
  # The code under test is in the libraries, optimised as built; the tests' own code only calls
  # it, and compiles in little more than half the time unoptimised.
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${name} PRIVATE -O0)
  endif()
  if(T_QT)
    target_link_libraries(${name} PRIVATE vl_testing_qt_main)
  else()
    target_link_libraries(${name} PRIVATE vl_testing_main)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  set_property(GLOBAL APPEND PROPERTY VELTRA_TEST_PROGRAMS ${name})
endfunction()

# veltra_check_one_unit(<test program>)
# The units of eight take the program's sources in their order, so adding or removing a file
# brings other files together in a unit. The target <test program>_one_unit compiles all of them
# in one unit, only checked (-fsyntax-only): a file-local name that two of the files define fails
# the build there, whichever units the files fall in. Sources compiled alone are left out; a
# program of one unit is checked by its own build.
function(veltra_check_one_unit name)
  get_target_property(unity ${name} UNITY_BUILD)
  if(NOT unity)
    return()
  endif()
  get_target_property(sources ${name} SOURCES)
  set(unit_sources "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_source_file_property(alone ${source} SKIP_UNITY_BUILD_INCLUSION)
    if(NOT alone)
      list(APPEND unit_sources ${source})
    endif()
  endforeach()
  list(LENGTH unit_sources count)
  get_target_property(batch ${name} UNITY_BUILD_BATCH_SIZE)
  if(count LESS_EQUAL batch)
    return()
  endif()
  set(check ${name}_one_unit)
  add_library(${check} OBJECT ${unit_sources})
  get_target_property(automoc ${name} AUTOMOC)
  set_target_properties(${check} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0 AUTOMOC ${automoc}
    CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/check_only.sh)
  foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS LINK_LIBRARIES)
    get_target_property(values ${name} ${property})
    if(values)
      set_property(TARGET ${check} PROPERTY ${property} ${values})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VELTRA_TEST_CHECKS ${check})
endfunction()

# veltra_add_transformation_module(<name> SOURCES ... [LIBS ...] [OUTPUT_DIR dir])
# A library loaded by file name that carries its own copy of static code: hidden symbols,
# -Bsymbolic so that its calls never bind to another module's copy, no "lib" prefix.
function(veltra_add_transformation_module name)
  cmake_parse_arguments(M "" "OUTPUT_DIR" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${M_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "")
  if(M_OUTPUT_DIR)
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${M_OUTPUT_DIR})
  endif()
  target_link_options(${name} PRIVATE -Wl,-Bsymbolic -Wl,--exclude-libs,ALL)
  target_link_libraries(${name} PRIVATE ${M_LIBS})
endfunction()

# veltra_add_corpus_replay(<test program> ENTRIES <entry file>...)
# The test program replays the saved fuzz inputs (fuzz/corpus and fuzz/crashes) through the
# named entries of fuzz/entries, the code the fuzz targets run; the targets themselves are
# built only from the fuzz folder, with clang.
function(veltra_add_corpus_replay name)
  if(NOT TARGET ${name})
    return()
  endif()
  cmake_parse_arguments(R "" "" "ENTRIES" ${ARGN})
  set(fuzz_dir ${CMAKE_SOURCE_DIR}/fuzz)
  foreach(entry ${R_ENTRIES})
    target_sources(${name} PRIVATE ${fuzz_dir}/entries/${entry}.cpp)
    # Entries keep file-local helpers of their own.
    set_source_files_properties(${fuzz_dir}/entries/${entry}.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
  target_include_directories(${name} PRIVATE ${fuzz_dir}/entries ${fuzz_dir}/replay)
  target_compile_definitions(${name} PRIVATE VELTRA_FUZZ_DIR="${fuzz_dir}")
endfunction()
