# The Debian package, made by cpack in a build directory:
#   cpack -G DEB   ->   vantrill_<version>_<architecture>.deb
# The package's dependencies are read off the installed program by
# dpkg-shlibdeps (Debian package dpkg-dev), so they follow whatever the build
# linked: with the window display that includes SDL2's runtime library.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrill)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vantrill developers")
set(CPACK_PACKAGE_CONTACT "Vantrill developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Mars, Phobos and Deimos as seen in a telescope")
set(CPACK_PACKAGE_DESCRIPTION
    "Vantrill shows Mars and its two moons as they look in a telescope at a chosen
moment of Universal Time: the disc of Mars with the line to its visible pole,
Phobos and Deimos in their places, and a panel of figures with each moon's
position angle, separation and magnitude, the sub-Earth longitude and
latitude, the position of the north pole, and the field of view and
magnification that the picture stands for. Time can follow the clock or step
on by a chosen increment, leaving the moons' paths on the screen.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vantrill developers")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The Debian copyright file names the licence, LICENSE, and carries its text:
# the terms of the usage agreement that the program shows at start.
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE vantrill_license)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/copyright
"Vantrill

Copyright: the Vantrill developers
License: the terms of Vantrill's usage agreement, the file LICENSE of its
source, whose text follows.

${vantrill_license}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vantrill)

include(CPack)
