#include "api/endpoints/LeaderboardAPI.h"

#include "api/Player.h"
#include "api/endpoints/Request.h"
#include "core/Constants.h"

namespace Marrowbright::API {

namespace {

Address Root() {
    return ServiceAddress(Version::Data().serviceEndpoints.leaderboard, "leaderboard");
}

} // namespace

void LeaderboardAPI::GetOverallBoard(int chunk, TextCallback callback) {
    Get(Root() / chunk / Constants::overallChunkSize).Label("Get Overall Leaderboard").SendRaw(std::move(callback));
}

void LeaderboardAPI::GetClassBoard(TextCallback callback) {
    Get(Root() / "class" / Player::GetClassCode()).Label("Get Class Leaderboard").SendRaw(std::move(callback));
}

} // namespace Marrowbright::API
