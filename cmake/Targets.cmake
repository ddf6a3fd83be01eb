# What every target of the project has in common.

set(TESSARO_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <variant> <vector>)

# Sets `result` to the sources below `folder`, less a program's entry point.
function(tessaro_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Adds a static library of the sources in the current folder. Further arguments are headers to precompile.
function(tessaro_library name)
    tessaro_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
    if(NOT sources)
        set(sources "${CMAKE_CURRENT_BINARY_DIR}/empty.cpp")
        file(CONFIGURE OUTPUT "${sources}" CONTENT "")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_precompile_headers(${name} PRIVATE ${TESSARO_STANDARD_HEADERS} ${ARGN})
endfunction()

# Adds the program `name` from main.cpp in the current folder.
function(tessaro_program name library)
    file(GLOB entry CONFIGURE_DEPENDS main.cpp)
    if(NOT entry)
        return()
    endif()
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${library})
endfunction()
