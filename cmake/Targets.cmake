# How a folder becomes a target. Sources are found by folder, so a new file needs no edit here.

set(WL_PRECOMPILED <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <vector> <fmt/core.h>
    <glm/vec2.hpp>)

# Precompiles the common headers and EXTRA for a target, or, where a target of the same KEY did so already, takes its
# header. One is some hundred megabytes, so the targets whose options and defines agree share one.
#   wl_precompile(TARGET KEY [EXTRA...])
function(wl_precompile target key)
    get_property(donor GLOBAL PROPERTY WL_PRECOMPILED_${key})
    if(donor)
        target_precompile_headers(${target} REUSE_FROM ${donor})
    else()
        target_precompile_headers(${target} PRIVATE ${WL_PRECOMPILED} ${ARGN})
        set_property(GLOBAL PROPERTY WL_PRECOMPILED_${key} ${target})
    endif()
endfunction()

function(wl_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/${folder}/main/")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Compiles each folder's sources a few at a time as one, which halves a cold build. So the file-local names of one
# folder must differ. A folder is cut into even batches of at most `most` sources: the fewer, the fewer that an edited
# source is compiled again with, and the more often the headers that they share are read.
function(wl_join_sources target most)
    if(NOT WHISKERLINE_UNITY)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # g++ takes a joined source for a header, and warns of every coroutine in it that holds a lambda.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    get_target_property(sources ${target} SOURCES)
    # These tables all call their file-local state by the same few names.
    list(FILTER sources EXCLUDE REGEX "/src/model/core/")
    foreach(pass count batch)
        foreach(source ${sources})
            cmake_path(GET source PARENT_PATH folder)
            cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
            string(MAKE_C_IDENTIFIER ${folder} group)
            if(pass STREQUAL count)
                math(EXPR count_${group} "${count_${group}} + 1")
                continue()
            endif()
            math(EXPR index_${group} "${index_${group}} + 1")
            math(EXPR batches "(${count_${group}} + ${most} - 1) / ${most}")
            math(EXPR batch "(${index_${group}} - 1) * ${batches} / ${count_${group}}")
            set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group}_${batch})
        endforeach()
    endforeach()
endfunction()

# A floor of src/. It is no archive, from which the linker would drop the layout elements: they register themselves,
# and nothing else refers to them.
function(wl_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE;PRECOMPILED")
    wl_sources(sources src/${name})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_PUBLIC})
    add_library(${name}_objects OBJECT ${sources})
    target_include_directories(${name}_objects PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_objects PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    list(TRANSFORM arg_PRECOMPILED PREPEND ${PROJECT_SOURCE_DIR}/src/)
    # The logger's defines, the platform layer's and the kit set three floors apart.
    if(name MATCHES "^(base|engine|scenes)$")
        wl_precompile(${name}_objects ${name} ${arg_PRECOMPILED})
    else()
        wl_precompile(${name}_objects floors)
    endif()
    target_link_libraries(${name} INTERFACE ${name}_objects
        "$<FILTER:$<TARGET_OBJECTS:${name}_objects>,EXCLUDE,cmake_pch>")
    # A screen's source is mostly the kit's headers, which its floor precompiles, so its batches can be small.
    if(name STREQUAL model)
        wl_join_sources(${name}_objects 10)
    elseif(name STREQUAL scenes)
        wl_join_sources(${name}_objects 5)
    endif()
    if(WHISKERLINE_LTO)
        target_compile_options(${name}_objects PRIVATE ${WL_LTO_OBJECTS})
    endif()
    # Even a quick build plays tours at a fair speed.
    if(name MATCHES "^(base|engine)$")
        target_compile_options(${name}_objects PRIVATE $<$<CONFIG:Debug>:-O1>)
    endif()
endfunction()

# The floors' objects carry the compiler's view of their code beside the code, so that the programs that play the game
# are optimised as a whole across floors when they are linked, and the others, the tests among them, link the code as
# it was compiled, in a second.
if(WHISKERLINE_LTO)
    set(WL_LTO_OBJECTS -flto -ffat-lto-objects)
    # -fno-lto anywhere on a link leaves the whole-program pass out.
    add_link_options($<$<NOT:$<BOOL:$<TARGET_PROPERTY:WL_WHOLE_PROGRAM>>>:-fno-lto>)
    # Each such link compiles the whole game again, three parts at a time, so two of them never run together.
    set_property(GLOBAL APPEND PROPERTY JOB_POOLS whole_program=1)
endif()

#   wl_optimise_whole(TARGET)
function(wl_optimise_whole target)
    if(WHISKERLINE_LTO)
        target_compile_options(${target} PRIVATE ${WL_LTO_OBJECTS})
        target_link_options(${target} PRIVATE -flto=3)
        set_target_properties(${target} PROPERTIES WL_WHOLE_PROGRAM ON JOB_POOL_LINK whole_program)
    endif()
endfunction()

function(wl_program name folder)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    if(sources)
        add_executable(${name} ${sources})
        target_link_libraries(${name} PRIVATE ${ARGN})
        target_compile_definitions(${name} PRIVATE WHISKERLINE_VERSION="${PROJECT_VERSION}")
    endif()
endfunction()

# A program of tools/.
function(wl_tool name)
    wl_sources(sources tools/${name})
    if(sources)
        add_executable(${name} ${sources})
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
        target_link_libraries(${name} PRIVATE ${ARGN})
        wl_precompile(${name} floors)
    endif()
endfunction()
