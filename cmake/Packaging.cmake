# The Debian package: `cpack -G DEB` in a build tree (the release preset's,
# build/release) packs what `cmake --install` installs.
#
# Its dependencies come from the binaries through dpkg-shlibdeps (dpkg-dev).
# espeak-ng is only recommended: the programs open it when they first speak
# and stay silent without it.

set(CPACK_PACKAGE_NAME rixam)
set(CPACK_PACKAGE_VENDOR "The Rixam developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chat companion with a persona who remembers you")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://rixam.org/")
set(CPACK_PACKAGE_CONTACT "The Rixam developers <developers@rixam.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian's games section is for programs in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libespeak-ng1")
# The long description; CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Rixam is a chat companion you talk to. Its persona, Rix, answers the
sentences you type from keyword rules, from questions built out of your
own words, from replies you taught it and from remarks of its own. Rix
remembers how you treat it, takes offence, sulks, and can walk out on you.

The package holds the desktop program rixam and the console program
rixam-cli. With espeak-ng installed, Rix speaks its replies.")

# Control files with the permissions Debian's tools expect.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
