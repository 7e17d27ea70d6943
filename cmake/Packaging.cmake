# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `make package` (or `cpack -G DEB` in the build folder)
# installs the project into a staging folder under /usr and packs it.
# Debian's own pieces that a plain `cmake --install` has no use for (the
# compressed manual page, the copyright file, the package's changelog) are
# added to the staging folder by DebianPackageFiles.cmake.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kormelauf)
set(CPACK_PACKAGE_VENDOR Kormelauf)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Ehrenfest model with two dogs and their fleas")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(KORMELAUF_MAINTAINER "Kormelauf <pakete@kormelauf.de>"
    CACHE STRING "Maintainer of the Debian package: name <address>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KORMELAUF_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # kormelauf_1.0.0-1_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # Depends: from dpkg-shlibdeps
# The Qt plugins that the program loads at run time and dpkg-shlibdeps
# cannot see: a display on X11 or on Wayland.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The extended description. CPack puts the summary above it, indents each
# line by one blank and turns the empty line into Debian's " .".
# In English, as Debian's descriptions are; the program itself speaks
# German or English after the user's language.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Kormelauf shows the dog-and-flea form of the Ehrenfest model: two dogs share
2 to 1000 fleas, the right dog starts with all of them, and again and again a
flea picked at random jumps to the other dog. The counts drift from the
ordered start toward the even split, the state of greatest disorder, and
fluctuate around it.

The window shows the fleas on each dog, the left dog's share as a gauge, the
highest count the left dog has reached, the number of jumps and a trace of
the last 200 jumps. An analysis window sets the run against the exact theory,
and ensembles of many runs can be computed on one machine or spread over
many. With --simulate the program writes runs and ensembles as CSV, without
a window. It speaks German and English and comes with a handbook.")

# Read by DebianPackageFiles.cmake, which CPack runs with its own variables.
set(CPACK_KORMELAUF_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/cmake/debian)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianPackageFiles.cmake)

include(CPack)
