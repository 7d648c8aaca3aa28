# The order of the folders of src/, lowest first. A folder includes only folders below it, and its library links only
# theirs. The engine knows nothing of the game; the records are plain data; the battle's simulation runs on the records
# alone; the server stands beside the client, which only app starts. Both the build and cmake/CheckStoreys.cmake read
# this file.
set(FOUNDATION core net gamedata api state telemetry)
set(FEATURES scene hud progression questions social tutorial account battle)
set(CLIENT ${FOUNDATION} ${FEATURES})
set(STOREYS engine records sim server ${CLIENT} app)

# The includes that still point up, one `from>to` a line, to be struck off as each is parted. While an edge is listed,
# its folder's library also links the one above; a new edge fails the build, and so does a listed one that no longer
# occurs.
set(TOLERATED
)
