# zelvar_library(SHARED_TARGET STATIC_TARGET NAME): the settings both
# installed libraries share. The shared one is zelvar::NAME, the archive
# zelvar::NAME_static, in the tree (ALIAS) as once installed (EXPORT_NAME).
include(GNUInstallDirs)

function(zelvar_library shared static name)
  set_target_properties(${shared} PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} EXPORT_NAME ${name})
  set_target_properties(${static} PROPERTIES OUTPUT_NAME ${shared} EXPORT_NAME ${name}_static)
  # Only the API leaves the shared library: hidden visibility in the modules,
  # and this list for what the compiler still exports on its own (template
  # instantiations from the standard library).
  set(exports ${PROJECT_SOURCE_DIR}/cmake/exports.map)
  target_link_options(${shared} PRIVATE -Wl,--version-script=${exports} -Wl,--no-undefined)
  set_target_properties(${shared} PROPERTIES LINK_DEPENDS ${exports})
  foreach(lib ${shared} ${static})
    target_include_directories(${lib} PUBLIC
      $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
      $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
      $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  endforeach()
  add_library(zelvar::${name} ALIAS ${shared})
  add_library(zelvar::${name}_static ALIAS ${static})
endfunction()
