# What a Linux desktop needs besides the program: a menu entry, the icon in the hicolor sizes, and AppStream metainfo.

set(MOONMILL_HOMEPAGE "https://moonmill.org" CACHE STRING "The game's web page, which also holds the store's screenshots")
set(MOONMILL_RELEASE_DATE "2026-12-29")
set(MOONMILL_APP_ID org.moonmill.Moonmill)

set(desktop ${PROJECT_SOURCE_DIR}/desktop)
set(icons ${PROJECT_BINARY_DIR}/icons)
configure_file(${desktop}/${MOONMILL_APP_ID}.metainfo.xml.in ${PROJECT_BINARY_DIR}/${MOONMILL_APP_ID}.metainfo.xml @ONLY)

# The smallest sizes have a drawing of their own, since the bottle's glimmets would blur into one at 32 pixels.
set(icon_files)
foreach(size 16 22 24 32 48 64 128 256 512)
  if(size LESS_EQUAL 32)
    set(source ${desktop}/icon-small.svg)
  else()
    set(source ${desktop}/icon.svg)
  endif()
  set(png ${icons}/${size}x${size}/${MOONMILL_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icons}/${size}x${size}
    COMMAND rsvg-convert --width ${size} --height ${size} --output ${png} ${source}
    DEPENDS ${source} VERBATIM)
  list(APPEND icon_files ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_files})
# `./play` and `./test` build only the game's targets, after which an install must still find the icons.
add_dependencies(moonmill icons)

install(FILES ${desktop}/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${MOONMILL_APP_ID}.svg)
install(FILES ${desktop}/${MOONMILL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${MOONMILL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The font travels inside the content, so its licence travels with it.
file(READ /usr/share/doc/fonts-dosis/copyright font_copyright)
string(REGEX REPLACE "^.*\nFiles: \\*\n(.*)\n\nFiles: debian/.*$" "\\1" font_copyright "${font_copyright}")
file(WRITE ${PROJECT_BINARY_DIR}/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\nUpstream-Name: moonmill\n\n"
  "Files: *\nCopyright: 2026 The Moonmill team\nLicense: LicenseRef-proprietary\n All rights reserved.\n\n"
  "Files: usr/share/moonmill/fonts/*\n${font_copyright}\n")
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/moonmill)
