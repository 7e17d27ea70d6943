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
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "das Ehrenfest-Modell mit zwei Hunden und ihren Flöhen")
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
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Kormelauf zeigt das Ehrenfest-Modell in seiner Form mit Hunden und Flöhen:
Zwei Hunde teilen sich 2 bis 1000 Flöhe, zu Beginn hat der rechte Hund alle.
Immer wieder springt ein zufällig gewählter Floh zum anderen Hund. Die Zahlen
wandern vom geordneten Anfang zur gleichen Verteilung, dem Zustand größter
Unordnung, und schwanken um sie.

Das Fenster zeigt die Flöhe auf jedem Hund, den Anteil des linken Hundes als
Balken, die größte erreichte Zahl links, die Zahl der Sprünge und den Verlauf
über die letzten 200 Sprünge. Mit --simulate schreibt das Programm Läufe als
CSV, ohne Fenster.")

# Read by DebianPackageFiles.cmake, which CPack runs with its own variables.
set(CPACK_KORMELAUF_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/cmake/debian)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianPackageFiles.cmake)

include(CPack)
