# The packer, and the `content` target that runs it. The packer itself finds out what has changed.

set(WL_SHARE ${PROJECT_BINARY_DIR}/share/whiskerline)

wl_sources(pack_sources tools/pack)
list(FILTER pack_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(pack_steps STATIC ${pack_sources})
target_include_directories(pack_steps PUBLIC ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(pack_steps PUBLIC engine pugixml::pugixml
    PRIVATE PkgConfig::RSVG PkgConfig::ZIP Threads::Threads)
target_precompile_headers(pack_steps PRIVATE ${WL_PRECOMPILED})
target_compile_options(pack_steps PRIVATE $<$<CONFIG:Debug>:-O1>)
set_source_files_properties(tools/pack/sound/Studio.cpp PROPERTIES COMPILE_DEFINITIONS WL_SOUND_FONT="${SOUND_FONT}")

add_executable(pack tools/pack/main.cpp)
target_link_libraries(pack PRIVATE pack_steps)
target_compile_definitions(pack PRIVATE WL_PACK_CACHE="${PROJECT_BINARY_DIR}/pack-cache")

add_custom_target(content ALL COMMAND pack all ${PROJECT_SOURCE_DIR}/content ${WL_SHARE} COMMENT "Packing the content" VERBATIM)

# The data check loads the tables with the game's own model, so it is a program of its own: packing need not wait for it.
wl_sources(check_sources tools/check)
add_library(data_checks STATIC ${check_sources})
target_link_libraries(data_checks PUBLIC pack_steps model backend)
wl_precompile(data_checks floors)
# The floors' precompiled header holds only where it is compiled with the same options.
target_compile_options(data_checks PRIVATE ${WL_LTO_OBJECTS})

add_executable(check-data tools/check/main/main.cpp)
target_link_libraries(check-data PRIVATE data_checks)

add_custom_target(checked-content ALL COMMAND check-data ${PROJECT_SOURCE_DIR}/content ${WL_SHARE}
    COMMENT "Checking the game data" VERBATIM)
add_dependencies(checked-content content)
