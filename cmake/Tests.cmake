enable_testing()
include(GoogleTest)

# tests/FOLDER becomes FOLDER_tests, linked to nothing above the floor that it tests.
function(wl_tests folder)
    wl_sources(sources tests/${folder})
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}_tests ${sources} ${PROJECT_SOURCE_DIR}/tests/Main.cpp)
    target_include_directories(${folder}_tests PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock)
    wl_precompile(${folder}_tests tests <gtest/gtest.h> <gmock/gmock.h>)
    target_compile_options(${folder}_tests PRIVATE -O0)
    if(folder STREQUAL model)
        wl_join_sources(model_tests 10)
    endif()
    gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 300)
endfunction()

foreach(floor base engine sdk model scenes backend app)
    wl_tests(${floor} ${floor})
endforeach()
add_dependencies(scenes_tests content)
target_compile_definitions(scenes_tests PRIVATE WL_TESTS="${PROJECT_SOURCE_DIR}/tests")
wl_tests(pack pack_steps)
wl_tests(check data_checks)
target_compile_definitions(check_tests PRIVATE WL_CONTENT="${PROJECT_SOURCE_DIR}/content")
# The network clients, the SDK stand-ins and their managers, against the real backend.
wl_tests(online model backend)
target_sources(online_tests PRIVATE tests/model/Fixture.cpp tests/model/SmallGame.cpp)
add_dependencies(online_tests content whiskerline-server)
target_compile_definitions(online_tests PRIVATE WL_SERVER="$<TARGET_FILE:whiskerline-server>")

file(GLOB_RECURSE tours CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/tours tests/tours/*.tour)
foreach(tour ${tours})
    string(REGEX REPLACE "\\.tour$" "" name ${tour})
    add_test(NAME tour.${name} COMMAND playtest tour ${PROJECT_SOURCE_DIR}/tests/tours/${tour})
    set_tests_properties(tour.${name} PROPERTIES TIMEOUT 900)
endforeach()
add_test(NAME layouts COMMAND playtest check)
# What makes a tour fail on a cut or missing text: a tour whose shots show them must fail, naming each.
add_test(NAME audit COMMAND playtest tour ${PROJECT_SOURCE_DIR}/tests/audit/faulty-shots.tour)
set_tests_properties(audit PROPERTIES PASS_REGULAR_EXPRESSION
    "cut-name: .*\"W+\" does not fit.*no font has.*there is no text Unwritten_Text.*The shots have 3 faults")
# What makes a tour fail on a change of look: a key shot that differs from its kept picture, or has none.
add_test(NAME audit.references.keep COMMAND playtest --references ${CMAKE_CURRENT_BINARY_DIR}/audit-references
    --renew-references tour ${PROJECT_SOURCE_DIR}/tests/audit/references-kept.tour)
set_tests_properties(audit.references.keep PROPERTIES FIXTURES_SETUP audit-references)
add_test(NAME audit.references COMMAND playtest --references ${CMAKE_CURRENT_BINARY_DIR}/audit-references
    tour ${PROJECT_SOURCE_DIR}/tests/audit/references-changed.tour)
set_tests_properties(audit.references PROPERTIES FIXTURES_REQUIRED audit-references PASS_REGULAR_EXPRESSION
    "shot menu: [0-9.]+% of it differs.*shot unkept: there is no reference picture.*The shots have 2 faults")
add_test(NAME audit.language COMMAND playtest --language Japanese tour ${PROJECT_SOURCE_DIR}/tests/audit/japanese.tour)

# Every tour again in each of the other languages, a folder of tours to a test, so that no text is cut or missing.
file(GLOB tour_folders LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/tests/tours/*)
foreach(language Korean Japanese ChineseSimplified ChineseTraditional Indonesian)
    foreach(folder ${tour_folders})
        file(GLOB folder_tours CONFIGURE_DEPENDS ${folder}/*.tour)
        if(folder_tours)
            get_filename_component(name ${folder} NAME)
            add_test(NAME tour.${language}.${name} COMMAND playtest --language ${language} tour ${folder_tours})
            set_tests_properties(tour.${language}.${name} PROPERTIES TIMEOUT 900)
        endif()
    endforeach()
endforeach()

# Two seeds for each kind of account, for the half hour of the long runs in the README: what seed 5 meets, a zodiac
# piece that the server has deleted, comes late.
foreach(seed 1 2 3 4 5 6)
    add_test(NAME monkey.${seed} COMMAND playtest monkey --minutes 30 --seed ${seed})
    set_tests_properties(monkey.${seed} PROPERTIES TIMEOUT 900)
endforeach()
add_test(NAME kills COMMAND playtest kills --count 5)
# What the server hears must not depend on whether the game is drawn.
add_test(NAME traffic COMMAND playtest traffic)
set_tests_properties(traffic PROPERTIES TIMEOUT 900)

# A new player's first hour, paced as the bot finds it. The long run is in the README.
add_test(NAME bot COMMAND playtest bot --days 1)
set_tests_properties(bot PROPERTIES TIMEOUT 300)

add_test(NAME floors COMMAND ${PROJECT_SOURCE_DIR}/tests/floors.sh ${PROJECT_SOURCE_DIR}/src)

# The game's options, and the player's data under the XDG data folder.
add_test(NAME help COMMAND whiskerline --help)
set_tests_properties(help PROPERTIES ENVIRONMENT XDG_DATA_HOME=/xdg-data PASS_REGULAR_EXPRESSION
    "--data-dir DIR=/xdg-data/whiskerline.*--server URL.*--version")
add_test(NAME damaged-save COMMAND ${PROJECT_SOURCE_DIR}/tests/damaged-save.sh $<TARGET_FILE:whiskerline>)
