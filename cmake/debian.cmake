# `cpack -G DEB`: three packages, split as Debian splits a library.
#   libzelvar1      the shared libraries (component runtime)
#   libzelvar-dev   headers, .so links, archives, CMake and pkg-config files
#   zelvar-demo     the demo, its images, launcher and manual page
# Each gets the copyright file, the changelog and its lintian overrides in
# its own documentation folder. Binaries are stripped.
set(ZELVAR_MAINTAINER "Zelvar Maintainers <maintainers@zelvar.org>")
set(ZELVAR_DEB_REVISION 1)
set(ZELVAR_DEB_VERSION ${PROJECT_VERSION}-${ZELVAR_DEB_REVISION})
set(ZELVAR_DEB_DIR ${PROJECT_BINARY_DIR}/debian)

# Compressed the way Debian wants them (-n: no name or time stamp inside).
configure_file(packaging/changelog.in ${ZELVAR_DEB_DIR}/changelog.Debian @ONLY)
foreach(file ${ZELVAR_DEB_DIR}/changelog.Debian ${PROJECT_SOURCE_DIR}/packaging/zelvar-demo.6)
  get_filename_component(name ${file} NAME)
  execute_process(COMMAND gzip -9n -c ${file} OUTPUT_FILE ${ZELVAR_DEB_DIR}/${name}.gz
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()

foreach(component runtime development demo)
  if(component STREQUAL runtime)
    set(package libzelvar1)
  elseif(component STREQUAL development)
    set(package libzelvar-dev)
  else()
    set(package zelvar-demo)
  endif()
  install(FILES packaging/copyright ${ZELVAR_DEB_DIR}/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
  if(EXISTS ${PROJECT_SOURCE_DIR}/packaging/${package}.lintian-overrides)
    install(FILES packaging/${package}.lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${package}
            COMPONENT ${component})
  endif()
endforeach()
install(FILES ${ZELVAR_DEB_DIR}/zelvar-demo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6
        COMPONENT demo)

# The shared libraries' control files: the ldconfig trigger, and shlibs that
# accept any later 1.x (the ABI of 1.0 is kept through the 1 series).
file(WRITE ${ZELVAR_DEB_DIR}/triggers "activate-noawait ldconfig\n")
file(WRITE ${ZELVAR_DEB_DIR}/shlibs
     "libzelvar 1 libzelvar1 (>= ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})\n"
     "libzelvar_window 1 libzelvar1 (>= ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})\n")

set(CPACK_PACKAGE_NAME zelvar)
set(CPACK_PACKAGE_VENDOR "Zelvar")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ZELVAR_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development demo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZELVAR_DEB_REVISION})
set(CPACK_DEBIAN_PACKAGE_SOURCE zelvar)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zelvar.org")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libzelvar1)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
# SDL loads libGL itself to open the window, so no binary names it.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS libgl1)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${ZELVAR_DEB_DIR}/triggers ${ZELVAR_DEB_DIR}/shlibs)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION
    "compact OpenGL 1.1 graphics library with an SDL 1.2 window module\n\
Zelvar draws lit, textured boxes and spheres with immediate-mode OpenGL 1.1\n\
and opens its window through SDL 1.2. This package holds the shared\n\
libraries libzelvar (graphics) and libzelvar_window (window and input).")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libzelvar-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# What its pkg-config and CMake files name: OpenGL, GLU and SDL 1.2, the last
# found through pkg-config in the CMake files too.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "libzelvar1 (= ${ZELVAR_DEB_VERSION}), libgl-dev, libglu1-mesa-dev, libsdl1.2-compat-dev | libsdl1.2-dev, pkg-config")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
    "compact OpenGL 1.1 graphics library - development files\n\
Zelvar draws lit, textured boxes and spheres with immediate-mode OpenGL 1.1\n\
and opens its window through SDL 1.2. This package holds the headers, the\n\
static libraries, and the CMake (find_package) and pkg-config files; and\n\
Zelvar's OpenGL 1.1 over OpenGL ES 2, for programs that draw OpenGL 1.1 on\n\
an ES 2 device (zelvar::gl11, pkg-config zelvar-gl11).")

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME zelvar-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_DEMO_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds our own libraries in the build tree but has no package
# for them, so that dependency is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/graphics ${PROJECT_BINARY_DIR}/window)
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS "libzelvar1 (>= ${ZELVAR_DEB_VERSION})")
set(CPACK_DEBIAN_DEMO_DESCRIPTION
    "demo of the Zelvar OpenGL 1.1 graphics library\n\
zelvar-demo asks two questions, opens one OpenGL window and draws a lit,\n\
textured scene of a floor slab, four pillars and a sphere, turning until\n\
Escape is pressed.")
include(CPack)
