# The payload generator refuses a payload file that fails its header check, with a message that
# names the option, the file and what its header says, and a failing exit status that stops the build.
#   cmake -DGENERATOR=<rz4_payloadgen> -DFIXTURE=<file> -DWORK_DIR=<dir> -P GeneratorRejects.cmake
set(cases
  "V4|RZ4_PAYLOAD_V4: .*five_bytes.bin fails the header check: 5 bytes, counts A = 16706 and B = 8516"
  "WEB|RZ4_PAYLOAD_WEB: .*five_bytes.bin fails the header check: 5 bytes, shorter than the 12-byte header")
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 label)
  list(GET fields 1 expected)
  execute_process(
    COMMAND ${GENERATOR} ${WORK_DIR}/PayloadSizes.h ${label} check ${FIXTURE}
    RESULT_VARIABLE status
    ERROR_VARIABLE message)
  if(status EQUAL 0)
    message(FATAL_ERROR "${label}: a bad file was accepted")
  endif()
  if(NOT message MATCHES "${expected}")
    message(FATAL_ERROR "${label}: unexpected message: ${message}")
  endif()
  if(EXISTS ${WORK_DIR}/PayloadSizes.h)
    message(FATAL_ERROR "${label}: sizes were written for a bad file")
  endif()
endforeach()
