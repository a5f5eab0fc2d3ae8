# Installation, the CMake package, the pkg-config file and the Debian package.
# Every installed path is relative to the prefix, so the same rules serve
# `cmake --install --prefix DIR` and `cpack`.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The library reports "major.minor" at run time too; the two must not drift.
file(STRINGS ${PROJECT_SOURCE_DIR}/graphics/globals.cpp zelvar_version_line REGEX "ZVRVERSION = ")
set(zelvar_runtime_version "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
if(NOT zelvar_version_line MATCHES "\"${zelvar_runtime_version}\"")
  message(FATAL_ERROR "ZVRVERSION in graphics/globals.cpp differs from ${zelvar_runtime_version}")
endif()

set(ZELVAR_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/zelvar)
set(ZELVAR_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/zelvar)
set(ZELVAR_INSTALL_DEMODIR ${CMAKE_INSTALL_LIBEXECDIR}/zelvar)

# Three components, packaged as Debian splits a library: runtime (the shared
# libraries), development (headers, .so links, archives, CMake and pkg-config
# files) and demo (the program, linked against the shared libraries, its
# images and launcher). Installed names (cmake/library.cmake): zelvar::zelvar
# and zelvar::window are the shared libraries, the *_static ones the archives.
install(TARGETS zelvar zelvar_static zelvar_window zelvar_window_static
        EXPORT zelvarTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime  # Windows' DLLs
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
# The OpenGL 1.1 subset over OpenGL ES 2, for programs that draw OpenGL 1.1 on
# an ES 2 device: its archive, taken whole through zelvar::gl11 (or
# pkg-config zelvar-gl11), and its header as <zelvar/gl11.h>.
if(TARGET zelvar_gl11 AND NOT WIN32)
  install(TARGETS zelvar_gl11 zelvar_gl11_whole EXPORT zelvarTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
  install(FILES gl11/gl11.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zelvar COMPONENT development)
endif()
install(FILES include/zelvar/zelvar.h include/zelvar/window.h
              ${PROJECT_BINARY_DIR}/include/zelvar/version.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zelvar COMPONENT development)

install(EXPORT zelvarTargets NAMESPACE zelvar:: DESTINATION ${ZELVAR_INSTALL_CMAKEDIR}
        COMPONENT development)
configure_package_config_file(cmake/zelvarConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/zelvarConfig.cmake
                              INSTALL_DESTINATION ${ZELVAR_INSTALL_CMAKEDIR}
                              PATH_VARS ZELVAR_INSTALL_DATADIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zelvarConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zelvarConfig.cmake
              ${PROJECT_BINARY_DIR}/zelvarConfigVersion.cmake
        DESTINATION ${ZELVAR_INSTALL_CMAKEDIR} COMPONENT development)

# The pkg-config file finds the prefix from its own place, so it stays right
# wherever the tree is installed; installed for /usr (the Debian packages) it
# names /usr, so pkg-config leaves out the system's own -I and -L.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(ZELVAR_PC_PREFIX /usr)
else()
  file(RELATIVE_PATH ZELVAR_PC_TO_PREFIX /p/${CMAKE_INSTALL_LIBDIR}/pkgconfig /p)
  string(REGEX REPLACE "/$" "" ZELVAR_PC_TO_PREFIX ${ZELVAR_PC_TO_PREFIX})
  set(ZELVAR_PC_PREFIX "\${pcfiledir}/${ZELVAR_PC_TO_PREFIX}")
endif()
# mingw-w64 has no pkg-config files for OpenGL: name its libraries instead.
if(WIN32)
  set(ZELVAR_PC_REQUIRES sdl)
  set(ZELVAR_PC_REQUIRES_PRIVATE "")
  set(ZELVAR_PC_LIBS " -lopengl32")
else()
  set(ZELVAR_PC_REQUIRES "gl sdl")
  set(ZELVAR_PC_REQUIRES_PRIVATE glu)
  set(ZELVAR_PC_LIBS "")
endif()
configure_file(cmake/zelvar.pc.in ${PROJECT_BINARY_DIR}/zelvar.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zelvar.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT development)
if(TARGET zelvar_gl11 AND NOT WIN32)
  configure_file(cmake/zelvar-gl11.pc.in ${PROJECT_BINARY_DIR}/zelvar-gl11.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/zelvar-gl11.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)
endif()

# The demo: the program in libexec, its images in share, and a launcher in bin
# that runs it from the images' folder, where it looks for them.
if(NOT WIN32)  # the Windows zip puts the demo beside its DLLs instead
  install(TARGETS zelvar-demo RUNTIME DESTINATION ${ZELVAR_INSTALL_DEMODIR} COMPONENT demo)
endif()
install(FILES demo/assets/gray11.bmp demo/assets/Floor04.bmp demo/assets/Hred24.bmp
        DESTINATION ${ZELVAR_INSTALL_DATADIR} COMPONENT demo)
# On Windows the demo's folder is laid out by scripts/build-windows, with its
# DLLs beside it; there is no launcher and no Debian package. The images stay
# in share/zelvar for programs built from the development files.
if(WIN32)
  return()
endif()
file(RELATIVE_PATH ZELVAR_BIN_TO_DATA /${CMAKE_INSTALL_BINDIR} /${ZELVAR_INSTALL_DATADIR})
file(RELATIVE_PATH ZELVAR_BIN_TO_DEMO /${CMAKE_INSTALL_BINDIR} /${ZELVAR_INSTALL_DEMODIR})
configure_file(cmake/zelvar-demo.sh.in ${PROJECT_BINARY_DIR}/zelvar-demo.sh @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/zelvar-demo.sh
        DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME zelvar-demo COMPONENT demo)

include(cmake/debian.cmake)
