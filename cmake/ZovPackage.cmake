# Installing and packaging: `cpack -G DEB` in the build folder makes a Debian package with zovsrc
# and its manual page and, with the editor, zovedit, its desktop entry, icon and the MIME type of
# the source files (.95a, .96a, .91a), placed where the freedesktop rules want them.

include(GNUInstallDirs)

install(TARGETS zovsrc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
find_program(GZIP_EXE gzip)
if(GZIP_EXE)
    set(zov_man ${PROJECT_BINARY_DIR}/zovsrc.1.gz)
    add_custom_command(OUTPUT ${zov_man}
                       COMMAND ${GZIP_EXE} -9n -c ${PROJECT_SOURCE_DIR}/share/zovsrc.1 > ${zov_man}
                       DEPENDS ${PROJECT_SOURCE_DIR}/share/zovsrc.1 VERBATIM)
    add_custom_target(zov_man_page ALL DEPENDS ${zov_man})
    install(FILES ${zov_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
    install(FILES share/zovsrc.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

if(ZOV_BUILD_UI)
    install(TARGETS zovedit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES share/zovedit.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES share/zovedit-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
            RENAME zovedit.xml)
    install(FILES src/ui/icons/A_COMPILER_ICON.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME zovedit.png)
endif()

set(CPACK_PACKAGE_NAME "zov-source-editor")
set(CPACK_PACKAGE_VENDOR "the ZOV Source Editor developers")
set(CPACK_PACKAGE_CONTACT "the ZOV Source Editor developers <zov-source-editor@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the source files of ZOV hint files")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION "editors")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Spelling needs a dictionary; without one it says so and everything else works.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-en-us | hunspell-dictionary")
set(CPACK_PACKAGE_DESCRIPTION
    "The ZOV Source Editor (zovedit) builds and checks the source files of ZOV hint files, an outline of subjects, questions and hints, and saves them as indented text. zovsrc reads, rewrites and checks such files without a display.")
include(CPack)
