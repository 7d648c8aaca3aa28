#pragma once

#include "engine/audio/Audio.h"
#include "engine/http/Http.h"
#include "engine/json/Records.h"
#include "engine/runtime/Promise.h"
#include "net/BrimwoldError.h"
#include "net/SignInPeriod.h"

namespace Brimwold::RestAPI {

/// The HTTP verbs of the service clients. Exactly one of the two callbacks runs, between frames, and either may be
/// empty; a failure goes to the response proxy first. No header is added and nothing is repeated. A request does not
/// depend on the service that sent it, which may be replaced meanwhile.
class RestAPIService {
public:
    using TextCallback = std::function<void(const std::string& answer)>;
    using ErrorCallback = std::function<void(const BrimwoldError& error)>;
    using Headers = Http::Headers;

    /// The proxy must outlive every request.
    explicit RestAPIService(IResponseProxy* responseProxy = nullptr, LateAnswer late = LateAnswer::Dropped)
        : responseProxy(responseProxy), late(late) {}

    template <class T>
    void Get(const std::string& url, std::function<void(const T&)> onResult, ErrorCallback onError,
             const Headers& headers = {}, bool ignoreNulls = false) const {
        const auto style = ignoreNulls ? JsonStyle::TypedIgnoringNulls : JsonStyle::Typed;
        Send({"GET", url, headers}, RecordReader<T>(std::move(onResult), style), std::move(onError));
    }

    template <class T>
    void Post(const std::string& url, const std::string& body, std::function<void(const T&)> onResult,
              ErrorCallback onError, const Headers& headers = {}) const {
        Send({"POST", url, headers, body}, RecordReader<T>(std::move(onResult), JsonStyle::Typed), std::move(onError));
    }

    void Post(const std::string& url, const std::string& body, TextCallback onResult, ErrorCallback onError,
              const Headers& headers = {}) const;
    void Put(const std::string& url, const std::string& body, TextCallback onResult, ErrorCallback onError,
             const Headers& headers = {}) const;
    void Patch(const std::string& url, const std::string& body, TextCallback onResult, ErrorCallback onError,
               const Headers& headers = {}) const;
    void Delete(const std::string& url, const std::optional<std::string>& body, TextCallback onResult,
                ErrorCallback onError, const Headers& headers = {}) const;

    /// The response proxy is not involved.
    Promise<AudioClipPtr> PostAudio(const std::string& url, const std::string& body, const Headers& headers = {}) const;

private:
    /// Hands a successful answer to the caller. False when it cannot be read, with the reason in `problem` if any.
    using Reader = std::function<bool(const std::string& answer, std::string& problem)>;

    template <class T>
    static Reader RecordReader(std::function<void(const T&)> onResult, JsonStyle style) {
        return [onResult = std::move(onResult), style](const std::string& answer, std::string& problem) {
            const auto value = ReadText<T>(answer, style, &problem);
            if (value && onResult) onResult(*value);
            return value.has_value();
        };
    }
    static Reader TextReader(TextCallback onResult);

    void Send(Http::Request request, Reader reader, ErrorCallback onError) const;

    IResponseProxy* responseProxy;
    LateAnswer late;
};

} // namespace Brimwold::RestAPI

using Brimwold::RestAPI::RestAPIService;
