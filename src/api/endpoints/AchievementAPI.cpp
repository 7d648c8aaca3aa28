#include "api/endpoints/AchievementAPI.h"

#include "api/endpoints/Request.h"

namespace Marrowbright::API {

namespace {

constexpr int AchievementVersion = 1;

Address Root() {
    return ServiceAddress(Version::Data().serviceEndpoints.achievement, "player/achievement");
}

} // namespace

void AchievementAPI::GetAchievmentProgress(TextCallback callback) {
    Get(Root()).SendRaw(std::move(callback));
}

void AchievementAPI::GetAllAchievements(TextCallback callback) {
    Get(Root() / "all" / AchievementVersion).Anonymous().SendRaw(std::move(callback));
}

void AchievementAPI::UpdateAchievmentProgress(int achievementId, int progress, TextCallback callback) {
    Put(Root(), {{"progress", progress}, {"achievementId", achievementId}}).SendRaw(std::move(callback));
}

void AchievementAPI::CompleteAchievement(int achievementId, int progress, TextCallback callback) {
    Post(Root(), {{"progress", progress}, {"achievementId", achievementId}}).SendRaw(std::move(callback));
}

} // namespace Marrowbright::API
