# rz4_put_beside(<program> <file> <name> [<target that builds file>])
# Copies <file> into the folder of <program> as <name> after <program> is built. The frame finds
# its language library and its own library in the running program's folder, so a test program's
# folder is set up the way an installed program folder would be.
include_guard(GLOBAL)

function(rz4_put_beside program file name)
  if(ARGC GREATER 3)
    add_dependencies(${program} ${ARGV3})
  endif()
  add_custom_command(TARGET ${program} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} $<TARGET_FILE_DIR:${program}>/${name}
    VERBATIM)
endfunction()

# rz4_own_program_folder(<program>)
# Builds <program> into a folder of its own, so that what is put beside it is seen by it alone.
function(rz4_own_program_folder program)
  set_target_properties(${program} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${program})
endfunction()
