# Fails when a source includes a header by a relative path climbing out of its folder
# ("../"), the one way round the include roots each target gets from what it links.
# Run as a test: cmake -DRADICE=<source dir> -P ControllaInclusioni.cmake

set(_errori "")
foreach(_cartella platform core finestre archives loads report detail ui testsupport bench printlib)
  file(GLOB_RECURSE _file "${RADICE}/${_cartella}/*.h" "${RADICE}/${_cartella}/*.cpp")
  foreach(_f IN LISTS _file)
    file(STRINGS "${_f}" _righe REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
    foreach(_riga IN LISTS _righe)
      file(RELATIVE_PATH _rel "${RADICE}" "${_f}")
      string(APPEND _errori "  ${_rel}: ${_riga}\n")
    endforeach()
  endforeach()
endforeach()

if(_errori)
  message(FATAL_ERROR "Headers included by a path out of the folder:\n${_errori}")
endif()
