# Tests of the program as users start it: its command line, run both as a
# function and through the built program.
if(NOT TARGET vantrill)
  return()
endif()

add_executable(app_tests app/command_line_test.cpp ${PROJECT_SOURCE_DIR}/app/command_line.cpp)
target_include_directories(app_tests PRIVATE ${PROJECT_SOURCE_DIR}/app)
target_compile_definitions(app_tests PRIVATE VANTRILL_VERSION="${PROJECT_VERSION}")
target_link_libraries(app_tests PRIVATE vantrill_precise GTest::gtest GTest::gtest_main)
gtest_discover_tests(app_tests DISCOVERY_TIMEOUT 60)

# The program answers --version with status 0 and the project's version.
add_test(NAME vantrill_prints_its_version
  COMMAND sh -c [[out=$("$0" --version); status=$?; echo "$out"; test "$status" -eq 0 &&
test "$out" = "vantrill $1"]]
          $<TARGET_FILE:vantrill> ${PROJECT_VERSION})
# An argument it does not take ends the program with status 2 and one line
# on the error output.
add_test(NAME vantrill_refuses_an_unknown_argument
  COMMAND sh -c [[out=$("$0" --frobnicate 2>&1); status=$?; echo "$out"; test "$status" -eq 2 &&
test "$out" = "vantrill: unexpected argument '--frobnicate'; try 'vantrill --help'"]]
          $<TARGET_FILE:vantrill>)

# The entries offer the clock in Universal Time, with TZ set to zones far
# from Greenwich.
add_test(NAME vantrill_offers_universal_time
  COMMAND sh ${CMAKE_SOURCE_DIR}/tests/platform/universal_clock.sh $<TARGET_FILE:vantrill>)

# The README's screenshots are what the program draws now: they are made
# again with the script display and compared byte for byte.
add_executable(four_by_three tools/four_by_three.cpp)
target_link_libraries(four_by_three PRIVATE vantrill_script vantrill_test_png)
add_test(NAME screenshots_are_current
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/screenshots.sh --check
          $<TARGET_FILE:vantrill> $<TARGET_FILE:four_by_three>)

# A wrong display setting or script, and a window with no display server to
# show it, each give one clear line and their exit status.
if(VANTRILL_BUILD_WINDOW)
  add_test(NAME display_choice_errors
    COMMAND sh ${CMAKE_SOURCE_DIR}/tests/app/display_choice_errors.sh $<TARGET_FILE:vantrill>)
endif()

# Output that cannot be written (a full disk, a closed descriptor, a pipe
# nobody reads) ends the program with status 1 and a line that says so; a
# script that cannot be read, or is larger than 64 MiB, is refused with
# status 2 and its cause.
add_test(NAME vantrill_write_errors
  COMMAND sh ${CMAKE_SOURCE_DIR}/tests/app/write_errors.sh $<TARGET_FILE:vantrill>)
add_test(NAME script_input_errors
  COMMAND sh ${CMAKE_SOURCE_DIR}/tests/app/script_input_errors.sh $<TARGET_FILE:vantrill>)
# A script's keys take a few bytes each, and memory that runs out ends the
# program with one line (skipped where the program cannot run under a limit
# on its address space, as under the sanitizers).
add_test(NAME script_memory_limits
  COMMAND sh ${CMAKE_SOURCE_DIR}/tests/app/memory_limits.sh $<TARGET_FILE:vantrill>)
set_tests_properties(script_memory_limits PROPERTIES SKIP_RETURN_CODE 77)
