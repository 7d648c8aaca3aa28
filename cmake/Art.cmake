# The art compiler runs at every build, so it is optimised whatever the preset, and links as little as it can.
find_files(art_compiler_sources *.cpp tools/art/compiler)
add_library(art_compiler STATIC ${art_compiler_sources})
target_compile_options(art_compiler PRIVATE -O1)
target_include_directories(art_compiler PUBLIC src tools)
target_link_libraries(art_compiler PRIVATE engine_art fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
add_program(quillhaven-art PRELUDE qt_prelude FOLDER tools/art/cli LINKS art_compiler engine_art)

set(ART_DIR ${PROJECT_BINARY_DIR}/art)
find_files(art_sources *.art content/art)
file(CONFIGURE OUTPUT art.list CONTENT "${art_sources}")
add_custom_command(OUTPUT ${ART_DIR}/index.json DEPENDS quillhaven-art ${art_sources} ${PROJECT_BINARY_DIR}/art.list
    COMMAND quillhaven-art pack ${PROJECT_SOURCE_DIR}/content/art ${ART_DIR}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${DATA_DIR}/art
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${ART_DIR}/builtin ${DATA_DIR}/art
    # The season's trailer is filmed from its drawing, and served with the season's pictures.
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ART_DIR}/film ${ART_DIR}/images
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ART_DIR}/images/seasontrailers
    COMMAND quillhaven-art film ${PROJECT_SOURCE_DIR}/content/art/worlds --only trailer/lanterns -o ${ART_DIR}/film
    COMMAND gst-launch-1.0 -q multifilesrc location=${ART_DIR}/film/frame%03d.png index=0 caps=image/png,framerate=12/1
        ! pngdec ! videoconvert ! vp8enc deadline=1 ! webmmux ! filesink location=${ART_DIR}/images/seasontrailers/lanterns.webm
    COMMENT "Packing art" VERBATIM)
add_custom_target(art DEPENDS ${ART_DIR}/index.json)
add_dependencies(data art)
