#pragma once

#include "engine/runtime/Parts.h"
#include "net/IRestAPI.h"

/// The platform's clients of the game's run, kept with the server models (see ServerModels).
Parts& PlatformClients();

/// The base of the platform's small service clients. There is one of each for the run, set up with Init() at sign-in.
/// Each request has a callback form, named ...Async, and a promise form. Their addresses come from the configuration,
/// which is that of one environment.
template <class Client>
class PlatformClient : public IRestAPI {
public:
    using ErrorCallback = RestAPIService::ErrorCallback;
    template <class T>
    using ResultCallback = std::function<void(const T&)>;

    static Client* GetInstance() { return &PlatformClients().Get<Client>(); }

protected:
    /// Calls `start` with the two callbacks of a request, and returns the promise that they settle. A rejection carries
    /// "Endpoint", "HttpCode" and "Message".
    template <class T, class Start>
    static Promise<T> Promised(Start start) {
        Promise<T> promise;
        start([promise](const T& result) { promise.Resolve(result); },
              [promise](const BrimwoldError& error) {
                  promise.Reject(Error(error.ErrorMessage)
                                     .With("Endpoint", error.EndPoint)
                                     .With("HttpCode", std::to_string(error.HttpCode))
                                     .With("Message", error.ErrorMessage));
              });
        return promise;
    }

    static Http::Headers JsonHeaders() { return {{"Content-Type", "application/json"}}; }
    static Http::Headers JsonHeaders(const std::string& authorization) {
        auto headers = JsonHeaders();
        headers["Authorization"] = authorization;
        return headers;
    }
};
