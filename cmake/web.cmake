# The browser build (emscripten, ZELVAR_HOST=web). SDL 1.2 is emscripten's
# own, a JavaScript library over the page's canvas; OpenGL 1.1 and GLU are our
# subset over WebGL (gl11/). Both stand in under the desktop packages' target
# names, so the modules build unchanged.
if(NOT ZELVAR_HOST STREQUAL "web")
  message(FATAL_ERROR "an emscripten build takes ZELVAR_HOST=web: use scripts/build-web")
endif()

set(SDL_INCLUDE_DIRS ${EMSCRIPTEN_SYSROOT}/include/SDL)
add_library(PkgConfig::SDL INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${SDL_INCLUDE_DIRS})

add_subdirectory(gl11)
add_library(OpenGL::GL ALIAS zelvar_gl11)
add_library(OpenGL::GLU ALIAS zelvar_gl11)
