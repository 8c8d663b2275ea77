# Shared build helpers. Folders add their children with
# qipan_add_subdirectories(), so a new module only needs its own CMakeLists.txt.

function(qipan_apply_global_flags)
  add_compile_options(-Wall -Wextra -Wpedantic)
  if(QIPAN_WERROR)
    add_compile_options(-Werror)
  endif()
  if(QIPAN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
  endif()
endfunction()

# Adds every immediate subdirectory of the current source folder that holds a
# CMakeLists.txt, in name order, skipping the names given.
function(qipan_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(child IN_LIST ARGN)
      continue()
    endif()
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

include(GoogleTest)

# qipan_add_gtest(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable, registered with CTest test by test. GoogleTest
# itself is looked for in tests/CMakeLists.txt, the only place tests are made.
function(qipan_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/tests)
  # Shared test helpers live in tests/support/ ("support/LogCapture.h").
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # The folders are also compiled in, for tests that read fixtures or run
  # the built programs. (Only one ENVIRONMENT entry survives test discovery.)
  target_compile_definitions(${name} PRIVATE QIPAN_TEST_BUILD_DIR="${CMAKE_BINARY_DIR}"
                             QIPAN_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                       PROPERTIES ENVIRONMENT "QIPAN_BUILD_DIR=${CMAKE_BINARY_DIR}")
endfunction()

# qipan_add_bench(<name> SOURCES <files...> LIBS <targets...>)
function(qipan_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  # The helpers the benchmarks share (bench/common/).
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/bench)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/bench)
endfunction()
