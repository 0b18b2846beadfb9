# What the Windows programs need beside them, in one list: the zip, the installer and the tests
# under Wine all take it from here. The layout is flat: the programs and the DLLs they load in
# one folder, Qt's plugins in the subfolders Qt looks for beside the program, Qt's Polish texts in
# translations/ (where the viewer looks first), the sample catalogue in catalogue/.
#
# katalog_windows_ship(FILE FOLDER) puts FILE into FOLDER of the installation, and of the build
# tree's bin/ too, so that the programs and the tests run from there as they will installed.
function(katalog_windows_ship file folder)
  install(FILES ${file} DESTINATION ${folder})
  set_property(GLOBAL APPEND PROPERTY katalog_windows_copies "${file}|${folder}")
endfunction()

set(qt_prefix ${QT6_INSTALL_PREFIX})
set(KATALOG_QT_BIN_DIR ${qt_prefix}/${QT6_INSTALL_BINS})
set(KATALOG_QT_PLUGIN_DIR ${qt_prefix}/${QT6_INSTALL_PLUGINS})
foreach(dll Qt6Core Qt6Gui Qt6Widgets)
  katalog_windows_ship(${KATALOG_QT_BIN_DIR}/${dll}.dll .)
endforeach()
katalog_windows_ship(${KATALOG_QT_PLUGIN_DIR}/platforms/qwindows.dll platforms)
file(GLOB styles ${KATALOG_QT_PLUGIN_DIR}/styles/*.dll)
foreach(style IN LISTS styles)
  katalog_windows_ship(${style} styles)
endforeach()

# Qt's DLLs load the compiler's runtime as DLLs, and the programs that load Qt share those copies
# (one C++ runtime per process); katalog-tool's front links it statically and loads none.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "The MinGW runtime's ${dll} is not found (${found})")
  endif()
  katalog_windows_ship(${found} .)
endforeach()

# Debian's Polish translation of Qt's own texts (qt6-translations-l10n), the release we build.
set(qt_translation /usr/share/qt6/translations/qtbase_pl.qm)
if(NOT EXISTS ${qt_translation})
  message(FATAL_ERROR "${qt_translation} is missing: install qt6-translations-l10n")
endif()
katalog_windows_ship(${qt_translation} translations)

# The face of the window and of the sheets' labels, which Windows lacks; the viewer and the drawing
# half load the fonts beside them.
foreach(font DejaVuSansCondensed.ttf DejaVuSans.ttf)
  set(file /usr/share/fonts/truetype/dejavu/${font})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: install fonts-dejavu-core and fonts-dejavu-extra")
  endif()
  katalog_windows_ship(${file} fonts)
endforeach()

# The texts, with CR LF line ends (Notepad before Windows 10 shows LF-only text as one line). The
# README names the exact Qt source, whose checksum the Qt build left in its prefix.
file(STRINGS ${qt_prefix}/SOURCE qt_source LIMIT_COUNT 1)
if(NOT qt_source MATCHES "^([0-9a-f]+) (.+)$")
  message(FATAL_ERROR "${qt_prefix}/SOURCE does not name the Qt source")
endif()
set(KATALOG_QT_SOURCE_SHA256 ${CMAKE_MATCH_1})
set(KATALOG_QT_SOURCE_FILE ${CMAKE_MATCH_2})
set(texts ${PROJECT_BINARY_DIR}/windows/texts)
configure_file(${PROJECT_SOURCE_DIR}/data/README-windows.txt ${texts}/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${texts}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
# Qt's licence: the LGPL version 3, and the GPL it builds on.
configure_file(/usr/share/common-licenses/LGPL-3 ${texts}/Qt-LGPL-3.0.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(/usr/share/common-licenses/GPL-3 ${texts}/Qt-GPL-3.0.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(/usr/share/doc/fonts-dejavu-core/copyright ${texts}/DejaVu-LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${texts}/DejaVu-LICENSE.txt DESTINATION fonts)
install(FILES ${texts}/README.txt ${texts}/LICENSE.txt ${texts}/Qt-LGPL-3.0.txt ${texts}/Qt-GPL-3.0.txt
        DESTINATION .)

# The build tree's copies. The tests run on the offscreen platform, which users do not need.
set_property(GLOBAL APPEND PROPERTY katalog_windows_copies
             "${KATALOG_QT_PLUGIN_DIR}/platforms/qoffscreen.dll|platforms" "${KATALOG_QT_BIN_DIR}/Qt6Test.dll|.")
get_property(copies GLOBAL PROPERTY katalog_windows_copies)
set(copy_commands)
foreach(copy IN LISTS copies)
  string(REPLACE "|" ";" copy ${copy})
  list(GET copy 0 file)
  list(GET copy 1 folder)
  list(APPEND copy_commands COMMAND ${CMAKE_COMMAND} -E make_directory ${KATALOG_BUILD_BIN_DIR}/${folder}
                            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${KATALOG_BUILD_BIN_DIR}/${folder})
endforeach()
add_custom_target(katalog_windows_runtime ALL ${copy_commands} VERBATIM)
