/*
 * Sends season progress and challenges to the platform, passing the caller's JSON text on
 * unparsed. Each promise form wraps its callback form.
 */
#include "api/platform/SeasonAPI.h"

#include "api/endpoints/Callbacks.h"
#include "core/Config.h"

namespace Brimwold::Season {

namespace {

// The answer's text is dropped: arriving here is the success, and failures go to the error
// callback.
RestAPIService::TextCallback Confirming(std::function<void(const bool&)> callback) {
    return [callback = std::move(callback)](const std::string&) { Notify(callback, true); };
}

} // namespace

Promise<bool> SeasonAPI::UpdateSeasonProgress(const std::string& jwt, const std::string& seasonProgress) const {
    // Capturing by reference works because Promised runs the lambda before it returns.
    return Promised<bool>(
        [&](auto resolve, auto reject) { UpdateSeasonProgressAsync(jwt, seasonProgress, resolve, reject); });
}

void SeasonAPI::UpdateSeasonProgressAsync(const std::string& jwt, const std::string& seasonProgress,
                                          ResultCallback<bool> resultCallback, ErrorCallback errorCallback) const {
    restAPI.Put(Route("/progress"), seasonProgress, Confirming(std::move(resultCallback)), std::move(errorCallback),
                JsonHeaders(jwt));
}

Promise<bool> SeasonAPI::UpdateSeasonChallenge(const std::string& jwt, const std::string& progressList) const {
    return Promised<bool>(
        [&](auto resolve, auto reject) { UpdateSeasonChallengeAsync(jwt, progressList, resolve, reject); });
}

void SeasonAPI::UpdateSeasonChallengeAsync(const std::string& jwt, const std::string& progressList,
                                           ResultCallback<bool> resultCallback, ErrorCallback errorCallback) const {
    restAPI.Put(Route("/challenge"), progressList, Confirming(std::move(resultCallback)), std::move(errorCallback),
                JsonHeaders(jwt));
}

// `path` brings its own slash: "/progress" gives api/sw/season/progress, and "" gives the season
// itself.
std::string SeasonAPI::Route(const std::string& path) {
    return Config::Address("platform", "api/sw/season" + path);
}

} // namespace Brimwold::Season
