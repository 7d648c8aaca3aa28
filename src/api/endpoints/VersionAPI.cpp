/*
 * Makes two requests without the usual headers. The sign-on request takes its address from the
 * version data, so that data has to be filled in before GetGoogleAuthUrl is called.
 */
#include "api/endpoints/VersionAPI.h"

#include "api/endpoints/Request.h"

namespace Marrowbright::API {

void VersionAPI::GetVersion(TextCallback callback) {
    Get(ApiAddress("version"))
        .WithoutHeaders()
        .LogAddress("Getting Version: ")
        .Label("Version")
        .SendRaw(std::move(callback));
}

void VersionAPI::GetGoogleAuthUrl(TextCallback callback) {
    Get(ServiceAddress(Version::data.serviceEndpoints.googleAuthApp, ""))
        .WithoutHeaders()
        .Label("Version")
        .SendForAnyText(std::move(callback));
}

} // namespace Marrowbright::API
