/*
 * Fetches answer statistics from the "education" address. No token is passed in: the request is
 * authorized with authKey(), so the client has to be set up first.
 */
#include "api/platform/UserAPI.h"

#include "core/Config.h"

namespace Brimwold::User {

Promise<LearnerStats> UserAPI::GetLearnerStats(const std::string& educationUserId) const {
    return Promised<LearnerStats>(
        [&](auto resolve, auto reject) { GetLearnerStatsAsync(educationUserId, resolve, reject); });
}

void UserAPI::GetLearnerStatsAsync(const std::string& educationUserId, ResultCallback<LearnerStats> resultCallback,
                                   ErrorCallback errorCallback) const {
    // The id sits mid-path, so it is encoded to keep a slash in it from adding a segment.
    const auto path = "v2.1/user/" + PercentEncode(educationUserId) + "/question-attempts-stats";
    restAPI.Get(Config::Address("education", path), std::move(resultCallback), std::move(errorCallback),
                JsonHeaders(authKey()), true);
}

} // namespace Brimwold::User
