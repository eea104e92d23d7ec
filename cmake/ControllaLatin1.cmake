# Fails when a Latin-1 literal holds a character outside ASCII: QLatin1String("Proprietà")
# reads the UTF-8 bytes of the source as two Latin-1 characters, so it never equals the
# text the user sees. Such texts are written as QStringLiteral or u"..."_s.
# Run as a test: cmake -DRADICE=<source dir> -P ControllaLatin1.cmake

set(_cartelle platform core finestre archives loads report detail ui testsupport bench printlib)
# A literal of the Latin-1 wrappers, or one followed by the _L1 suffix.
set(_apice "\"([^\"\\\\]|\\\\.)*\"")
set(_carattere "'([^'\\\\]|\\\\.)*'")
set(_latin1 "(QLatin1(String|StringView|Char)|fromLatin1)[ \t]*[({][ \t]*(${_apice}|${_carattere})")
set(_suffisso "${_apice}_L1")
# Any byte outside printable ASCII and the tab.
set(_non_ascii "[^\t -~]")

set(_errori "")
foreach(_cartella IN LISTS _cartelle)
  file(GLOB_RECURSE _file "${RADICE}/${_cartella}/*.h" "${RADICE}/${_cartella}/*.cpp")
  foreach(_f IN LISTS _file)
    file(STRINGS "${_f}" _righe ENCODING UTF-8 REGEX "Latin1|_L1")
    foreach(_riga IN LISTS _righe)
      string(REGEX MATCHALL "${_latin1}|${_suffisso}" _letterali "${_riga}")
      foreach(_l IN LISTS _letterali)
        if(_l MATCHES "${_non_ascii}")
          file(RELATIVE_PATH _rel "${RADICE}" "${_f}")
          string(APPEND _errori "  ${_rel}: ${_l}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(_errori)
  message(FATAL_ERROR "Latin-1 literals holding non-ASCII text (use QStringLiteral):\n${_errori}")
endif()
