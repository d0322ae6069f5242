# The browser page's test (tests/web/page_test.sh, run by scripts/test.sh
# beside a build of the page) compares the page's canvas with the script
# display's snapshots through this tool.
if(EMSCRIPTEN)
  return()
endif()

add_executable(canvas_compare web/canvas_compare.cpp)
target_include_directories(canvas_compare PRIVATE tools)
target_link_libraries(canvas_compare PRIVATE vantrill_script vantrill_test_png)
