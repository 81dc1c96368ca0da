# The few kinds of target this project has. Sources are found by folder; no list of them is kept by hand.

find_package(fmt REQUIRED)
find_package(Threads REQUIRED)

add_library(tarn_options INTERFACE)
target_include_directories(tarn_options INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_link_libraries(tarn_options INTERFACE fmt::fmt Threads::Threads)
target_compile_options(tarn_options INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Werror
    -Wno-missing-field-initializers)
if(TARN_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(tarn_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(tarn_options INTERFACE _GLIBCXX_ASSERTIONS)
    # Compressed debug sections keep the line tables that reports need at a third of their size.
    target_link_options(tarn_options INTERFACE ${sanitizers} -Wl,--compress-debug-sections=zlib)
endif()

# Every test program and tool holds most of the client. Linked statically, each is a copy of it, and thirty copies are
# most of the build's disk; as shared libraries, one copy serves them all, and each program links in a moment.
option(TARN_SHARED "Link each folder's library as a shared library" ${TARN_SANITIZE})
if(TARN_SHARED)
    set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
    # One code model for libraries, programs and the precompiled headers that they share.
    target_compile_options(tarn_options INTERFACE -fPIC)
    # A library that a program names no symbol of still registers its screens, caches and handlers.
    target_link_options(tarn_options INTERFACE -Wl,--no-as-needed)
endif()

# Precompiled headers hold library headers only, so that no edit of ours rebuilds them.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
function(tarn_precompile name)
    add_library(tarn_pch_${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(tarn_pch_${name} PRIVATE tarn_options)
    target_precompile_headers(tarn_pch_${name} PRIVATE ${ARGN})
endfunction()

set(core_headers
    <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <numeric> <optional>
    <ranges> <set> <span> <string> <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/format.h>)
set(message_headers
    <google/protobuf/message.h> <google/protobuf/generated_message_reflection.h>
    <google/protobuf/generated_message_util.h> <google/protobuf/generated_message_bases.h>
    <google/protobuf/generated_enum_reflection.h> <google/protobuf/extension_set.h>
    <google/protobuf/io/coded_stream.h> <google/protobuf/repeated_field.h> <google/protobuf/unknown_field_set.h>)
tarn_precompile(core ${core_headers})
tarn_precompile(game ${core_headers} ${message_headers})
tarn_precompile(tests ${core_headers} ${message_headers} <gtest/gtest.h> <gmock/gmock.h>)
target_compile_definitions(tarn_pch_tests PRIVATE GTEST_HAS_PTHREAD=1)

# tarn_library(NAME DIRECTORY PCH): every .cpp below DIRECTORY as an object library, or a shared one. Both, unlike
# archives, keep the screens, caches and handlers that register themselves and that nothing else names.
function(tarn_library name directory pch)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*.cpp)
    # A program's main, its sanitizer options and what else must sit in the program itself (a folder named program/)
    # go into each program (tarn_program), never into a library.
    list(FILTER sources EXCLUDE REGEX "/(main|SanitizerOptions)\\.cpp$|/program/")
    if(TARN_SHARED)
        add_library(${name} SHARED ${CMAKE_BINARY_DIR}/empty.cpp ${sources})
    else()
        add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp ${sources})
        set_property(TARGET ${name} PROPERTY INTERFACE_LINK_LIBRARIES_DIRECT ${name}) # objects reach indirect users too
    endif()
    target_link_libraries(${name} PUBLIC tarn_options)
    target_precompile_headers(${name} REUSE_FROM tarn_pch_${pch})
endfunction()

# tarn_program(NAME PCH SOURCES files... LIBRARIES targets...)
function(tarn_program name pch)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
    # The sanitizers' runtime, linked into the program, has a default of its own for the options, which wins over one
    # in a shared library: ours has to be in the program itself.
    add_executable(${name} ${arg_SOURCES} ${PROJECT_SOURCE_DIR}/src/base/SanitizerOptions.cpp)
    target_link_libraries(${name} PRIVATE tarn_options ${arg_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM tarn_pch_${pch})
endfunction()

# tarn_use_packages(TARGET names...): system libraries by their pkg-config names.
function(tarn_use_packages target)
    foreach(package IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER ${package} id)
        pkg_check_modules(${id} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        # -pthread and the C library's feature macros are not needed, and clash with the precompiled headers.
        set(options ${${id}_CFLAGS_OTHER})
        list(FILTER options EXCLUDE REGEX "^(-pthread$|-D_)")
        set_property(TARGET PkgConfig::${id} PROPERTY INTERFACE_COMPILE_OPTIONS ${options})
        target_link_libraries(${target} PRIVATE PkgConfig::${id})
    endforeach()
endfunction()
