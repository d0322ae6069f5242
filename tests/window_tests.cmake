# The window display as a person uses it: the program in a window on a
# virtual X server, typed to with xdotool and read back with xwd. Two
# test-only tools: one compares a window dump with a script display
# snapshot, the other asks the window to close as a window manager does.
if(NOT VANTRILL_BUILD_WINDOW OR NOT TARGET vantrill)
  return()
endif()

find_package(X11 REQUIRED)

add_executable(window_capture_compare tools/window_capture_compare.cpp tools/xwd_image.cpp)
target_link_libraries(window_capture_compare PRIVATE vantrill_script vantrill_test_png)

add_executable(window_close_request tools/window_close_request.cpp)
target_link_libraries(window_close_request PRIVATE X11::X11)

# For scripts/measure-type-ahead.sh: when the window's picture last changed.
add_executable(window_watch tools/window_watch.cpp)
target_link_libraries(window_watch PRIVATE X11::X11)

# Exit status 77 is a skip: Xvfb, xdotool, xwd or xwininfo is not
# installed. The lock keeps it from running beside any other test that
# starts an X server. On a machine without a graphics processor the window
# draws into its own pixels; the second run draws the same session through
# an SDL renderer, as on a machine with one.
add_test(NAME window_session
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/window_session.sh $<TARGET_FILE:vantrill>
          $<TARGET_FILE:window_capture_compare> $<TARGET_FILE:window_close_request>)
add_test(NAME window_session_renderer
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/window_session.sh $<TARGET_FILE:vantrill>
          $<TARGET_FILE:window_capture_compare> $<TARGET_FILE:window_close_request>)
set_tests_properties(window_session window_session_renderer PROPERTIES
  TIMEOUT 180 SKIP_RETURN_CODE 77 RESOURCE_LOCK x_server)

# The renderer is OpenGL (Mesa's software one here), but under the
# sanitizers SDL's software renderer: Mesa's driver keeps a few blocks that
# LeakSanitizer reports at exit and cannot name (the driver is unloaded when
# SDL closes the X display, so no suppression can match it). The program's
# own side is the same with either renderer. SDL's software renderer asks
# for the window's pixels itself whenever the window's size changes, and
# for a 32767 x 32767 window SDL's size in bytes overflows an int: malloc
# is asked for some 2^64 bytes and refuses, which SDL handles; the sanitizer
# would end the program at that request unless told to let malloc refuse.
if(VANTRILL_SANITIZE)
  set_property(TEST window_session_renderer PROPERTY ENVIRONMENT
    SDL_RENDER_DRIVER=software ASAN_OPTIONS=allocator_may_return_null=1)
else()
  set_property(TEST window_session_renderer PROPERTY ENVIRONMENT SDL_RENDER_DRIVER=opengl)
endif()

# The program's X error handler: a message to a window that is gone is
# ignored, any other refused request ends the program with a message.
add_executable(x11_error_probe tools/x11_error_probe.cpp)
target_link_libraries(x11_error_probe PRIVATE vantrill_window X11::X11)
add_test(NAME x11_error_handler
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/x11_errors.sh $<TARGET_FILE:x11_error_probe>)
set_tests_properties(x11_error_handler PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77 RESOURCE_LOCK x_server)
