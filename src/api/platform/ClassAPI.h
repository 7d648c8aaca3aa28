#pragma once

#include "api/platform/PlatformClient.h"

namespace Brimwold::Class {

struct ClassCodeResponse {
    std::string status;
    std::string code;
    bool isLocked = false;
    int seatsAvailable = 0;
    JSON_FIELDS(ClassCodeResponse, status, code, isLocked, seatsAvailable)
};

/// The `kind` of the Error with which a class that exists is refused.
inline constexpr auto ClassLockedException = "ClassLocked";
inline constexpr auto ClassFullException = "ClassFull";

/// Checks a class code before it is used to register or to join.
class ClassAPI : public PlatformClient<ClassAPI> {
public:
    /// Resolves with the class's status when it can be joined.
    Promise<std::string> CheckClassCode(const std::string& classCode) const;
    /// Hands on the answer without judging it.
    void CheckClassCodeAsync(const std::string& classCode, ResultCallback<ClassCodeResponse> resultCallback,
                             ErrorCallback errorCallback) const;
};

} // namespace Brimwold::Class
