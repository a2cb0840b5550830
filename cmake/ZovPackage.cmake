# Installing and packaging: `cpack -G DEB` in the build folder makes a Debian package with zovsrc
# and, with the editor, zovedit, their manual pages, the desktop entry, the icons, the AppStream
# metainfo and the MIME type of the source files (.95a, .96a, .91a), placed where the
# freedesktop rules want them, and the copyright file and changelog Debian asks for.

include(GNUInstallDirs)

set(ZOV_PACKAGE_NAME "zov-source-editor")
set(ZOV_MAINTAINER "ZOV Source Editor developers <developers@zov-source-editor.org>")
# Software centres know the editor by this id: the homepage's domain reversed.
set(ZOV_APPSTREAM_ID "org.zov_source_editor.zovedit")
set(ZOV_FIRST_YEAR 2026)
set(zov_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${ZOV_PACKAGE_NAME})
set(zov_share ${PROJECT_BINARY_DIR}/share)

# The release as the programs name it (3.0.23 is "3.00 rel. 23"), and its day in the forms the
# metainfo and the changelog want ("2026-12-25", "Fri, 25 Dec 2026 00:00:00 +0000").
if(NOT ZOV_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "ZOV_RELEASE_DATE is not a date like 2026-12-25: '${ZOV_RELEASE_DATE}'")
endif()
set(zov_year ${CMAKE_MATCH_1})
math(EXPR zov_month "${CMAKE_MATCH_2}")
math(EXPR zov_day "${CMAKE_MATCH_3}")
# Sakamoto's rule for the day of the week (0 is Sunday).
set(zov_month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
math(EXPR zov_month_index "${zov_month} - 1")
list(GET zov_month_offsets ${zov_month_index} zov_offset)
set(zov_y ${zov_year})
if(zov_month LESS 3)
    math(EXPR zov_y "${zov_y} - 1")
endif()
math(EXPR zov_weekday
     "(${zov_y} + ${zov_y} / 4 - ${zov_y} / 100 + ${zov_y} / 400 + ${zov_offset} + ${zov_day}) % 7")
set(zov_weekdays Sun Mon Tue Wed Thu Fri Sat)
set(zov_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET zov_weekdays ${zov_weekday} zov_weekday_name)
list(GET zov_months ${zov_month_index} zov_month_name)
set(ZOV_RELEASE_DATE_RFC2822
    "${zov_weekday_name}, ${CMAKE_MATCH_3} ${zov_month_name} ${zov_year} 00:00:00 +0000")
if(zov_year STREQUAL ZOV_FIRST_YEAR)
    set(ZOV_COPYRIGHT_YEAR ${zov_year})
else()
    set(ZOV_COPYRIGHT_YEAR ${ZOV_FIRST_YEAR}-${zov_year})
endif()
if(PROJECT_VERSION_MINOR LESS 10)
    set(ZOV_RELEASE_NAME "${PROJECT_VERSION_MAJOR}.0${PROJECT_VERSION_MINOR}")
else()
    set(ZOV_RELEASE_NAME "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
endif()
string(APPEND ZOV_RELEASE_NAME " rel. ${PROJECT_VERSION_PATCH}")

configure_file(share/changelog.in ${zov_share}/changelog @ONLY)
configure_file(share/copyright.in ${zov_share}/copyright @ONLY)

# Manual pages and the changelog go compressed, as Debian wants them (-n: no name or time inside,
# so the same text gives the same package).
find_program(GZIP_EXE gzip)
set(zov_gzipped)
function(zov_install_gzipped source destination)
    get_filename_component(name ${source} NAME)
    if(GZIP_EXE)
        set(packed ${zov_share}/${name}.gz)
        add_custom_command(OUTPUT ${packed}
                           COMMAND ${GZIP_EXE} -9n -c ${source} > ${packed}
                           DEPENDS ${source} VERBATIM)
        set(zov_gzipped ${zov_gzipped} ${packed} PARENT_SCOPE)
        install(FILES ${packed} DESTINATION ${destination})
    else()
        install(FILES ${source} DESTINATION ${destination})
    endif()
endfunction()

install(TARGETS zovsrc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
zov_install_gzipped(${PROJECT_SOURCE_DIR}/share/zovsrc.1 ${CMAKE_INSTALL_MANDIR}/man1)
zov_install_gzipped(${zov_share}/changelog ${zov_doc_dir})
install(FILES ${zov_share}/copyright DESTINATION ${zov_doc_dir})

if(ZOV_BUILD_UI)
    install(TARGETS zovedit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    zov_install_gzipped(${PROJECT_SOURCE_DIR}/share/zovedit.1 ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES share/zovedit.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES share/zovedit-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
            RENAME zovedit.xml)
    configure_file(share/zovedit.metainfo.xml.in ${zov_share}/${ZOV_APPSTREAM_ID}.metainfo.xml
                   @ONLY)
    install(FILES ${zov_share}/${ZOV_APPSTREAM_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    # The desktop's icon is drawn for light and dark panels alike; the frame keeps its own.
    set(zov_icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    install(FILES share/icons/zovedit.svg DESTINATION ${zov_icons}/scalable/apps)
    foreach(size 16 32 48 64 128)
        install(FILES share/icons/zovedit-${size}.png
                DESTINATION ${zov_icons}/${size}x${size}/apps RENAME zovedit.png)
    endforeach()
endif()

if(zov_gzipped)
    add_custom_target(zov_gzipped_docs ALL DEPENDS ${zov_gzipped})
endif()

set(CPACK_PACKAGE_NAME ${ZOV_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "ZOV Source Editor developers")
set(CPACK_PACKAGE_CONTACT ${ZOV_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the source files of ZOV hint files")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION "editors")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Spelling needs a dictionary; without one it says so and everything else works.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-en-us | hunspell-dictionary")
# Lines of at most 80 characters; an empty line starts a paragraph.
set(CPACK_PACKAGE_DESCRIPTION [=[
The ZOV Source Editor (zovedit) builds and checks the source files of ZOV hint
files (.95a, .96a, .91a): an outline of subjects, questions and hints, with
comments, credits, pictures, sounds, links and hot spots among them, saved as
indented text. Every change to the outline can be undone, the error check
lists what a later compilation would reject, and a recovery copy of unsaved
work is kept every minute.

zovsrc, its command-line companion, rewrites, prints and checks such files
without a display, checks their spelling, counts their hint ladders, and
decodes GIF87a pictures into BMP files.]=])
include(CPack)
