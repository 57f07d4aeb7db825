# The fuzz targets replayed by the test command: for each fuzz/<target>_fuzzer.cpp, a <target>_replay program built
# by the ordinary compiler without libFuzzer (fuzz/replay_main.cpp in its place) and a test FuzzRegressions.<target>
# that feeds it every input of fuzz/regressions/<target>/, what the fuzzers found and every input that once crashed a
# target. A target without a committed corpus fails its test. Included by tests/CMakeLists.txt, whose environment the
# replays share; the targets that read files write them under TMPDIR, here the tests' runtime folder.
file(GLOB TANDREL_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_fuzzer.cpp)
foreach(source ${TANDREL_FUZZ_SOURCES})
    get_filename_component(name ${source} NAME_WE)
    string(REGEX REPLACE "_fuzzer$" "" name ${name})
    add_executable(${name}_replay ${source} ${CMAKE_CURRENT_LIST_DIR}/replay_main.cpp)
    target_include_directories(${name}_replay PRIVATE ${CMAKE_CURRENT_LIST_DIR})
    target_link_libraries(${name}_replay PRIVATE tandrel_core)
    tandrel_warnings(${name}_replay)
    add_test(NAME FuzzRegressions.${name} COMMAND ${name}_replay ${CMAKE_CURRENT_LIST_DIR}/regressions/${name})
    set_tests_properties(FuzzRegressions.${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
                         "${TANDREL_TEST_ENVIRONMENT};TMPDIR=${TANDREL_TEST_RUNTIME}")
endforeach()
