#pragma once

#include "api/platform/PlatformClient.h"
#include "engine/json/Fields.h"

namespace Brimwold::AppleSSO {

struct AppleSSOPost {
    std::string appleIdToken;
    std::string appleUserId;
    /// Apple tells the name at the first sign-in only.
    std::string firstName;
    std::string lastName;
    bool forceCreateNewAccount = false;
    int selectedGrade = 0;
    JSON_FIELDS(AppleSSOPost, appleIdToken, appleUserId, firstName, lastName, forceCreateNewAccount, selectedGrade)
};

struct AppleSSOPostResponse {
    /// Base64 of a JSON object that holds the session's "token".
    std::string result;
    JSON_FIELDS(AppleSSOPostResponse, result)
};

/// Exchanges an Apple credential for a session of the game.
class AppleSSOAPI : public PlatformClient<AppleSSOAPI> {
public:
    Promise<AppleSSOPostResponse> LoginWithApple(const AppleSSOPost& body) const;
};

} // namespace Brimwold::AppleSSO

using Brimwold::AppleSSO::AppleSSOAPI;
using Brimwold::AppleSSO::AppleSSOPost;
using Brimwold::AppleSSO::AppleSSOPostResponse;
