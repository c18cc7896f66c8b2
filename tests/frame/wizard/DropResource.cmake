# cmake -DIN=<resources.cpp> -DOUT=<file> -DTYPE=<type> -DID=<id> -P DropResource.cmake
# Writes a language library's generated resource source without the table entry of one resource.
file(READ ${IN} source)
string(REGEX REPLACE "[ ]*\\{\"${TYPE}\", ${ID}u, [^\n]*\n" "" filtered "${source}")
if(filtered STREQUAL source)
  message(FATAL_ERROR "${IN} has no ${TYPE} ${ID}")
endif()
file(WRITE ${OUT} "${filtered}")
