/*
 * Fetches the season and sends updates to two paths below the same root.
 */
#include "api/endpoints/SeasonAPI.h"

#include "api/endpoints/Request.h"

namespace Marrowbright::API {

namespace {

Address Root() {
    return ServiceAddress(Version::Data().serviceEndpoints.season, "season");
}

} // namespace

void SeasonAPI::GetCurrentSeason(TextCallback callback) {
    Get(Root()).Label("GET Season").SendRaw(std::move(callback));
}

// ParseObject runs before the request is built, so what Put receives is the parsed object and not
// the caller's text. The challenge update works the same way.
void SeasonAPI::UpdateSeasonProgress(const std::string& seasonProgress, TextCallback callback) {
    Put(Root() / "progress", ParseObject(seasonProgress)).Label("PUT Season Progress").SendRaw(std::move(callback));
}

void SeasonAPI::UpdateSeasonChallenge(const std::string& progressList, TextCallback callback) {
    Put(Root() / "challenge", ParseObject(progressList)).Label("PUT Season Challenge").SendRaw(std::move(callback));
}

} // namespace Marrowbright::API
