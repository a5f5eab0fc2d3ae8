# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (win32 threads).
#   cmake -S . -B build-windows/zelvar -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# Programs built this way run on Windows, or here under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZELVAR_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${ZELVAR_MINGW_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ZELVAR_MINGW_TRIPLET}-g++)
set(CMAKE_RC_COMPILER ${ZELVAR_MINGW_TRIPLET}-windres)

# Headers and libraries come from the mingw-w64 sysroot and from the prefixes
# named in CMAKE_PREFIX_PATH (SDL 1.2, an unpacked Zelvar); programs run here.
set(CMAKE_FIND_ROOT_PATH /usr/${ZELVAR_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Test programs built for Windows run through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# GCC's own runtime goes into each program and DLL, so a user needs no
# libstdc++-6.dll or libgcc_s_seh-1.dll beside them. Nothing C++ crosses the
# libraries' interface (plain functions and data), so each may keep its own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
