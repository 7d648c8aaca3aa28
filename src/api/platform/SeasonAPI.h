#pragma once

#include "api/platform/PlatformClient.h"

namespace Brimwold::Season {

/// Carries the current season and the player's progress in it. The records are the caller's, and `jwt` is the session
/// token as it is stored.
class SeasonAPI : public PlatformClient<SeasonAPI> {
public:
    template <class Record>
    Promise<Record> GetCurrentSeason(const std::string& jwt) const {
        return Promised<Record>(
            [&](auto resolve, auto reject) { GetCurrentSeasonAsync<Record>(jwt, resolve, reject); });
    }
    template <class Record>
    void GetCurrentSeasonAsync(const std::string& jwt, ResultCallback<Record> resultCallback,
                               ErrorCallback errorCallback) const {
        restAPI.Get(Route(""), std::move(resultCallback), std::move(errorCallback), JsonHeaders(jwt));
    }

    /// The updates take JSON text, and never answer false.
    Promise<bool> UpdateSeasonProgress(const std::string& jwt, const std::string& seasonProgress) const;
    void UpdateSeasonProgressAsync(const std::string& jwt, const std::string& seasonProgress,
                                   ResultCallback<bool> resultCallback, ErrorCallback errorCallback) const;
    Promise<bool> UpdateSeasonChallenge(const std::string& jwt, const std::string& progressList) const;
    void UpdateSeasonChallengeAsync(const std::string& jwt, const std::string& progressList,
                                    ResultCallback<bool> resultCallback, ErrorCallback errorCallback) const;

private:
    static std::string Route(const std::string& path);
};

} // namespace Brimwold::Season
