# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the POSIX thread
# model, which std::thread and std::mutex need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QUORL_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   ${QUORL_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORL_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER  ${QUORL_MINGW}-windres)
set(CMAKE_AR     ${QUORL_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${QUORL_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

# QUORL_WIN_DEPS: the prefix scripts/build-windows-deps filled (it prints it).
if(NOT DEFINED QUORL_WIN_DEPS)
  set(QUORL_WIN_DEPS "$ENV{QUORL_WIN_DEPS}")
endif()
set(QUORL_WIN_DEPS "${QUORL_WIN_DEPS}" CACHE PATH "cross-built dependencies")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUORL_WIN_DEPS)

# Only the cross prefix and the toolchain's own folder are searched, never the
# Linux libraries of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${QUORL_MINGW} ${QUORL_WIN_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "${QUORL_WIN_DEPS}/lib/pkgconfig:${QUORL_WIN_DEPS}/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
