install(TARGETS quillhaven quillhaven-server DESTINATION bin)
install(DIRECTORY ${DATA_DIR} DESTINATION share PATTERN "*test-layouts" EXCLUDE)
install(FILES content/icons/app.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quillhaven.svg)
# The entry names the prefix, which `cmake --install --prefix` may still change.
install(CODE "get_filename_component(CMAKE_INSTALL_PREFIX \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/quillhaven.desktop\"
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/quillhaven.desktop\" @ONLY)")
