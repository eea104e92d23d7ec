# Small helpers so each folder's CMakeLists stays a few lines long.
# Sources are picked up by glob: adding a file to a folder needs no edit here.

# orvanto_intestazioni(<target> [<folder>])
# What a target shows to those who link it: the headers of its own folder only, as links in
# <build>/include/<target>/<folder>/, so "core/X.h" is found by whoever links core and by
# nobody else. A wrong include does not compile. <folder> defaults to the current one.
function(orvanto_intestazioni target)
  if(ARGC GREATER 1)
    set(_cartella ${ARGV1})
  else()
    set(_cartella ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_cartella})
  set(_radice ${CMAKE_BINARY_DIR}/include/${target})
  file(GLOB _h CONFIGURE_DEPENDS ${_cartella}/*.h)
  file(REMOVE_RECURSE ${_radice}/${_rel})
  file(MAKE_DIRECTORY ${_radice}/${_rel})
  foreach(_f IN LISTS _h)
    get_filename_component(_nome ${_f} NAME)
    file(CREATE_LINK ${_f} ${_radice}/${_rel}/${_nome} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${_radice})
endfunction()

# orvanto_library(<target> LIBS <libs...>)
# Builds a static library from the *.cpp/*.h of the current folder.
function(orvanto_library target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${target} STATIC ${_src})
  orvanto_intestazioni(${target})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
endfunction()

# orvanto_tests(<target> [FINESTRE] [TIMEOUT <s>] LIBS <libs...>)
# One gtest executable from tests/*.cpp of the current folder, run headless. Only window
# tests (FINESTRE) get Widgets and their helpers; the others run on a widget-free main().
function(orvanto_tests target)
  cmake_parse_arguments(ARG "FINESTRE" "TIMEOUT" "LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  file(GLOB _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
  if(NOT _src)
    return()
  endif()
  add_executable(${target} ${_src})
  if(ARG_FINESTRE)
    target_link_libraries(${target} PRIVATE testsupportwidgets_main testsupportwidgets ${ARG_LIBS})
  else()
    target_link_libraries(${target} PRIVATE testsupport_main testsupport ${ARG_LIBS})
  endif()
  target_compile_definitions(${target} PRIVATE
      TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
      PROGRAM_DIR="${CMAKE_BINARY_DIR}/bin")
  gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${ARG_TIMEOUT})
endfunction()
