/*
 * Requests the overall and the class leaderboard and turns their text answers into rows with one
 * shared handler, which FriendsList uses for classmates too.
 */
#include "api/Leaderboard.h"

#include "api/endpoints/LeaderboardAPI.h"
#include "engine/json/Records.h"
#include "engine/runtime/Log.h"

TextCallback Leaderboard::ReadingRows(const char* failure, Callback callback) {
    // `failure` is held as a bare pointer and must outlive the request. The callback is invoked
    // directly, so it must not be empty.
    return [failure, callback = std::move(callback)](int status, const std::string& text) {
        const auto rows = status == 200 ? ReadFlat<Rows>(text) : std::nullopt;
        rows ? callback(*rows) : Log::Info("{}", failure);
    };
}

void Leaderboard::GetOverall(int chunk, Callback callback) {
    LeaderboardAPI::GetOverallBoard(chunk, ReadingRows("Error Getting Leaderboard", std::move(callback)));
}

void Leaderboard::GetClassBoard(Callback callback) {
    LeaderboardAPI::GetClassBoard(ReadingRows("Error Getting Class Leaderboard", std::move(callback)));
}
