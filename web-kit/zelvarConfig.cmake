# Zelvar's web kit for emscripten: find_package(zelvar REQUIRED) in a project
# configured with `emcmake cmake -DCMAKE_PREFIX_PATH=<the kit's folder>`.
#   zelvar::gl11    OpenGL 1.1 over WebGL, and GLU (Debian's SGI GLU)
#   zelvar::glut    emscripten's GLUT with freeglut's shapes and fonts
#   zelvar::zelvar  the Zelvar graphics library
#   zelvar::window  its SDL 1.2 window module (each swap waits for the
#                   browser's next frame)
#   zelvar_web_page(<target> [ASSETS <file>...]): <target>.html beside
#                   <target>.js, .wasm and .data (the assets, by name)
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "zelvar: this is the web kit, for emscripten: configure with emcmake cmake "
                      "(the native Zelvar comes with libzelvar-dev)")
endif()
get_filename_component(_zelvar_kit "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(_zelvar_lib ${_zelvar_kit}/lib)

if(NOT TARGET zelvar::gl11)
  add_library(zelvar::gl11_only STATIC IMPORTED)
  set_target_properties(zelvar::gl11_only PROPERTIES IMPORTED_LOCATION ${_zelvar_lib}/libzelvar_gl11.a)
  add_library(zelvar::gl11 STATIC IMPORTED)
  set_target_properties(zelvar::gl11 PROPERTIES
    IMPORTED_LOCATION ${_zelvar_lib}/libzelvar_glu.a
    INTERFACE_INCLUDE_DIRECTORIES ${_zelvar_kit}/include
    INTERFACE_LINK_LIBRARIES zelvar::gl11_only
    # The subset binds itself to each WebGL context a toolkit makes current.
    INTERFACE_LINK_OPTIONS "SHELL:--js-library ${_zelvar_lib}/zelvar_gl11.js;-Wl,--undefined=zelvar_gl11_entered_web_context")

  add_library(zelvar::glut STATIC IMPORTED)
  set_target_properties(zelvar::glut PROPERTIES
    IMPORTED_LOCATION ${_zelvar_lib}/libzelvar_glut.a
    INTERFACE_LINK_LIBRARIES zelvar::gl11
    # GLUT's main loop holds the program until it calls exit, as on the desktop.
    INTERFACE_LINK_OPTIONS "-lglut;SHELL:--js-library ${_zelvar_lib}/zelvar_glut.js;-Wl,--wrap=glutMainLoop,--wrap=exit")

  add_library(zelvar::zelvar STATIC IMPORTED)
  set_target_properties(zelvar::zelvar PROPERTIES
    IMPORTED_LOCATION ${_zelvar_lib}/libzelvar.a
    INTERFACE_LINK_LIBRARIES zelvar::gl11
    # Images are decoded by the browser while the program waits.
    INTERFACE_LINK_OPTIONS "SHELL:-s ASYNCIFY;SHELL:-s ASYNCIFY_IGNORE_INDIRECT")

  # The window module's swap (libzelvar_frame.a) hands control to the browser
  # until its next frame, so a program's endless loop runs as it is.
  add_library(zelvar::window STATIC IMPORTED)
  set_target_properties(zelvar::window PROPERTIES
    IMPORTED_LOCATION ${_zelvar_lib}/libzelvar_window.a
    INTERFACE_INCLUDE_DIRECTORIES ${EMSCRIPTEN_SYSROOT}/include/SDL
    INTERFACE_LINK_LIBRARIES "zelvar::zelvar;${_zelvar_lib}/libzelvar_frame.a"
    INTERFACE_LINK_OPTIONS "SHELL:--js-library ${_zelvar_lib}/zelvar_frame.js;SHELL:-s ASYNCIFY_IMPORTS=['zelvar_web_frame_done']")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/zelvar_web_page.cmake)
