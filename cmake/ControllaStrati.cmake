# Fails when a folder includes a header of a folder above it.
# Run as a test: cmake -DRADICE=<source dir> -P ControllaStrati.cmake
#
# Order, bottom up: platform, core, finestre, archives, loads, report, detail, ui.
# testsupport holds header-only fixtures for the tests of every folder but ui (a test
# includes only the ones of what it links); printlib uses the shared platform
# substitutes and includes none of the program's folders.

set(_cartelle platform core finestre archives loads report detail ui)
set(_vietati_platform core finestre archives loads report detail ui testsupport)
set(_vietati_core finestre archives loads report detail ui)
set(_vietati_finestre archives loads report detail ui)
set(_vietati_archives loads report detail ui)
set(_vietati_loads report detail ui)
set(_vietati_report detail ui)
set(_vietati_detail ui)
set(_vietati_ui)
set(_vietati_testsupport ui)
set(_vietati_printlib core finestre archives loads report detail ui testsupport)

set(_errori "")
foreach(_cartella IN LISTS _cartelle ITEMS testsupport printlib)
  file(GLOB_RECURSE _file "${RADICE}/${_cartella}/*.h" "${RADICE}/${_cartella}/*.cpp")
  foreach(_f IN LISTS _file)
    file(STRINGS "${_f}" _righe REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(_riga IN LISTS _righe)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" _incluso "${_riga}")
      foreach(_sopra IN LISTS _vietati_${_cartella})
        if(_incluso MATCHES "^${_sopra}/")
          file(RELATIVE_PATH _rel "${RADICE}" "${_f}")
          string(APPEND _errori "  ${_rel}: #include \"${_incluso}\"\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(_errori)
  message(FATAL_ERROR "Headers of a folder above included from below:\n${_errori}")
endif()
