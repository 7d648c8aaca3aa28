/*
 * Looks up a class code on the platform; the promise form also judges the answer.
 */
#include "api/platform/ClassAPI.h"

#include "core/Config.h"

namespace Brimwold::Class {

Promise<std::string> ClassAPI::CheckClassCode(const std::string& classCode) const {
    return Promised<ClassCodeResponse>(
               [&](auto resolve, auto reject) { CheckClassCodeAsync(classCode, resolve, reject); })
        .Then([](const ClassCodeResponse& response) {
            // Locked is tested first, so a class both locked and full is refused as ClassLocked.
            // One free seat passes, none fails.
            if (response.isLocked) throw Error("", ClassLockedException);
            if (response.seatsAvailable <= 0) throw Error("", ClassFullException);
            return response.status;
        });
}

void ClassAPI::CheckClassCodeAsync(const std::string& classCode, ResultCallback<ClassCodeResponse> resultCallback,
                                   ErrorCallback errorCallback) const {
    // Encoding keeps a code that holds a slash or a space within one path segment.
    restAPI.Get(Config::Address("platform", "api/sw/class/" + PercentEncode(classCode)), std::move(resultCallback),
                std::move(errorCallback), JsonHeaders());
}

} // namespace Brimwold::Class
