# The files that match PATTERN below the given folders of the source tree.
function(find_files result pattern)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
    list(TRANSFORM ARGN APPEND /${pattern})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# A precompiled header of library headers alone, which targets reuse through use_prelude().
function(add_prelude name)
    cmake_parse_arguments(arg "" "" "HEADERS;LINKS" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "// Carries the precompiled header.\n")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
    # A precompiled header holds its own path, so ccache is told to know it by what it is made of.
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${arg_HEADERS} ${LIBRARY_VERSIONS}")
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
endfunction()

function(use_prelude target prelude)
    target_precompile_headers(${target} REUSE_FROM ${prelude})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PRIVATE $<TARGET_PROPERTY:${prelude},INTERFACE_LINK_LIBRARIES>)
endfunction()

# A library made of every source below FOLDERS, less those that match EXCEPT.
function(add_storey name)
    cmake_parse_arguments(arg "" "PRELUDE;EXCEPT" "FOLDERS;LINKS" ${ARGN})
    find_files(sources *.cpp ${arg_FOLDERS})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/${arg_PRELUDE}.cpp)
    use_prelude(${name} ${arg_PRELUDE})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
endfunction()

# A program made of every source below FOLDER.
function(add_program name)
    cmake_parse_arguments(arg "" "PRELUDE;FOLDER" "LINKS" ${ARGN})
    find_files(sources *.cpp ${arg_FOLDER})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    use_prelude(${name} ${arg_PRELUDE})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
endfunction()

# Mirrors the files that match PATTERN below FOLDER into DESTINATION of the programs' data folder.
function(add_data name folder pattern destination)
    find_files(files ${pattern} ${folder})
    set(stamp ${PROJECT_BINARY_DIR}/${name}.stamp)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.list CONTENT "${files}")
    add_custom_command(OUTPUT ${stamp} DEPENDS ${files} ${PROJECT_BINARY_DIR}/${name}.list
        COMMAND ${CMAKE_COMMAND} -DFROM=${PROJECT_SOURCE_DIR}/${folder} -DPATTERN=${pattern}
                -DTO=${DATA_DIR}/${destination} -P ${PROJECT_SOURCE_DIR}/cmake/Mirror.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        COMMENT "Copying ${name}" VERBATIM)
    add_custom_target(${name} DEPENDS ${stamp})
    add_dependencies(data ${name})
endfunction()
