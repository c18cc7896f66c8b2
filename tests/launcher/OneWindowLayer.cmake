# The window layer keeps process-wide state (windows, message queue, timers, the selected
# backend), so the program must use the one copy in Rz4Cpu_V0440.dll: the library defines and
# exports the layer, the program defines none of it and takes it from the library.
#   cmake -DNM=<nm> -DPROGRAM=<program> -DLIBRARY=<library> -P OneWindowLayer.cmake
set(symbol SelectUiBackend)
execute_process(COMMAND ${NM} -D --defined-only -C ${LIBRARY} OUTPUT_VARIABLE exported RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT exported MATCHES "${symbol}\\(")
  message(FATAL_ERROR "the library does not export the window layer (${symbol})")
endif()
execute_process(COMMAND ${NM} --defined-only -C ${PROGRAM} OUTPUT_VARIABLE defined RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR defined MATCHES "${symbol}\\(")
  message(FATAL_ERROR "the program holds a copy of the window layer of its own (${symbol})")
endif()
execute_process(COMMAND ${NM} -D --undefined-only -C ${PROGRAM} OUTPUT_VARIABLE imported)
if(NOT imported MATCHES "${symbol}\\(")
  message(FATAL_ERROR "the program does not take the window layer from the library (${symbol})")
endif()
