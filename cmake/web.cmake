# The browser build (emscripten, ZELVAR_HOST=web). SDL 1.2 is emscripten's
# own, a JavaScript library over the page's canvas; OpenGL 1.1 is our subset
# over WebGL (gl11/), GLU Debian's SGI GLU built against it (web-kit/). They
# stand in under the desktop packages' target names, so the modules build
# unchanged.
if(NOT ZELVAR_HOST STREQUAL "web")
  message(FATAL_ERROR "an emscripten build takes ZELVAR_HOST=web: use scripts/build-web")
endif()

set(SDL_INCLUDE_DIRS ${EMSCRIPTEN_SYSROOT}/include/SDL)
add_library(PkgConfig::SDL INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${SDL_INCLUDE_DIRS})

# ZELVAR_WEB_GL=legacy-emulation builds the same pages on emscripten's legacy
# GL emulation instead of the subset, to compare the two
# (scripts/compare-legacy-emulation); what the emulation lacks stays
# undefined at link time, unless ZELVAR_WEB_LEGACY_SUPPLIED supplies the few
# functions the library calls that the emulation lacks
# (bench/peers/legacy_missing.cpp), to see how the pages draw there.
set(ZELVAR_WEB_GL subset CACHE STRING "OpenGL 1.1 in the browser: subset or legacy-emulation")
option(ZELVAR_WEB_LEGACY_SUPPLIED "legacy-emulation: supply what the emulation lacks" OFF)
if(ZELVAR_WEB_GL STREQUAL "legacy-emulation")
  add_library(zelvar_gl11 STATIC ${PROJECT_SOURCE_DIR}/bench/peers/legacy_gl_binding.cpp)
  if(ZELVAR_WEB_LEGACY_SUPPLIED)
    target_sources(zelvar_gl11 PRIVATE ${PROJECT_SOURCE_DIR}/bench/peers/legacy_missing.cpp)
  endif()
  target_include_directories(zelvar_gl11 PUBLIC ${PROJECT_SOURCE_DIR}/gl11)
  target_link_options(zelvar_gl11 INTERFACE "SHELL:-s LEGACY_GL_EMULATION=1")
  # The emulation's own GLU (emscripten's few functions) stands in.
  add_library(OpenGL::GLU ALIAS zelvar_gl11)
elseif(ZELVAR_WEB_GL STREQUAL "subset")
  add_subdirectory(gl11)
  add_subdirectory(web-kit)
  add_library(OpenGL::GLU ALIAS zelvar_glu)
else()
  message(FATAL_ERROR "ZELVAR_WEB_GL=${ZELVAR_WEB_GL}: the choices are subset and legacy-emulation")
endif()
add_library(OpenGL::GL ALIAS zelvar_gl11)

# ---- The examples' pages --------------------------------------------------
# Each example is built like the demo (the swap waits for the browser's next
# frame; Escape's exit status reaches the page) into examples/<name>/, beside
# its page, its picture and its source as a page; the gallery,
# examples/index.html, lists them all.
set(ZELVAR_WEB_EXAMPLES_DIR ${PROJECT_BINARY_DIR}/examples)
set(ZELVAR_WEB_ASSETS gray11.bmp Floor04.bmp Hred24.bmp)

# Text made safe to put inside an HTML element.
function(zelvar_html_escape out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# zelvar_web_example(NAME CAPTION): NAME's program and live page, its
# picture, its source and its gallery entry.
function(zelvar_web_example name caption)
  set(dir ${ZELVAR_WEB_EXAMPLES_DIR}/${name})
  set(EXAMPLE_NAME ${name})
  zelvar_html_escape(EXAMPLE_CAPTION "${caption}")
  set(GALLERY ../index.html)
  set(GALLERY_DIR ../)
  file(READ ${PROJECT_SOURCE_DIR}/examples/${name}.cpp source)
  zelvar_html_escape(EXAMPLE_SOURCE "${source}")
  configure_file(${PROJECT_SOURCE_DIR}/examples/web/source.html.in ${dir}/source.html @ONLY)
  set(picture ${PROJECT_SOURCE_DIR}/docs/examples/${name}.png)
  if(EXISTS ${picture})
    configure_file(${picture} ${dir}/picture.png COPYONLY)
  else()
    message(WARNING "${picture} is missing: the examples.docs_picture tests take it (see tests/examples/)")
  endif()
  string(CONCAT item
    "  <li><img src=\"${name}/picture.png\" width=\"320\" height=\"240\" alt=\"${name}\">\n"
    "    <h2>${name}</h2><p>${EXAMPLE_CAPTION}</p>\n"
    "    <p><a href=\"${name}/index.html\">Run it</a> · <a href=\"${name}/source.html\">Source</a></p></li>\n")
  set_property(GLOBAL APPEND_STRING PROPERTY ZELVAR_GALLERY_ITEMS "${item}")

  configure_file(${PROJECT_SOURCE_DIR}/examples/web/example.html.in ${dir}/index.html @ONLY)
  set_target_properties(${name} PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${dir})
  target_link_libraries(${name} PRIVATE zelvar_host_frame)
  target_link_options(${name} PRIVATE "SHELL:-s ASYNCIFY" "SHELL:-s ASYNCIFY_IGNORE_INDIRECT"
                      "SHELL:-s EXIT_RUNTIME" "SHELL:-s ALLOW_MEMORY_GROWTH")
  foreach(asset ${ZELVAR_WEB_ASSETS})
    target_link_options(${name} PRIVATE "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/demo/assets/${asset}@${asset}")
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/demo/assets/${asset})
  endforeach()

endfunction()

# zelvar_web_gallery(): the gallery page and the shared header's page.
function(zelvar_web_gallery)
  get_property(GALLERY_ITEMS GLOBAL PROPERTY ZELVAR_GALLERY_ITEMS)
  configure_file(${PROJECT_SOURCE_DIR}/examples/web/gallery.html.in ${ZELVAR_WEB_EXAMPLES_DIR}/index.html @ONLY)
  set(EXAMPLE_NAME frame_limit.h)
  set(GALLERY index.html)
  set(GALLERY_DIR "")
  set(EXAMPLE_CAPTION "The frame limit every example shares.")
  file(READ ${PROJECT_SOURCE_DIR}/examples/frame_limit.h source)
  zelvar_html_escape(EXAMPLE_SOURCE "${source}")
  configure_file(${PROJECT_SOURCE_DIR}/examples/web/source.html.in ${ZELVAR_WEB_EXAMPLES_DIR}/frame_limit.html @ONLY)
endfunction()
