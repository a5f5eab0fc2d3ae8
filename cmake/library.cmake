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
  if(WIN32)
    zelvar_windows_exports(${shared})
  else()
    set(exports ${PROJECT_SOURCE_DIR}/cmake/exports.map)
    target_link_options(${shared} PRIVATE -Wl,--version-script=${exports} -Wl,--no-undefined)
    set_target_properties(${shared} PROPERTIES LINK_DEPENDS ${exports})
  endif()
  foreach(lib ${shared} ${static})
    target_include_directories(${lib} PUBLIC
      $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
      $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
      $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  endforeach()
  add_library(zelvar::${name} ALIAS ${shared})
  add_library(zelvar::${name}_static ALIAS ${static})
endfunction()

# A DLL exports what its .def file names. PE has no hidden visibility, so the
# .def is written from the one export list (tests/abi/exported_symbols.txt)
# and the library's own objects: the same symbols as the shared libraries on
# Linux, and nothing else. The import library (libNAME.dll.a) is built beside
# the DLL.
function(zelvar_windows_exports shared)
  set(list ${PROJECT_SOURCE_DIR}/tests/abi/exported_symbols.txt)
  set(def ${CMAKE_CURRENT_BINARY_DIR}/${shared}.def)
  get_target_property(objects ${shared} SOURCES)  # $<TARGET_OBJECTS:...> of its modules
  add_custom_command(
    OUTPUT ${def}
    COMMAND ${CMAKE_COMMAND} -DLIST=${list} -DLIBRARY=lib${shared}.so.${PROJECT_VERSION_MAJOR}
            -DNM=${CMAKE_NM} -DCXXFILT=${ZELVAR_MINGW_TRIPLET}-c++filt -DOUTPUT=${def}
            "-DOBJECTS=${objects}" -P ${PROJECT_SOURCE_DIR}/cmake/windows_exports.cmake
    DEPENDS ${list} ${PROJECT_SOURCE_DIR}/cmake/windows_exports.cmake ${objects}
    COMMENT "Writing the export list of ${shared}.dll"
    VERBATIM)
  target_sources(${shared} PRIVATE ${def})
  target_link_options(${shared} PRIVATE -Wl,--no-undefined)
endfunction()
