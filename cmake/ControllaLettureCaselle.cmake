# Fails when window code turns a box's text into a number any other way than LeggiCasella
# (core/LetturaCasella.h), the one reading that refuses a text that is no number naming the
# box: the regional conversions called directly, the readings that take no number for 0, the
# C and Qt conversions of a box's text.
# Window code: every source of the window folders, and the sources of loads/ and detail/ that
# read the boxes of the load window or of the edge detail through the structures holding
# their texts.
# Run as a test: cmake -DRADICE=<source dir> -P ControllaLettureCaselle.cmake

set(_cartelle_finestre ui finestre loads/windows detail/windows report/windows archives/windows)
set(_cartelle_caselle loads detail)
# The structures that hold the texts of a window's boxes outside the window folders.
set(_strutture_caselle "BoxCarichi|OpzioniPartBord")

# The other roads from a text to a number.
set(_vietate
    "Regionale::(ToNumber|IsNumeric)[ \t]*\\("
    "(^|[^A-Za-z0-9_:])(ToNumber|IsNumeric)[ \t]*\\("
    "(^|[^A-Za-z0-9_])(NumeroOZero|NumeroTesto|InteroTesto|NumeroCasella|LeggiNumeroIniziale)[ \t]*\\("
    "valoreLetto[ \t]*\\([ \t]*\\)[ \t]*\\.[ \t]*value_or"
    "(^|[^A-Za-z0-9_])(std::)?(stod|stof|stold|stoi|stol|stoll|strtod|strtof|strtold|atof|atoi|atol|sscanf|from_chars)[ \t]*\\("
    "[Tt]ext[ \t]*\\([ \t]*\\)[^;]*\\.[ \t]*to(Double|Float|Int|UInt|Long|ULong|LongLong|ULongLong|Short|UShort)[ \t]*\\("
    "QLocale[^;]*\\.[ \t]*to(Double|Float|Int|UInt|Long|ULong|LongLong|ULongLong|Short|UShort)[ \t]*\\(")

# Conversions that read no box, each by its file and a text of its statement (no ";": the
# lines are read as CMake lists, split at each ";"). An entry that no
# longer matches is harmless; a new conversion in a window is judged here before it passes.
set(_ammesse
    # The window's placement, read from the settings.
    "finestre/FinestraFiglia.cpp|const auto v = Regionale::ToNumber(testo)"
    "archives/windows/FinestraListaArchivio.cpp|const auto v = Regionale::ToNumber(testo)"
    "archives/windows/FinestraListaArchivio.cpp|Regionale::ToNumber(leggi(\"Windowstate\"))"
    # A computed slope rounded to two decimals through its text, as the label shows it.
    "ui/cargeom.cpp|P = Regionale::ToNumber(Regionale::Format(P, QStringLiteral(\"###0.00\"))).value_or(P)"
    # A load or a shape coefficient the program formatted, read back to see no digit was lost.
    "loads/AnalisiCarichi.cpp|const auto letto = NumeroTesto(due)"
    "loads/AnalisiCarichi.cpp|return NumeroTesto(due) == mu ? due : TestoNumero(mu)"
    # The value of a partition class, from the program's table.
    "loads/AnalisiCarichi.cpp|if (*v <= *NumeroTesto(ValoreClasseTramezzi(j)))"
    # The project's values a row was computed with: written by the program, shown in no box.
    "loads/AnalisiCarichi.cpp|const auto calcolo = NumeroTesto(b.inclinazioneNeve)"
    "loads/ComandiFileAnalisi.cpp|d.calcolo.altitudineNeve = NumeroTesto(b.altitudineNeve)"
    "loads/ComandiFileAnalisi.cpp|d.calcolo.inclinazioneNeve = NumeroTesto(b.inclinazioneNeve)"
    "loads/ComandiFileAnalisi.cpp|d.calcolo.altitudineVento = NumeroTesto(b.altitudineVento)"
    # The altitude box just written by the program from the file's number (ApplicaDatiLetti).
    "loads/ComandiFileAnalisi.cpp|const float quota = NumeroOZero(b.altitudine)")

set(_file "")
foreach(_cartella IN LISTS _cartelle_finestre)
  file(GLOB_RECURSE _trovati "${RADICE}/${_cartella}/*.h" "${RADICE}/${_cartella}/*.cpp")
  list(APPEND _file ${_trovati})
endforeach()
foreach(_cartella IN LISTS _cartelle_caselle)
  file(GLOB_RECURSE _trovati "${RADICE}/${_cartella}/*.h" "${RADICE}/${_cartella}/*.cpp")
  foreach(_f IN LISTS _trovati)
    file(STRINGS "${_f}" _usa REGEX "(^|[^A-Za-z0-9_])(${_strutture_caselle})([^A-Za-z0-9_]|$)")
    if(_usa)
      list(APPEND _file "${_f}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES _file)

set(_errori "")
foreach(_f IN LISTS _file)
  file(RELATIVE_PATH _rel "${RADICE}" "${_f}")
  # Tests may convert what they like.
  if(_rel MATCHES "(^|/)tests/")
    continue()
  endif()
  file(STRINGS "${_f}" _righe ENCODING UTF-8)
  foreach(_riga IN LISTS _righe)
    # A comment line names the roads without taking them.
    if(_riga MATCHES "^[ \t]*//")
      continue()
    endif()
    string(REGEX REPLACE "//.*$" "" _codice "${_riga}")
    set(_vietata FALSE)
    foreach(_v IN LISTS _vietate)
      if(_codice MATCHES "${_v}")
        set(_vietata TRUE)
        break()
      endif()
    endforeach()
    if(NOT _vietata)
      continue()
    endif()
    string(STRIP "${_codice}" _codice)
    set(_ammessa FALSE)
    foreach(_a IN LISTS _ammesse)
      string(FIND "${_a}" "|" _sep)
      string(SUBSTRING "${_a}" 0 ${_sep} _a_file)
      math(EXPR _inizio "${_sep} + 1")
      string(SUBSTRING "${_a}" ${_inizio} -1 _a_testo)
      if(_rel STREQUAL _a_file)
        string(FIND "${_codice}" "${_a_testo}" _pos)
        if(_pos GREATER_EQUAL 0)
          set(_ammessa TRUE)
          break()
        endif()
      endif()
    endforeach()
    if(NOT _ammessa)
      string(APPEND _errori "  ${_rel}: ${_codice}\n")
    endif()
  endforeach()
endforeach()

if(_errori)
  message(FATAL_ERROR "Window code turning a box's text into a number other than by LeggiCasella:\n${_errori}")
endif()
