# Install rules and the Debian package. Under a prefix:
#   bin/                      qipan, qipan-xiangqi, pbrain-qipan
#   lib/qipan/                the engine libraries (the program searches here)
#   share/qipan/assets/       the generated runtime assets
#   share/applications/       the menu entry
#   share/icons/hicolor/      the icon at the theme's sizes
#   share/metainfo/           the AppStream description
# `cmake --install build --prefix DIR` installs; `make package` builds the .deb.

set(QIPAN_DESKTOP_ID org.qipan.Qipan)

install(TARGETS qipan qipan-xiangqi pbrain-qipan RUNTIME DESTINATION bin)
install(TARGETS XqEngine xqengine Gomoku gomokudll LIBRARY DESTINATION lib/qipan)
install(DIRECTORY ${QIPAN_ASSETS_DIR}/ DESTINATION share/qipan/assets)
install(DIRECTORY ${QIPAN_ICONS_DIR}/ DESTINATION share/icons)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${QIPAN_DESKTOP_ID}.desktop
        DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${QIPAN_DESKTOP_ID}.metainfo.xml
        DESTINATION share/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qipan)
set(CPACK_PACKAGE_VENDOR "The Qipan developers")
set(CPACK_PACKAGE_CONTACT "The Qipan developers <developers@qipan.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chinese chess and Gomoku against the computer, a friend or puzzles")
set(CPACK_PACKAGE_DESCRIPTION
    "Two board games in one program: Chinese chess and Gomoku (15 x 15, with the\n"
    "optional forbidden-move rule for Black), against the computer at eight\n"
    "strengths, by two players on one device, and as puzzle levels in chapters.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The package carries programs without their debugging symbols.
set(CPACK_STRIP_FILES ON)
# Library dependencies are read off the programs; the faces the pictures and
# labels are drawn with are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fontconfig, fonts-lxgw-wenkai, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://qipan.org/")
include(CPack)
