# Helpers that keep each folder's CMakeLists short: sources are picked up by
# glob, so adding a file to a folder needs no edit here.

# folian_library(<target> <folder> [EXCLUDE <regex>] [DEPS <targets...>]
#                [SUBFOLDERS <folders...>]): the sources of <folder> and of each
# of its named sub-folders.
function(folian_library target folder)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPS;SUBFOLDERS" ${ARGN})
  set(globs ${folder}/*.cpp ${folder}/*.h)
  foreach(sub ${ARG_SUBFOLDERS})
    list(APPEND globs ${folder}/${sub}/*.cpp ${folder}/${sub}/*.h)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  set(has_cpp FALSE)
  foreach(s ${sources})
    if(s MATCHES "\\.cpp$")
      set(has_cpp TRUE)
    endif()
  endforeach()
  if(NOT has_cpp)
    # An empty library still needs one translation unit.
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
    if(NOT EXISTS ${stub})
      file(WRITE ${stub} "// no sources yet\n")
    endif()
    list(APPEND sources ${stub})
  endif()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# folian_embed(<target> <symbol> <file>): compiles <file> into <target> as
#   extern const unsigned char <symbol>[]; extern const std::size_t <symbol>_size;
function(folian_embed target symbol file)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embed_${symbol}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${out} -DSYMBOL=${symbol}
            -P ${CMAKE_SOURCE_DIR}/cmake/Embed.cmake
    DEPENDS ${file} ${CMAKE_SOURCE_DIR}/cmake/Embed.cmake
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# folian_add_test(<name> <command...>): a ctest entry that carries its whole
# environment, so ctest, an IDE and scripts/test.sh run it alike: no display,
# and in sanitizer builds the sanitizers' options with the suppressions for
# what system libraries keep until the process ends.
function(folian_add_test name)
  add_test(NAME ${name} COMMAND ${ARGN} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set(environment QT_QPA_PLATFORM=offscreen FOLIAN_SOURCE_DIR=${CMAKE_SOURCE_DIR})
  if(FOLIAN_SANITIZE OR FOLIAN_FUZZ)
    list(APPEND environment
      ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
      LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# folian_test(<target> <folder> DEPS <targets...>): one GoogleTest program per
# folder of tests, and one ctest entry per program: a process per test case
# spent twenty times the tests' own time starting up. A failing entry's output
# (gtest's brief report) names each failed case.
function(folian_test target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} folian_test_support GTest::gtest)
  folian_add_test(${target} ${target} --gtest_brief=1)
endfunction()

# folian_fuzz_target(<name> <source> DEPS <targets...>): a libFuzzer program in
# fuzzing builds; in every build a replay program that feeds the committed
# corpus tests/fuzz/corpus/<name>/ through the same entry point.
function(folian_fuzz_target name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(TARGET replay_${name} OR TARGET fuzz_${name})
    return()
  endif()
  set(corpus ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})
  if(FOLIAN_FUZZ)
    add_executable(fuzz_${name} ${source})
    target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPS})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    set_property(GLOBAL APPEND PROPERTY FOLIAN_FUZZERS fuzz_${name})
  else()
    add_executable(replay_${name} ${source} ${CMAKE_SOURCE_DIR}/tests/fuzz/replay_main.cpp)
    target_link_libraries(replay_${name} PRIVATE ${ARG_DEPS})
    folian_add_test(fuzz_replay.${name} replay_${name} ${corpus})
  endif()
endfunction()
