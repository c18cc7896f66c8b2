# rz4_add_test(<name> SOURCES ... [LIBS ...] LABELS <label>...)
# One GoogleTest program; every test case becomes a CTest test with the given labels.
find_package(GTest REQUIRED)
include(GoogleTest)

function(rz4_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    PROPERTIES LABELS "${T_LABELS}" ENVIRONMENT "${T_ENVIRONMENT}"
    DISCOVERY_TIMEOUT 60)
endfunction()
