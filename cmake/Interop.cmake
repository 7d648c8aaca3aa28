# The reference Socket.IO server and client from npm, installed beside copies of the scripts that use them.
set(INTEROP_DIR ${PROJECT_BINARY_DIR}/interop)
find_files(interop_scripts *.js tests/interop)
add_custom_command(OUTPUT ${INTEROP_DIR}/installed.stamp DEPENDS ${PROJECT_SOURCE_DIR}/tests/interop/package.json
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/tests/interop/package.json ${INTEROP_DIR}/package.json
    COMMAND npm install --prefix ${INTEROP_DIR} --loglevel=error --prefer-offline --ignore-scripts --no-audit --no-fund
    COMMAND ${CMAKE_COMMAND} -E touch ${INTEROP_DIR}/installed.stamp
    COMMENT "Installing the reference Socket.IO packages" VERBATIM)
add_custom_command(OUTPUT ${INTEROP_DIR}/scripts.stamp DEPENDS ${interop_scripts} ${INTEROP_DIR}/installed.stamp
    COMMAND ${CMAKE_COMMAND} -E copy ${interop_scripts} ${INTEROP_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${INTEROP_DIR}/scripts.stamp VERBATIM)
add_custom_target(interop DEPENDS ${INTEROP_DIR}/scripts.stamp)

# The given sources of a test program find the scripts through the macro INTEROP_DIR.
function(use_interop program)
    add_dependencies(${program} interop)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_DEFINITIONS INTEROP_DIR="${INTEROP_DIR}")
endfunction()
