# Cross-compiles for Windows with Debian's MinGW. MINGW_ARCH is i686 or x86_64; scripts/windows-deps builds the
# libraries that Debian does not ship for MinGW into the folder named below.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MINGW_ARCH)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${MINGW_ARCH})

set(MINGW_TRIPLET ${MINGW_ARCH}-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

if("$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(MINGW_LIBRARIES $ENV{HOME}/.cache/sorvane/${MINGW_ARCH})
else()
  set(MINGW_LIBRARIES $ENV{XDG_CACHE_HOME}/sorvane/${MINGW_ARCH})
endif()
set(CMAKE_FIND_ROOT_PATH ${MINGW_LIBRARIES} /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# moc and rcc are those of this machine's Qt, which has the same version.
set(QT_HOST_PATH /usr CACHE PATH "")
file(GLOB hostQt /usr/lib/*/cmake/Qt6HostInfo)
cmake_path(GET hostQt PARENT_PATH hostCMakeFolder)
set(QT_HOST_PATH_CMAKE_DIR ${hostCMakeFolder} CACHE PATH "")
