# ERFA compiled from its C source, for the page's build with emscripten,
# where no system library serves (scripts/web-erfa-source.sh fetches the
# source, Debian's, into VANTRILL_ERFA_SOURCE_DIR). Defines vantrill_erfa:
# the library and its headers (erfa.h, erfam.h).
set(VANTRILL_ERFA_SOURCE_DIR "" CACHE PATH "ERFA's source tree (the folder holding src/erfa.h)")
if(NOT EXISTS "${VANTRILL_ERFA_SOURCE_DIR}/src/erfa.h")
  message(FATAL_ERROR "VANTRILL_ERFA_SOURCE_DIR must name ERFA's source tree "
                      "(scripts/web-erfa-source.sh DIR fetches it)")
endif()
enable_language(C)
file(GLOB erfa_sources ${VANTRILL_ERFA_SOURCE_DIR}/src/*.c)
# Neither the source's own test programs nor its version functions, whose
# figures come from the autotools build's config.h, are wanted here.
list(FILTER erfa_sources EXCLUDE REGEX "/(t_erfa_c[^/]*|erfaversion)\\.c$")
add_library(vantrill_erfa STATIC ${erfa_sources})
target_include_directories(vantrill_erfa SYSTEM PUBLIC ${VANTRILL_ERFA_SOURCE_DIR}/src)
# Its warnings are its maintainers' business, not this build's.
target_compile_options(vantrill_erfa PRIVATE -w)
