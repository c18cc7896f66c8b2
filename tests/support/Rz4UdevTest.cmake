# rz4_add_udev_test(<name> SOURCES ... [LIBS ...] [LABELS <more labels>...])
# A test program that runs against serial devices mocked with umockdev (label "udev"). Its tests
# run under the umockdev preload, as umockdev-wrapper would start them; test discovery at build
# time runs the program without it, which only lists the tests.
include_guard(GLOBAL)

function(rz4_add_udev_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  set(preload "libumockdev-preload.so.0")
  if(RZ4_SANITIZE)
    # AddressSanitizer insists on coming first among the loaded libraries; preloading its own
    # runtime ahead of umockdev's keeps it first without switching its check off.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
      OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(EXISTS "${asan_runtime}") # a compiler that links the runtime statically needs nothing here
      set(preload "${asan_runtime}:${preload}")
    endif()
  endif()
  rz4_add_test(${name} SOURCES ${T_SOURCES} LIBS ${T_LIBS} rz4_test_support_udev
    LABELS udev ${T_LABELS} ENVIRONMENT "LD_PRELOAD=${preload}")
endfunction()
