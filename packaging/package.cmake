# `cpack -G DEB` makes a Debian package of what `cmake --install` installs, under /usr. Its dependencies are the
# shared libraries' packages, which dpkg-shlibdeps finds (Qt's sound output among them, which speaks to PulseAudio
# itself), and what the program draws with at run time without linking it: the fonts of its texts.
set(TANDREL_PACKAGE_MAINTAINER "The Tandrel developers <maintainers@tandrel.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tandrel)
set(CPACK_PACKAGE_VENDOR "the Tandrel developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "table client for the Niu Niu card game")
set(CPACK_PACKAGE_DESCRIPTION
    "Tandrel seats the player at a four-seat Niu Niu table that a game lobby chose:\n\
it connects to the game server, shows the table from the player's chair, and\n\
lets the player call the banker, bet, pick the bull, show the hand and chat.\n\
The development lobby, the reference table server and the window-message tool\n\
come with it.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TANDREL_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-arphic-ukai, fonts-arphic-uming, fonts-noto-cjk")

include(CPack)
