#pragma once

#include "core/EnvironmentTypes.h"
#include "engine/runtime/Error.h"
#include "net/RestAPIService.h"

namespace Brimwold::RestAPI {

/// The base of every service client. Before Init() a client is in Dev and has no response proxy.
class IRestAPI {
public:
    virtual ~IRestAPI() = default;

    /// May be called again at any time; requests already sent keep the proxy they were sent with.
    void Init(EnvironmentTypes environment, IResponseProxy* responseProxy);

protected:
    IRestAPI() = default;

    /// The platform's API key, from the configuration of the environment the game runs in.
    static std::string authKey();
    /// Carries "Endpoint", "HttpCode", "ErrorResponse", "Message" and "Result".
    static Error BuildException(const BrimwoldError& error);

    EnvironmentTypes currentEnvironment = EnvironmentTypes::Dev;
    RestAPIService restAPI;
};

} // namespace Brimwold::RestAPI

using Brimwold::RestAPI::IRestAPI;
