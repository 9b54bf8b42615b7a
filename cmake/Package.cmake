# `cpack -G DEB` in a build folder makes a Debian package of what `cmake --install` installs, under /usr.

set(CPACK_PACKAGE_NAME moonmill)
set(CPACK_PACKAGE_VENDOR "The Moonmill team")
set(CPACK_PACKAGE_CONTACT "The Moonmill team <team@moonmill.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle factory game with glimmets that fall under real physics")
set(CPACK_PACKAGE_DESCRIPTION
    "A crooked mill on a small moon, where tinkerers grind starlight into glimmets and bottle it for a very hungry
lodger. Machines make glimmets, which tumble through a bottle under real physics into Gobbert's mouth. Spend the
starlight he pays on more machines, find Pockles to work them while you are away, and finish each level's tasks
to move on across the map.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${MOONMILL_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends is read off the libraries that the installed program really links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL loads EGL and GLX and Mesa loads its drivers at run time, so nothing links them: name them, or there is no
# OpenGL ES. A software driver shows its frames on X11 through GLX.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libegl-mesa0, libgl1, libglx-mesa0, libgl1-mesa-dri")

include(CPack)
