# `cmake --install` lays the game out the standard way: the program in bin/, its levels and
# configuration in share/beads/, and what a desktop wants around a game: the menu entry, icons
# at the usual sizes, the AppStream metainfo, the manual page and the package's documents.
# The program finds its data beside itself (bin/../share/beads), so an unpacked or relocated
# install plays as well as one under the configured prefix.

include(GNUInstallDirs)

# The desktop entry, the icons and the metainfo are named by this id.
set(BEADS_APP_ID "org.example.beads")
set(BEADS_MAINTAINER "The Beads developers <maintainers@users.noreply.c-seed-d3394a16.example>")
set(BEADS_DATA_SUBDIR "${CMAKE_INSTALL_DATADIR}/beads")
file(RELATIVE_PATH BEADS_DATA_DIR_FROM_BIN "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/beads")
set_property(SOURCE app/common/asset_folder.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             BEADS_INSTALLED_DATA_DIR="${CMAKE_INSTALL_FULL_DATADIR}/beads"
             BEADS_DATA_DIR_FROM_BIN="${BEADS_DATA_DIR_FROM_BIN}")

install(TARGETS beads RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/config assets/levels assets/promo DESTINATION ${BEADS_DATA_SUBDIR}
        PATTERN src EXCLUDE)

set(BEADS_PACKAGING_OUT "${CMAKE_BINARY_DIR}/packaging")
configure_file(packaging/beads.desktop.in "${BEADS_PACKAGING_OUT}/${BEADS_APP_ID}.desktop" @ONLY)
configure_file(packaging/beads.metainfo.xml.in
               "${BEADS_PACKAGING_OUT}/${BEADS_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${BEADS_PACKAGING_OUT}/${BEADS_APP_ID}.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${BEADS_PACKAGING_OUT}/${BEADS_APP_ID}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: one of the level pictures, its pixels drawn as beads, at the usual sizes.
set(BEADS_ICON_PICTURE "${PROJECT_SOURCE_DIR}/assets/levels/ladybug.png")
set(BEADS_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(BEADS_ICONS "")
foreach(size ${BEADS_ICON_SIZES})
  list(APPEND BEADS_ICONS "${BEADS_PACKAGING_OUT}/icons/hicolor/${size}x${size}/apps/${BEADS_APP_ID}.png")
endforeach()
add_custom_command(
  OUTPUT ${BEADS_ICONS}
  COMMAND "${PROJECT_SOURCE_DIR}/packaging/make_icons" "${BEADS_ICON_PICTURE}"
          "${BEADS_PACKAGING_OUT}/icons/hicolor" "${BEADS_APP_ID}" ${BEADS_ICON_SIZES}
  DEPENDS "${PROJECT_SOURCE_DIR}/packaging/make_icons" "${BEADS_ICON_PICTURE}"
  COMMENT "Drawing the icons"
  VERBATIM)
add_custom_target(beads_icons ALL DEPENDS ${BEADS_ICONS})
install(DIRECTORY "${BEADS_PACKAGING_OUT}/icons/hicolor" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The manual page, printed from the program's own option definitions.
add_executable(beads_manual packaging/beads_manual.cpp)
target_link_libraries(beads_manual PRIVATE app_core)
set(BEADS_MANUAL "${BEADS_PACKAGING_OUT}/beads.6")
add_custom_command(
  OUTPUT "${BEADS_MANUAL}.gz"
  COMMAND beads_manual ${PROJECT_VERSION} "${BEADS_MANUAL}"
  COMMAND gzip -9nf "${BEADS_MANUAL}"
  DEPENDS beads_manual
  COMMENT "Writing the manual page"
  VERBATIM)
add_custom_target(beads_manual_page ALL DEPENDS "${BEADS_MANUAL}.gz")
install(FILES "${BEADS_MANUAL}.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The package's documents: its copyright and its changelog.
configure_file(packaging/changelog.in "${BEADS_PACKAGING_OUT}/changelog" @ONLY)
add_custom_command(
  OUTPUT "${BEADS_PACKAGING_OUT}/changelog.gz"
  COMMAND gzip -9nkf "${BEADS_PACKAGING_OUT}/changelog"
  DEPENDS "${BEADS_PACKAGING_OUT}/changelog"
  VERBATIM)
add_custom_target(beads_changelog ALL DEPENDS "${BEADS_PACKAGING_OUT}/changelog.gz")
install(FILES packaging/copyright "${BEADS_PACKAGING_OUT}/changelog.gz"
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
