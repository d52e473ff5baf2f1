# A library made of every .cpp under the given folders (relative to the source
# root), less those under the folders after EXCLUDE. With no sources yet it
# is an INTERFACE library, so an area can start empty and grow without anyone
# editing the build files.
function(norva_glob_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE")
  set(srcs)
  foreach(dir IN LISTS arg_UNPARSED_ARGUMENTS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  foreach(dir IN LISTS arg_EXCLUDE)
    file(GLOB_RECURSE excluded CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    if(excluded)
      list(REMOVE_ITEM srcs ${excluded})
    endif()
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
  endif()
endfunction()

# Link dependencies whatever kind of library norva_glob_library made.
function(norva_link name)
  get_target_property(type ${name} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

# The Qt layers precompile the standard library's and Qt's headers, which
# most of their sources include and which never change with the program's
# code, so an edit rebuilds no more than before. Qt's headers take about a
# third of such a file's compile time. The program's own headers stay out: one
# edit to them would rebuild every file of the target. The tests precompile
# nothing: GCC 12 reports its false warnings in std::string's inlined copy
# (-Warray-bounds, -Wstringop-overflow) when the library comes from a
# precompiled header, and most test files spend their time on our headers.
set(NORVA_PCH_QT
    <algorithm> <array> <cmath> <cstdint> <cstdlib> <functional> <map>
    <memory> <optional> <set> <stdexcept> <string> <string_view> <utility>
    <vector>
    <QApplication> <QCheckBox> <QComboBox> <QDialog> <QDir> <QFile>
    <QFileInfo> <QGridLayout> <QGroupBox> <QHBoxLayout> <QHeaderView>
    <QLabel> <QLineEdit> <QPainter> <QPointer> <QPushButton> <QRadioButton>
    <QString> <QStringList> <QTableWidget> <QTimer> <QVBoxLayout> <QWidget>)

# Qt targets need moc; plain core targets do not.
function(norva_qt_target name)
  get_target_property(type ${name} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_precompile_headers(${name} PRIVATE ${NORVA_PCH_QT})
  endif()
endfunction()

# One test program per area: every .cpp under tests/<dir>, linked with libs.
# Test cases are found at test time so a Qt test never runs during the build.
function(norva_add_test name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  # Every test program fails a test that prints a formula its reader cannot read.
  add_executable(${name} ${srcs} ${CMAKE_SOURCE_DIR}/tests/unread_formula_guard.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} norva_report GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
      NORVA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" NORVA_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  set_target_properties(${name} PROPERTIES AUTOMOC ON
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
endfunction()
