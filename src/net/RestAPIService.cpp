/*
 * Sends the service clients' requests and sorts each answer into a result or a BrimwoldError. The
 * verbs differ only in the method, the body and the reader they hand to Send, which checks the
 * sign-in period, tries the reader and then reports a failure to the proxy and the caller.
 * PostAudio goes around Send and answers with a promise.
 */
#include "net/RestAPIService.h"

namespace Brimwold::RestAPI {
namespace {

BrimwoldError Refusal(const Http::Request& request, const Http::Response& response) {
    const bool keepsAnswer = request.method == "POST" || request.method == "PATCH";
    // Status 0 means that nothing answered, so it becomes ConnectionError; a 404 becomes
    // ProtocolError.
    return {request.url, response.status, response.error, keepsAnswer ? std::optional(response.body) : std::nullopt,
            response.status == 0 ? RequestResult::ConnectionError : RequestResult::ProtocolError};
}

BrimwoldError ReadFailure(const Http::Request& request, const Http::Response& response) {
    // Only a GET failure quotes the answer in its message; for other methods the text is left out.
    const std::string quoted = request.method == "GET" ? " " + response.body : "";
    return {request.url, response.status, "Couldn't parse JSON" + quoted, std::nullopt, RequestResult::Success};
}

} // namespace

void RestAPIService::Post(const std::string& url, const std::string& body, TextCallback onResult, ErrorCallback onError,
                          const Headers& headers) const {
    Send({"POST", url, headers, body}, TextReader(std::move(onResult)), std::move(onError));
}

void RestAPIService::Put(const std::string& url, const std::string& body, TextCallback onResult, ErrorCallback onError,
                         const Headers& headers) const {
    Send({"PUT", url, headers, body}, TextReader(std::move(onResult)), std::move(onError));
}

void RestAPIService::Patch(const std::string& url, const std::string& body, TextCallback onResult,
                           ErrorCallback onError, const Headers& headers) const {
    Send({"PATCH", url, headers, body}, TextReader(std::move(onResult)), std::move(onError));
}

void RestAPIService::Delete(const std::string& url, const std::optional<std::string>& body, TextCallback onResult,
                            ErrorCallback onError, const Headers& headers) const {
    Send({"DELETE", url, headers, body}, TextReader(std::move(onResult)), std::move(onError));
}

Promise<AudioClipPtr> RestAPIService::PostAudio(const std::string& url, const std::string& body,
                                                const Headers& headers) const {
    const Promise<AudioClipPtr> promise;
    // Sent without a period check, so a clip that arrives after a logout still settles the
    // promise.
    Http::Send({"POST", url, headers, body}, [promise](const Http::Response& response) {
        if (!response.Succeeded()) return promise.Reject(Error(response.error));
        AudioClipPtr clip = AudioClip::Decode(response.body);
        clip ? promise.Resolve(std::move(clip)) : promise.Reject(Error("The answer is not audio"));
    });
    return promise;
}

RestAPIService::Reader RestAPIService::TextReader(TextCallback onResult) {
    return [onResult = std::move(onResult)](const std::string& answer, std::string&) {
        if (onResult) onResult(answer);
        // Plain text cannot be unreadable, so a successful answer never turns into a read failure
        // here, even with no callback.
        return true;
    };
}

void RestAPIService::Send(Http::Request request, Reader reader, ErrorCallback onError) const {
    // The period is noted now, at sending, and the service is copied, so the answer is judged by
    // the sign-in and settings the request started with.
    Http::Send(request, [=, *this, period = SignInPeriod::Current()](const Http::Response& response) {
        // A request with an Authorization header sent in period 3 and answered in period 4 ends
        // here when late answers are dropped, and neither callback runs.
        if (period.Drops(request.headers, late)) return;
        std::string problem;
        // The reader has already called the caller's result callback when it returns true.
        if (response.Succeeded() && reader(response.body, problem)) return;
        if (!problem.empty()) Log::Error("Brimwold.RestAPI.JSONSerialization coudn't parse JSON {}", problem);

        const BrimwoldError error = response.Succeeded() ? ReadFailure(request, response) : Refusal(request, response);
        // A refusal of the last player's token says nothing about the next player's.
        if (responseProxy && !period.HasEnded()) Guarded([&] { responseProxy->OnError(error); });
        // The caller still hears of a late failure that was kept from the proxy.
        if (onError) onError(error);
    });
}

} // namespace Brimwold::RestAPI
