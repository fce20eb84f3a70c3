# Defines the target libjpeg: a static library installed for Windows, or else one built from
# Debian's source package, since Debian has none built for MinGW.

set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
find_package(JPEG QUIET)
if(JPEG_FOUND AND NOT JPEG_LIBRARY MATCHES "\\.dll\\.a$")
    add_library(libjpeg ALIAS JPEG::JPEG)
    return()
endif()

set(jpegRoot "${PROJECT_BINARY_DIR}/libjpeg")
if(NOT EXISTS "${jpegRoot}/source")
    message(STATUS "Fetching Debian's source package of libjpeg")
    execute_process(
        COMMAND "${PROJECT_SOURCE_DIR}/tools/fetch_source.sh" libjpeg-turbo "${jpegRoot}/source"
        TIMEOUT 900
        COMMAND_ERROR_IS_FATAL ANY)
endif()

include(ExternalProject)
ExternalProject_Add(libjpeg_build
    PREFIX "${jpegRoot}"
    SOURCE_DIR "${jpegRoot}/source"
    BINARY_DIR "${jpegRoot}/build"
    CMAKE_ARGS
        "-DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}"
        "-DCMAKE_INSTALL_PREFIX=${jpegRoot}/install"
        -DCMAKE_BUILD_TYPE=Release
        -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_ARITH_DEC=OFF
    BUILD_COMMAND "${CMAKE_COMMAND}" --build . --target jpeg-static
    BUILD_BYPRODUCTS "${jpegRoot}/build/libjpeg.a"
    INSTALL_COMMAND ""
    LOG_CONFIGURE ON
    LOG_BUILD ON
    LOG_OUTPUT_ON_FAILURE ON)

add_library(libjpeg INTERFACE)
add_dependencies(libjpeg libjpeg_build)
target_include_directories(libjpeg SYSTEM INTERFACE "${jpegRoot}/source" "${jpegRoot}/build")
target_link_libraries(libjpeg INTERFACE "${jpegRoot}/build/libjpeg.a")
