#pragma once

#include "api/endpoints/Callbacks.h"

namespace Marrowbright::API {

/// The version document, and the address of Google's sign-on page.
class VersionAPI {
public:
    static void GetVersion(TextCallback callback);
    static void GetGoogleAuthUrl(TextCallback callback);
};

} // namespace Marrowbright::API

using Marrowbright::API::VersionAPI;
