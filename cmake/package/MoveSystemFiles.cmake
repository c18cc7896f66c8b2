# Run by cpack once it has installed into its staging folder, before it makes the package: moves
# what the shell, the desktop and udev look for under /usr (the launcher in bin, the menu entry and
# the icons in share, the udev rule in lib) from the package's prefix to /usr.
set(staged_prefix "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
foreach(folder bin share lib)
  file(RENAME "${staged_prefix}/${folder}" "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/${folder}")
endforeach()
