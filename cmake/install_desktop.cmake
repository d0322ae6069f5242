# What makes the installed program a desktop program: its menu entry, its
# icon in the sizes desktops look for, and the manual pages of both
# programs.

install(FILES data/vantrill.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

install(FILES data/icons/vantrill.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES data/icons/${size}x${size}/vantrill.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual pages are installed compressed, as man expects them on Debian;
# -n leaves the name and time out of the gzip header, so the package is
# reproducible.
find_program(VANTRILL_GZIP gzip REQUIRED)
set(vantrill_man_pages)
foreach(page vantrill vantrill-table)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${page}.1.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/docs/${page}.1 ${CMAKE_CURRENT_BINARY_DIR}/${page}.1
    COMMAND ${VANTRILL_GZIP} -9 -n -f ${CMAKE_CURRENT_BINARY_DIR}/${page}.1
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/docs/${page}.1
    COMMENT "Compressing the manual page ${page}(1)"
    VERBATIM)
  list(APPEND vantrill_man_pages ${compressed})
endforeach()
add_custom_target(vantrill_man_pages ALL DEPENDS ${vantrill_man_pages})
install(FILES ${vantrill_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
