/*
 * Fetches leaderboards from the "realtime" address of the configuration, not from an endpoint in
 * the version data. PlayerBoard builds the query that the overall board and the points request
 * share, while the class board and the period use paths of their own.
 */
#include "api/endpoints/SocketIOLeaderboardAPI.h"

#include "api/Player.h"
#include "api/endpoints/Request.h"
#include "core/Config.h"

namespace Marrowbright::API {

namespace {

Address Root() {
    return Address(Config::Address("realtime", "realtime/leaderboards/quillhaven"));
}

// The player's id is read as the address is built, so a request follows whoever is the player at
// that moment.
Address PlayerBoard(const char* top) {
    return Root()
        .Query("playerId", std::to_string(Player::GetEducationUserId()))
        .Query("top", top)
        .Query("period", "biweekly");
}

} // namespace

void SocketIOLeaderboardAPI::GetOverallBoard(TextCallback callback) {
    Get(PlayerBoard("100")).Label("Get Overall Leaderboard").SendRaw(std::move(callback));
}

void SocketIOLeaderboardAPI::GetClassBoard(const std::string& classCode, TextCallback callback) {
    Get((Root() / "class-level").Query("top", "50").Query("classCode", classCode).Query("period", "biweekly"))
        .Label("Get Class Leaderboard")
        .SendRaw(std::move(callback));
}

// Same address as the overall board, with top=0 in place of 100.
void SocketIOLeaderboardAPI::GetLeaderboardPoints(TextCallback callback) {
    Get(PlayerBoard("0")).Label("Get Leaderboard Points").SendRaw(std::move(callback));
}

void SocketIOLeaderboardAPI::GetLeaderboardPeriod(TextCallback callback) {
    Get(Root() / "player-level" / "current").Label("Get LeaderboardPeriod").SendRaw(std::move(callback));
}

} // namespace Marrowbright::API
