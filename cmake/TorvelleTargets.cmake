# Sources are picked up per folder, so adding a file needs no CMake edit.
function(torvelle_sources out)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# One test executable per folder of tests/, sharing the test main.
function(torvelle_add_test_folder name)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp
                                   ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h)
  if(NOT srcs)
    return()
  endif()
  set(target test_${name})
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE torvelle_testsupport ${ARGN})
  torvelle_precompile_like(${target} torvelle_testsupport)
  # The end-to-end tests mostly wait on the game's pacing: they take none
  # of the processors (the "cpus" resource, handed out by the test command)
  # that the building and the computing tests need, but one of the
  # places for waiting tests ("waits"). They are the longest, so they start
  # first, also in a new checkout that has no timings of an earlier run.
  if(name STREQUAL "e2e")
    set(props LABELS waiting RESOURCE_GROUPS waits:1 COST 1000)
  else()
    set(props RESOURCE_GROUPS cpus:1)
  endif()
  # The real-window tests share one X server: one at a time, so that no
  # window of one lies over a window that another reads back.
  if(name STREQUAL "xwindow")
    list(APPEND props RESOURCE_LOCK x-server)
  endif()
  # LeakSanitizer reads the known leaks of the libraries underneath, each
  # explained there, from scripts/lsan.supp; the programs a test starts
  # inherit it.
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "TORVELLE_TEST_OUT=${CMAKE_BINARY_DIR}/test-output"
               ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/scripts/lsan.supp"
               ${props}
    DISCOVERY_TIMEOUT 60)
endfunction()

# Precompiled headers: the Qt and standard headers nearly every source
# includes (and GoogleTest for the tests), compiled once per target.
set(TORVELLE_PCH_HEADERS
  <QString> <QByteArray> <QList> <QStringList> <QImage>
  <array> <cstdint> <functional> <memory> <optional> <vector>)

function(torvelle_precompile target)
  if(TORVELLE_PCH)
    target_precompile_headers(${target} PRIVATE ${TORVELLE_PCH_HEADERS} ${ARGN})
    # ccache recognises the header as a precompiled one.
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()

# The test programs share one precompiled header (the test support
# library's) instead of each compiling its own.
function(torvelle_precompile_like target from)
  if(TORVELLE_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()
