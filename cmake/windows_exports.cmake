# Writes a module-definition (.def) file that makes a DLL export exactly the
# symbols tests/abi/exported_symbols.txt lists for one library, under their
# mangled names as found in the library's objects. A listed symbol that no
# object defines stops the build. Run by cmake/library.cmake:
#   cmake -DLIST=... -DLIBRARY=libzelvar.so.1 -DNM=... -DCXXFILT=...
#         -DOUTPUT=... -DOBJECTS="a.obj;b.obj" -P windows_exports.cmake
cmake_policy(SET CMP0007 NEW)  # keep empty list elements: indexes must line up
foreach(var LIST LIBRARY NM CXXFILT OUTPUT OBJECTS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "windows_exports.cmake: ${var} is not set")
  endif()
endforeach()

# The listed names for this library (the list's lines: library, kind, name).
file(STRINGS ${LIST} lines)
set(wanted "")
set(kinds "")
foreach(line ${lines})
  if(line MATCHES "^#")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${line}")
  list(GET fields 0 library)
  list(GET fields 1 kind)
  list(GET fields 2 name)
  if(library STREQUAL LIBRARY)
    list(APPEND wanted "${name}")
    list(APPEND kinds "${kind}")
  endif()
endforeach()
if(NOT wanted)
  message(FATAL_ERROR "windows_exports.cmake: nothing listed for ${LIBRARY} in ${LIST}")
endif()

# Every global symbol of the zelvar namespace the objects define, mangled,
# then demangled line by line (PE has no hidden visibility: the objects also
# define the standard library's instantiations, which are never exported).
execute_process(COMMAND ${NM} --defined-only --extern-only --format=posix ${OBJECTS}
                OUTPUT_VARIABLE nm_output RESULT_VARIABLE nm_status)
if(NOT nm_status EQUAL 0)
  message(FATAL_ERROR "windows_exports.cmake: ${NM} failed")
endif()
string(REGEX MATCHALL "(^|\n)_ZN6zelvar[^ \n:]* [A-Za-z] " symbol_lines "${nm_output}")
set(mangled "")
foreach(entry ${symbol_lines})
  string(STRIP "${entry}" entry)
  string(REGEX REPLACE " .*" "" symbol "${entry}")
  list(APPEND mangled "${symbol}")
endforeach()
list(REMOVE_DUPLICATES mangled)
string(REPLACE ";" "\n" mangled_text "${mangled}")
file(WRITE ${OUTPUT}.symbols "${mangled_text}\n")
execute_process(COMMAND ${CXXFILT} INPUT_FILE ${OUTPUT}.symbols
                OUTPUT_VARIABLE demangled_text RESULT_VARIABLE filt_status)
file(REMOVE ${OUTPUT}.symbols)
if(NOT filt_status EQUAL 0)
  message(FATAL_ERROR "windows_exports.cmake: ${CXXFILT} failed")
endif()
# Parameter lists hold no semicolons, so CMake's list split is safe here.
string(REPLACE "\n" ";" demangled "${demangled_text}")

# Data is marked DATA: its import library then holds only the __imp_ pointer,
# which mingw-w64's linker turns a program's plain references into
# (auto-import); without it the program would get a jump stub in its place.
set(def "EXPORTS\n")
list(LENGTH wanted count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET wanted ${i} name)
  list(GET kinds ${i} kind)
  list(FIND demangled "${name}" index)
  if(index EQUAL -1)
    message(FATAL_ERROR "windows_exports.cmake: ${name} is listed for ${LIBRARY} but no object defines it")
  endif()
  list(GET mangled ${index} symbol)
  if(kind STREQUAL "data")
    string(APPEND def "  ${symbol} DATA\n")
  else()
    string(APPEND def "  ${symbol}\n")
  endif()
endforeach()
file(WRITE ${OUTPUT}.new "${def}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
