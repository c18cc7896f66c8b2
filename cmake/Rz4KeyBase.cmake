# The key base of the web-content exchange. RZ4_KEY_BASE (32 hex digits, 16 bytes) replaces the
# built-in one for a build that must talk to controllers with another key; empty keeps it.
# Sets RZ4_KEY_BASE_COMPLEMENT_WORDS to the complemented value as eight 16-bit C literals
# ("0xc56e,0xa3f8,..."), empty for the built-in key base.
# In script mode it only checks a value: cmake -DRZ4_KEY_BASE=<digits> -P Rz4KeyBase.cmake
if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(RZ4_KEY_BASE "" CACHE STRING
    "Key base of the web-content exchange as 32 hex digits (empty: the built-in key base)")
endif()

set(RZ4_KEY_BASE_COMPLEMENT_WORDS "")
if(NOT RZ4_KEY_BASE STREQUAL "")
  string(LENGTH "${RZ4_KEY_BASE}" rz4_key_base_length)
  if(NOT rz4_key_base_length EQUAL 32 OR NOT RZ4_KEY_BASE MATCHES "^[0-9A-Fa-f]+$")
    message(FATAL_ERROR
      "RZ4_KEY_BASE must be exactly 32 hex digits (16 bytes, no blanks or separators), "
      "for example 3A915C07D46BE2187F40A9335EC80B96; it is \"${RZ4_KEY_BASE}\"")
  endif()
  set(rz4_words "")
  foreach(at RANGE 0 28 4)
    string(SUBSTRING "${RZ4_KEY_BASE}" ${at} 4 rz4_word)
    math(EXPR rz4_word "0xFFFF ^ 0x${rz4_word}" OUTPUT_FORMAT HEXADECIMAL)
    list(APPEND rz4_words ${rz4_word})
  endforeach()
  list(JOIN rz4_words "," RZ4_KEY_BASE_COMPLEMENT_WORDS)
  if(CMAKE_SCRIPT_MODE_FILE)
    message(STATUS "RZ4_KEY_BASE held as ${RZ4_KEY_BASE_COMPLEMENT_WORDS}")
  endif()
endif()
