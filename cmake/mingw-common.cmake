# Cross compilation with Debian's MinGW-w64 GCC (posix threads); TOOLCHAIN_PREFIX is set by the
# architecture's toolchain file that includes this one.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${TOOLCHAIN_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOOLCHAIN_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TOOLCHAIN_PREFIX}-windres)
# The archivers that hand link-time optimisation objects to the compiler's plugin.
set(CMAKE_C_COMPILER_AR ${TOOLCHAIN_PREFIX}-gcc-ar-posix)
set(CMAKE_CXX_COMPILER_AR ${TOOLCHAIN_PREFIX}-gcc-ar-posix)
set(CMAKE_C_COMPILER_RANLIB ${TOOLCHAIN_PREFIX}-gcc-ranlib-posix)
set(CMAKE_CXX_COMPILER_RANLIB ${TOOLCHAIN_PREFIX}-gcc-ranlib-posix)
set(CMAKE_FIND_ROOT_PATH /usr/${TOOLCHAIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
