# Read by cpack in the arm64 build, so that dpkg-shlibdeps reads the program with the objdump of its processor.
set(ENV{DEB_HOST_ARCH} ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
