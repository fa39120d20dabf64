# One precompiled header of the standard library and fmt, shared by every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <ranges> <set> <span> <string> <string_view> <typeindex> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h>)

function(morvex_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The project's version is the one version of the app: the programs' --version, the title and the update check.
function(morvex_configure target)
    target_compile_definitions(${target} PRIVATE MORVEX_VERSION="${PROJECT_VERSION}")
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC fmt::fmt ${ARGN})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# A static library of every source under FOLDERS except the programs' main files.
function(morvex_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS" ${ARGN})
    morvex_sources(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources})
    morvex_configure(${name} ${ARG_LINKS})
endfunction()

function(morvex_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    morvex_configure(${name} ${ARG_LINKS})
endfunction()
