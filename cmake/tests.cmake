# The test programs and the play-through scripts. Services are process-wide, so CTest gives each test its own process.

include(GoogleTest)
include_directories(tests)

# Tests speak HTTP through the server's library, and need its compiler flags as well.
add_module(test_support tests/support server_libraries)
target_precompile_headers(test_support PRIVATE ${precompiled_headers} <gmock/gmock.h> <gtest/gtest.h>)

# An archive, so that a program takes only the fixtures that it uses, and the engine's tests link without the game.
add_library(fixtures STATIC $<TARGET_OBJECTS:test_support>)

function(add_test_program area)
  add_module(${area}_cases tests/${area} server_libraries)
  target_precompile_headers(${area}_cases REUSE_FROM test_support)
  add_program(${area}_tests ${area}_cases fixtures GTest::gmock ${ARGN})
  target_sources(${area}_tests PRIVATE tests/main.cpp)
  add_dependencies(${area}_tests content)
  gtest_discover_tests(${area}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

add_test_program(engine engine)
add_test_program(server engine server)
add_test_program(game engine game server)

add_module(playtest_driver tests/playtest)
target_precompile_headers(playtest_driver REUSE_FROM game)
add_program(playtest playtest_driver engine game server)
add_dependencies(playtest content)

add_test(NAME Content.IsSound COMMAND playtest --check-content)
add_test(NAME Content.ChecksFailOnFaults COMMAND /usr/bin/python3 -B ${CMAKE_SOURCE_DIR}/tests/tools/content_check_test.py $<TARGET_FILE:playtest> ${CMAKE_SOURCE_DIR}/build/assets)
add_test(NAME Playtest.ReportsTruly COMMAND /usr/bin/python3 -B ${CMAKE_SOURCE_DIR}/tests/tools/playtest_test.py $<TARGET_FILE:playtest>)
add_test(NAME Playtest.Repeats COMMAND /usr/bin/python3 -B ${CMAKE_SOURCE_DIR}/tests/tools/repeatable_test.py $<TARGET_FILE:playtest>)
add_test(NAME Models.AreSound COMMAND /usr/bin/python3 -B ${CMAKE_SOURCE_DIR}/tests/tools/models_test.py)
add_test(NAME Content.BuildsRepeatablyAndOnlyWhatChanged COMMAND /usr/bin/python3 -B ${CMAKE_SOURCE_DIR}/tests/tools/content_build_test.py)
add_test(NAME Sounds.AreClean COMMAND /usr/bin/python3 -B ${CMAKE_SOURCE_DIR}/tests/tools/sounds_test.py ${CMAKE_SOURCE_DIR}/build/assets)
file(GLOB scripts CONFIGURE_DEPENDS tests/play/*.play)
foreach(script ${scripts})
  cmake_path(GET script STEM name)
  add_test(NAME Play.${name} COMMAND playtest ${script})
  set_tests_properties(Play.${name} PROPERTIES TIMEOUT 900)
endforeach()
# The default run is in Chinese; these texts must fit in the other languages too.
foreach(language EN VN)
  add_test(NAME Play.late_texts.${language} COMMAND playtest --language ${language}
           ${CMAKE_SOURCE_DIR}/tests/play/late_texts.play)
endforeach()

# The battle's sums and broadcasts must not touch the heap. Their timings are left to `build/bench`.
add_test(NAME Bench.HotPathsDoNotAllocate
  COMMAND bench "--benchmark_filter=^ZVInt|^Broadcast$" --benchmark_min_time=0.01)
set_tests_properties(Bench.HotPathsDoNotAllocate PROPERTIES FAIL_REGULAR_EXPRESSION "ERROR OCCURRED")
