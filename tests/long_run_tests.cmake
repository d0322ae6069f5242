# Long runs of the program as users start it: a million random keys through
# the built program on the script display. Under the sanitizers the program
# runs some twenty times slower, so that build takes a tenth of the keys.
if(NOT TARGET vantrill)
  return()
endif()

set(random_key_count 1000000)
if(VANTRILL_SANITIZE)
  set(random_key_count 100000)
endif()

add_executable(random_keys tools/random_keys.cpp)
add_test(NAME vantrill_takes_a_million_random_keys
  COMMAND sh ${CMAKE_SOURCE_DIR}/tests/app/million_keystrokes.sh
          $<TARGET_FILE:vantrill> $<TARGET_FILE:random_keys> ${random_key_count})
