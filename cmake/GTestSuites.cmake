# One ctest test for each GoogleTest suite of a test program, named
# <program>.<suite> and run as <program> --gtest_filter=<suite>.*
#
# The suite's tests share one process.  Under the sanitizers a start of a
# test program costs about a tenth of a CPU second (loading, registering its
# globals, the leak check at exit), more than most tests themselves; a
# process a test made those starts the greater share of the suite's running
# time.  A failing suite's output names the failing test; run that program
# with --gtest_filter to repeat it alone.
#
# Like gtest_discover_tests, the program lists its suites after each link,
# and ctest reads that list.  This file is also the script that writes it
# (cmake -P, with TEST_PROGRAM, TEST_NAME_PREFIX, TEST_WORKING_DIRECTORY and
# SUITE_LIST set).

if(CMAKE_SCRIPT_MODE_FILE)
  execute_process(COMMAND ${TEST_PROGRAM} --gtest_list_tests
                  OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TEST_PROGRAM} --gtest_list_tests failed (${result}):\n${listing}")
  endif()
  # A suite's line starts in the first column and ends its name with a dot
  # ("Suite." or "Instantiation/Suite."); test lines are indented.
  string(REGEX MATCHALL "(^|\n)[A-Za-z0-9_/]+\\." suites "${listing}")
  set(content "")
  foreach(suite IN LISTS suites)
    string(STRIP "${suite}" suite)
    string(REGEX REPLACE "\\.$" "" suite "${suite}")
    string(APPEND content
      "add_test([=[${TEST_NAME_PREFIX}.${suite}]=] [=[${TEST_PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n"
      "set_tests_properties([=[${TEST_NAME_PREFIX}.${suite}]=] PROPERTIES"
      " WORKING_DIRECTORY [=[${TEST_WORKING_DIRECTORY}]=])\n")
  endforeach()
  file(WRITE ${SUITE_LIST} "${content}")
  return()
endif()

set(GTEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(add_gtest_suites target)
  set(suite_list ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D TEST_PROGRAM=$<TARGET_FILE:${target}> -D TEST_NAME_PREFIX=${target}
            -D TEST_WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR} -D SUITE_LIST=${suite_list}
            -P ${GTEST_SUITES_SCRIPT}
    BYPRODUCTS ${suite_list}
    VERBATIM)
  # Until the program is built its list is missing; a test of that name
  # then fails rather than the suites going unnoticed.
  file(WRITE ${include_file}
    "if(EXISTS [=[${suite_list}]=])\n"
    "  include([=[${suite_list}]=])\n"
    "else()\n"
    "  add_test([=[${target}_NOT_BUILT]=] [=[${target}_NOT_BUILT]=])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
