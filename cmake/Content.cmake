add_storey(packer PRELUDE plain_prelude FOLDERS tools/pack EXCEPT "/cli/" LINKS engine_art engine_base)
target_include_directories(packer PRIVATE tools)
set_source_files_properties(tools/pack/BuildFolders.cpp PROPERTIES COMPILE_DEFINITIONS
    "CONTENT_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}/content\";COMPILED_ART_DIR=\"${ART_DIR}\";PACKED_CONTENT_DIR=\"${DATA_DIR}/content\"")
# Minutes of music are rendered at every build, whatever the preset.
set_source_files_properties(tools/pack/sound/Synth.cpp PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
add_program(quillhaven-pack PRELUDE plain_prelude FOLDER tools/pack/cli LINKS packer)

# Runs `quillhaven-pack ARGUMENTS` whenever one of SOURCES changes, comes or goes.
function(add_packing name)
    cmake_parse_arguments(arg "" "" "ARGUMENTS;SOURCES" ${ARGN})
    set(stamp ${PROJECT_BINARY_DIR}/${name}.stamp)
    file(CONFIGURE OUTPUT ${name}.list CONTENT "${arg_SOURCES}")
    add_custom_command(OUTPUT ${stamp} DEPENDS quillhaven-pack ${arg_SOURCES} ${PROJECT_BINARY_DIR}/${name}.list
        COMMAND quillhaven-pack ${arg_ARGUMENTS}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        COMMENT "Packing ${name}" VERBATIM)
    add_custom_target(${name} DEPENDS ${stamp})
    add_dependencies(data ${name})
endfunction()

find_files(design_sources *.jsonc content)
find_files(text_sources * content/questions content/campaign content/images)
find_files(sound_sources *.txt content/sounds)
add_packing(content ARGUMENTS data
    SOURCES ${design_sources} ${text_sources} ${sound_sources} ${ART_DIR}/index.json)
add_dependencies(content art)
add_packing(sounds ARGUMENTS sounds SOURCES ${sound_sources})
