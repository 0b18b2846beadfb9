# Each Windows program carries the project's icon and its version: a resource script made from
# packaging/windows/version.rc.in per program, and one .ico drawn from data/katalog.svg while
# building, in the sizes Explorer and the taskbar ask for.
if(WIN32)
  enable_language(RC)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  find_program(ICOTOOL icotool REQUIRED)
  set(KATALOG_ICO ${PROJECT_BINARY_DIR}/windows/katalog.ico)
  set(icon_pngs)
  foreach(size 16 24 32 48 64 256)
    set(png ${PROJECT_BINARY_DIR}/windows/icon-${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png}
              ${PROJECT_SOURCE_DIR}/data/katalog.svg
      DEPENDS ${PROJECT_SOURCE_DIR}/data/katalog.svg
      VERBATIM)
    list(APPEND icon_pngs ${png})
  endforeach()
  # The largest size is kept as PNG inside the .ico, as Windows Vista and later read it.
  list(POP_BACK icon_pngs large_png)
  add_custom_command(OUTPUT ${KATALOG_ICO}
    COMMAND ${ICOTOOL} --create --output=${KATALOG_ICO} ${icon_pngs} --raw=${large_png}
    DEPENDS ${icon_pngs} ${large_png}
    VERBATIM)
  add_custom_target(katalog_ico DEPENDS ${KATALOG_ICO})
endif()

# Gives `target` the icon and the version, with `description` as what Explorer shows for the file.
function(katalog_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  set(KATALOG_PROGRAM ${target})
  set(KATALOG_DESCRIPTION ${description})
  set(rc ${PROJECT_BINARY_DIR}/windows/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${KATALOG_ICO})
  target_sources(${target} PRIVATE ${rc})
  add_dependencies(${target} katalog_ico)
endfunction()
