# zelvar_web_page(<target> [ASSETS <file>...]): the page <target>.html beside
# <target>.js, .wasm and, with ASSETS, .data (each file packaged under its own
# name, read from the program's working folder). The page says what loads
# and what fails in words, gives keys and the wheel back to the page once the
# program has stopped, offers Stop on touch screens, keeps the canvas sharp
# and following the viewport, and carries data-state, data-frames and
# data-exit-status; "?frames=N" stops after frame N.
set(_zelvar_page_template ${CMAKE_CURRENT_LIST_DIR}/page.html.in)

# The page's words for a user's program named TITLE (the demo's page, made
# from the same template, sets its own).
macro(zelvar_web_page_words title)
  set(PAGE_TITLE "${title}")
  set(PAGE_LANG en)
  set(PAGE_NAME program)
  set(PAGE_NOSCRIPT "${title} draws with JavaScript and WebGL: switch JavaScript on for this page to see it.")
  set(PAGE_LABEL "${title}")
  set(PAGE_RUNNING "The program runs; Escape is its key to stop, if it has one.")
  set(PAGE_REBUILD "rebuild the program and serve the whole folder")
  set(PAGE_SERVER "any static web server (python3 -m http.server, for one)")
endmacro()

function(zelvar_web_page target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ASSETS")
  set_target_properties(${target} PROPERTIES SUFFIX .js)
  target_link_options(${target} PRIVATE "SHELL:-s EXIT_RUNTIME" "SHELL:-s ALLOW_MEMORY_GROWTH")
  set(PAGE_FILES "'${target}.js', '${target}.wasm'")
  if(arg_ASSETS)
    string(APPEND PAGE_FILES ", '${target}.data'")
  endif()
  foreach(asset ${arg_ASSETS})
    get_filename_component(path ${asset} ABSOLUTE)
    get_filename_component(name ${asset} NAME)
    target_link_options(${target} PRIVATE "SHELL:--preload-file ${path}@${name}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${path})
  endforeach()
  zelvar_web_page_words(${target})
  configure_file(${_zelvar_page_template} ${CMAKE_CURRENT_BINARY_DIR}/${target}.page.html @ONLY)
  file(GENERATE OUTPUT $<TARGET_FILE_DIR:${target}>/${target}.html
       INPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}.page.html)
endfunction()
