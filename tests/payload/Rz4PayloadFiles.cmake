# rz4_use_payload_files(<test program>)
# Gives the program tests/payload/PayloadFiles.cpp and the names of the files the build embedded.
include_guard(GLOBAL)

function(rz4_use_payload_files program)
  target_sources(${program} PRIVATE ${PROJECT_SOURCE_DIR}/tests/payload/PayloadFiles.cpp)
  foreach(label V4 V3 LC WEB)
    target_compile_definitions(${program} PRIVATE
      RZ4_PAYLOAD_${label}_FILE="$<TARGET_PROPERTY:rz4_payload,RZ4_PAYLOAD_${label}_FILE>"
      RZ4_PAYLOAD_${label}_GENERATED=$<BOOL:$<TARGET_PROPERTY:rz4_payload,RZ4_PAYLOAD_${label}_GENERATED>>)
  endforeach()
endfunction()
