# sonda_inclusione(<nome> DA <target> INCLUDE <header> PROPRIETARIO <target>)
# Two tests that a wrong include does not compile. The probe is a source holding only
# `#include "<header>"`. Compiled with the include roots and definitions <target> gets from
# what it links, the compiler must say the header is not found (test Sonda.<nome>); compiled the same way for <owner>, the
# target the header belongs to, it must build (Sonda.<nome>.controllo), so that the failure
# is the include's and not a mistyped name.
function(_sonda_compila test bersaglio sorgente)
  set(_inc "$<TARGET_PROPERTY:${bersaglio},INCLUDE_DIRECTORIES>")
  set(_def "$<TARGET_PROPERTY:${bersaglio},COMPILE_DEFINITIONS>")
  add_test(NAME ${test}
           COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -fPIC
                   "$<$<BOOL:${_inc}>:-I$<JOIN:${_inc},;-I>>"
                   "$<$<BOOL:${_def}>:-D$<JOIN:${_def},;-D>>"
                   ${sorgente}
           COMMAND_EXPAND_LISTS)
endfunction()

function(sonda_inclusione nome)
  cmake_parse_arguments(A "" "DA;INCLUDE;PROPRIETARIO" "" ${ARGN})
  if(NOT A_DA OR NOT A_INCLUDE OR NOT A_PROPRIETARIO)
    message(FATAL_ERROR "sonda_inclusione(${nome}): DA, INCLUDE and PROPRIETARIO are required")
  endif()
  set(_src ${CMAKE_BINARY_DIR}/sonde/${nome}.cpp)
  file(WRITE ${_src} "#include \"${A_INCLUDE}\"\n")
  _sonda_compila(Sonda.${nome} ${A_DA} ${_src})
  set_tests_properties(Sonda.${nome} PROPERTIES
      PASS_REGULAR_EXPRESSION "No such file or directory|file not found")
  _sonda_compila(Sonda.${nome}.controllo ${A_PROPRIETARIO} ${_src})
endfunction()
