#pragma once

#include "api/endpoints/Callbacks.h"

namespace Marrowbright::API {

/// The player's account and profile, on the game server. Brimwold::User::UserAPI is the platform's.
class UserAPI {
public:
    using Done = std::function<void(bool success)>;

    static void RegisterUser(const Json& user, JsonCallback callback);
    static void UpdateGrade(const std::string& newGrade, Done callback);
    /// Only within minutes of signing in.
    static void UpdatePassword(const std::string& password, Done callback);
    /// At any time, with the password that it replaces.
    static void UpdatePassword(const std::string& currentPassword, const std::string& password, Done callback);
    /// The sign-in of teachers and parents.
    static void AuthenticateWithDashboard(Json user, JsonCallback callback);
    static std::string GetDashboardEndpoint(const std::string& endpoint, bool keepPrefix);
    static void GetMe(TextCallback callback);
    static void JoinClass(const std::string& classCode, JsonCallback callback);
    static void SetTutorialStep(int step);
    static void UpdateVideoDate(TextCallback callback);
    static void GetRewardQueue(TextCallback callback);
    static void RemoveRewardQueueItem(const std::string& id, JsonCallback callback);
    static void UnlockRewardQueueItem();
    /// Both answer with the balance.
    static void GetRArozData(TextCallback callback);
    static void AdjustRArozData(int change, bool purchased, TextCallback callback);
};

} // namespace Marrowbright::API
