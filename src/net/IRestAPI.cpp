/*
 * Gives service clients their environment, their key and a way to turn a failed request into an
 * Error.
 */
#include "net/IRestAPI.h"

#include "core/Config.h"

namespace Brimwold::RestAPI {

void IRestAPI::Init(EnvironmentTypes environment, IResponseProxy* responseProxy) {
    currentEnvironment = environment;
    // Replaces the whole service; requests on their way hold their own copy of the old one.
    restAPI = RestAPIService(responseProxy);
}

std::string IRestAPI::authKey() {
    return Config::Get("platform_key").value_or("");
}

Error IRestAPI::BuildException(const BrimwoldError& error) {
    return Error(error.ErrorMessage)
        .With("Endpoint", error.EndPoint)
        .With("HttpCode", std::to_string(error.HttpCode))
        .With("ErrorResponse", error.ErrorResponse.value_or(""))
        .With("Message", error.ErrorMessage)
        .With("Result", EnumName(error.WebRequestResult));
}

} // namespace Brimwold::RestAPI
