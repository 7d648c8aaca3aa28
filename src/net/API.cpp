/*
 * Sends requests to the game server and hands the answers back as JSON or text. The public
 * overloads only assemble a request; ExchangeJson and ExchangeText shape the body for the
 * callback. Both go through Exchange, which first asks the sign-in period whether to drop the
 * answer and examines a 401 before delivering it.
 */
#include "net/API.h"

#include "core/PlayReports.h"
#include "core/util/JwtDecoder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/text/Strings.h"
#include "net/APIUtils.h"
#include "net/ExpiredSessionHandler.h"
#include "net/Masking.h"

namespace Marrowbright::API {
namespace {

// Indexed by the value of HttpMethod, so the order must match the enum.
constexpr const char* VerbNames[] = {"GET", "POST", "PUT", "DELETE"};

const char* VerbName(HttpMethod method) {
    return VerbNames[static_cast<int>(method)];
}

// Refusals of the education key and of asset URLs are passed over. Any other refused token that
// has not expired is reported as malformed, and only an expired one reaches the session handler.
void ExamineRefusal(const std::string& url, const std::string& token) {
    if (token == APIUtils::API_education_key() || Contains(url, "asset/")) return;
    const bool expired = JwtDecoder::HasExpired(token, Time::Wall());
    if (expired) ExpiredSessionHandler::OnUnauthorizedResponse();
    PlayReports::Current().TokenRefused((expired ? "Expired token: " : "Malformed token: ") + MaskUrl(url));
}

void Exchange(const Http::Request& request, LateAnswer late, Http::Callback deliver) {
    // The period is captured when the request leaves, so the answer is judged by the sign-in that
    // sent it. URL and headers are copied because the request may be gone by then.
    Http::Send(request, [url = request.url, headers = request.headers, period = SignInPeriod::Current(), late,
                         deliver = std::move(deliver)](const Http::Response& response) {
        if (period.Drops(headers, late)) return;
        if (response.status == 401 && headers.contains("Authorization") && !period.HasEnded()) {
            Guarded([&] { ExamineRefusal(url, headers.at("Authorization")); });
        }
        deliver(response);
    });
}

void ExchangeJson(const Http::Request& request, API::JsonCallback callback, LateAnswer late) {
    Exchange(request, late, [callback = std::move(callback)](const Http::Response& response) {
        if (!callback) return;
        callback(response.status,
                 Contains(response.body, "{") ? ParseObject(response.body) : Json{{"msg", response.body}});
    });
}

void ExchangeText(const Http::Request& request, API::TextCallback callback, bool notJson, LateAnswer late) {
    auto deliver = [url = request.url, verb = request.method, callback = std::move(callback),
                    notJson](const Http::Response& response) {
        // Server errors are reported even when the callback is empty. The JSON path makes no such
        // report.
        if (response.status >= 500) {
            Guarded([&] { PlayReports::Current().RequestFailed(MaskSecrets(url), verb, response.status); });
        }
        if (callback) callback(response.status, notJson || Contains(response.body, "{") ? response.body : "");
    };
    Exchange(request, late, std::move(deliver));
}

} // namespace

void API::send(const std::string& endpoint, HttpMethod method, const Http::Headers& headers, JsonCallback callback,
               LateAnswer late) {
    ExchangeJson({VerbName(method), endpoint, headers}, std::move(callback), late);
}

void API::send(const std::string& endpoint, HttpMethod method, const Http::Headers& headers, const Json& body,
               JsonCallback callback, LateAnswer late) {
    ExchangeJson({VerbName(method), endpoint, headers, ToText(body)}, std::move(callback), late);
}

void API::sendRaw(const std::string& endpoint, HttpMethod method, const Http::Headers& headers, TextCallback callback,
                  bool notJson, LateAnswer late) {
    ExchangeText({VerbName(method), endpoint, headers}, std::move(callback), notJson, late);
}

void API::sendRaw(const std::string& endpoint, HttpMethod method, const Http::Headers& headers, const Json& body,
                  TextCallback callback, LateAnswer late) {
    // ToText turns the body into a string, which selects the overload below rather than this one
    // again.
    sendRaw(endpoint, method, headers, ToText(body), std::move(callback), late);
}

void API::sendRaw(const std::string& endpoint, HttpMethod method, const Http::Headers& headers, const std::string& body,
                  TextCallback callback, LateAnswer late) {
    ExchangeText({VerbName(method), endpoint, headers, body}, std::move(callback), false, late);
}

} // namespace Marrowbright::API
