# `cpack` (or the `package` target) makes a Debian package of what `cmake --install` lays out,
# under /usr. Its dependencies are read by dpkg-shlibdeps from the libraries the program links;
# only the font, which the window opens by path, is named here.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME beads)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Beads developers")
set(CPACK_PACKAGE_CONTACT "${BEADS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual game about laying fuse beads on a pegboard")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Each level is a small pixel picture; every pixel is a pin on a pegboard. The
dispenser walks the pins row by row while the player holds the button of the
colour the next pin wants. A full board is scored by how many beads match the
picture, and then ironed.
.
The package also holds the headless runner, beads run, which plays scripts and
whole levels without a window and dumps the game's state as JSON.")
# Not "games": Debian's tools want a game's program in /usr/games there, and ours is in bin/.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/package")
include(CPack)

# The package made, unpacked into a scratch folder and played from there (packaging/check_package).
if(BEADS_TESTS)
  enable_testing()
  add_test(NAME package_install
           COMMAND "${PROJECT_SOURCE_DIR}/packaging/check_package" "${CMAKE_BINARY_DIR}")
  set_tests_properties(package_install PROPERTIES TIMEOUT 900)
endif()
