# The Debian package rz4-vup, made by cpack from an installed build:
#   cpack --config <build>/CPackConfig.cmake    (writes <build>/package/rz4-vup_<version>_<arch>.deb)
# It holds the same install as `cmake --install --prefix /opt/rz4-vup`: the program folder stays in
# /opt/rz4-vup, and the files that the shell, the desktop and udev look for in fixed places (the
# launcher, the menu entry, the icons, the udev rule) are moved to /usr before the package is made.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rz4-vup)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
# The install writes its prefix into the menu entry and the launcher, so it has to run with the
# prefix the package installs to, and stage through DESTDIR (which then takes CPACK_INSTALL_PREFIX).
set(CPACK_PACKAGING_INSTALL_PREFIX /opt/rz4-vup)
set(CPACK_INSTALL_PREFIX ${CPACK_PACKAGING_INSTALL_PREFIX})
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package/MoveSystemFiles.cmake)

set(RZ4_PACKAGE_MAINTAINER "Rz4 version-up tool maintainers <rz4-vup@example.com>"
  CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${RZ4_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RZ4_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Firmware version-up tool for a controller's CPU unit")
# Debian wants the lines of the long description within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "Updates the firmware of a programmable controller's CPU unit over
its USB-serial port: a wizard of five pages checks the connection and the
controller's mode, switches the controller into update mode and downloads
the firmware image and, for models with a web server, the web content.
The udev rule keeps the modem manager away from the controller's ports and
lets the user at the seat open them without being in the dialout group.")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

# The libraries the program links come from dpkg-shlibdeps (which finds the program's own library
# beside it through its run path). What it loads at run time is named here: Qt's display plugins,
# the fonts that the window templates name, and the Thai word breaking.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fonts-dejavu-core, fonts-ipafont-gothic, fonts-wqy-microhei, fonts-nanum, fonts-tlwg-loma, libthai0")
# udev applies the port rule; xdg-open opens the manuals that the first page links to.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "udev, xdg-utils")
foreach(script postinst postrm)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/package/refresh-desktop-and-udev.sh
    ${PROJECT_BINARY_DIR}/package-control/${script} COPYONLY)
  list(APPEND CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/package-control/${script})
endforeach()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
