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

${vantrill_license}

The precise model's moons use the figures of V. Lainey's ephemerides of the
Martian satellites, MarsSat V1.0 (V. Lainey, V. Dehant, M. Paetzold, First
numerical ephemerides of the Martian moons, Astronomy & Astrophysics 465,
1075-1084, 2007), as published by their author with his subroutine
MarsSatV1_0 and arranged by Johannes Gajdosik in src/core/planetsephems/
marssat.c of the Stellarium planetarium. Vantrill takes only the figures
and evaluates them with its own code. The arrangement's notice, which covers
Gajdosik's compilation and not Lainey's work:

  Copyright (c) 2006 Johannes Gajdosik

  Permission is hereby granted, free of charge, to any person obtaining a
  copy of this software and associated documentation files (the \"Software\"),
  to deal in the Software without restriction, including without limitation
  the rights to use, copy, modify, merge, publish, distribute, sublicense,
  and/or sell copies of the Software, and to permit persons to whom the
  Software is furnished to do so, subject to the following conditions:

  The above copyright notice and this permission notice shall be included
  in all copies or substantial portions of the Software.

  THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
  IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
  FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
  AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
  LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
  OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
  SOFTWARE.
")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vantrill)

include(CPack)
