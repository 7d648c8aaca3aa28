# Fails the build when an include points up a storey, or when Qt or SDL shows outside the engine.
cmake_minimum_required(VERSION 3.25)

function(forbid folders pattern reason)
    foreach(folder ${folders})
        file(GLOB_RECURSE files ${ROOT}/src/${folder}/*.h ${ROOT}/src/${folder}/*.cpp)
        foreach(file ${files})
            file(STRINGS ${file} lines REGEX "^#include [\"<](${pattern})")
            if(lines)
                message(SEND_ERROR "${file}: ${lines}: ${reason}")
            endif()
        endforeach()
    endforeach()
endfunction()

# Fails the build when a file below `folder` includes one of ours that does not match `allowed`.
function(allow_only folder allowed reason)
    file(GLOB_RECURSE files ${ROOT}/src/${folder}/*.h ${ROOT}/src/${folder}/*.cpp)
    foreach(file ${files})
        file(STRINGS ${file} lines REGEX "^#include \"")
        foreach(line ${lines})
            if(NOT line MATCHES "^#include \"(${allowed})")
                message(SEND_ERROR "${file}: ${line}: ${reason}")
            endif()
        endforeach()
    endforeach()
endfunction()

list(JOIN FOUNDATION "/|" foundation)
list(JOIN FEATURES "/|" features)
forbid("engine" "${foundation}/|records/" "this storey knows nothing of the game")
forbid("engine;${FOUNDATION}" "${features}/" "includes point down")
# The battle's simulation is made of plain records, so that the server can link it; the server knows no more of the
# game than that.
set(engine_base "engine/(math/Vector.h|runtime/Time.h|json/|text/|crypto/)")
allow_only("records" "records/|${engine_base}" "a plain record includes only plain records")
allow_only("battle/sim" "battle/sim/|records/|${engine_base}" "the battle links the plain records alone")
allow_only("server" "server/|battle/sim/|records/|${engine_base}"
    "the server knows the wire and the battle, and nothing more of the client")
