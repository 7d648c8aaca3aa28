/*
 * Sends HTTP requests through one shared Qt network manager and posts the answers to the loop.
 * Exchange checks a request, starts it and waits for the reply; a redirect becomes a new request
 * that goes through Exchange again with one redirect fewer, and anything else goes to Finish. Qt's
 * own handling of redirects and cookies is switched off, so each hop passes the same checks. Both
 * the manager and its replies belong to Qt's object tree, which decides how long they live.
 */
#include "engine/http/Http.h"

#include "engine/runtime/Loop.h"
#include "engine/text/Strings.h"
#include "engine/ui/detail/Host.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace Http {
namespace {

constexpr int MaxRedirects = 10;

/// Qt quietly sends a request again when the connection closes before the answer, which would make a purchase twice.
/// It cannot do so with a body that will not rewind.
class OneWayBody : public QIODevice {
public:
    // readData() copies from pos(), so pos() must be where the next bytes belong; Unbuffered keeps
    // Qt from reading ahead of it.
    explicit OneWayBody(std::string bytes) : bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return std::ssize(bytes); }
    // Succeeds only while nothing has been read. Once a byte has gone out, Qt's attempt to rewind
    // fails and the reply ends with ContentReSendError, which ResponseOf reports as a closed
    // connection.
    bool reset() override { return pos() == 0; }

private:
    // At the end of the body copy() returns 0, as pos() then equals the size.
    qint64 readData(char* data, qint64 most) override { return static_cast<qint64>(bytes.copy(data, most, pos())); }
    qint64 writeData(const char*, qint64) override { return -1; }

    std::string bytes;
};

// Kept apart from Network() so that AbortAll can look for a manager without making one. The
// pointer turns null when the manager is deleted, by AbortAll or along with its owner.
QPointer<QNetworkAccessManager>& Manager() {
    static QPointer<QNetworkAccessManager> manager;
    return manager;
}

QNetworkAccessManager& Network() {
    if (!Manager()) Manager() = new QNetworkAccessManager(Host::Owner());
    return *Manager();
}

void Finish(Callback callback, Response response) {
    // An empty callback is allowed: the response is then dropped. Otherwise it runs from the loop,
    // also for a request refused at once.
    if (callback) Loop::Post([callback = std::move(callback), response = std::move(response)] { callback(response); });
}

// Returns why a request must not be sent, or nothing when it may. Exchange asks again for each
// redirect, so a target with another scheme or a dot segment is refused as well.
std::optional<std::string> ReasonToRefuse(const Request& request, const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
        return "Not an http or https address";
    }
    // Qt resolves such a segment even when it is percent-encoded, so a value could choose the route.
    const QStringList segments = url.path(QUrl::FullyEncoded).split('/');
    if (segments.contains("..") || segments.contains(".")) return "The address holds a dot segment";
    for (const auto& [name, value] : request.headers) {
        // A line break would end the header early, and the rest of the value would be read as
        // further headers.
        if ((name + value).find_first_of("\r\n") != std::string::npos) return "A header holds a line break";
    }
    // Checked before Start, because Network() makes the manager a child of this owner.
    if (!Host::Owner()) return "The network is not running";
    return std::nullopt;
}

QNetworkReply* Start(const Request& request, const QUrl& url) {
    QNetworkRequest native(url);
    for (const auto& [name, value] : request.headers) native.setRawHeader(name.c_str(), value.c_str());
    // Lets Exchange see each redirect, so that Redirected can drop headers meant for the first
    // host.
    native.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    native.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    native.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    native.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Qt aborts the reply when no data moves for this long, and ResponseOf then finds
    // OperationCanceledError.
    native.setTransferTimeout(static_cast<int>(request.patience.count()));

    auto* body = request.body ? new OneWayBody(*request.body) : nullptr;
    QNetworkReply* reply = Network().sendCustomRequest(native, request.method.c_str(), body);
    // Qt reads the body while the request runs but does not own it. As a child of the reply it
    // lives just as long, and it can become one only after the reply exists.
    if (body) body->setParent(reply);
    if (const auto limit = request.maxAnswerBytes) {
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, limit] {
            // Nothing is read before the reply finishes, so bytesAvailable() covers the whole body
            // so far. An answer of exactly the limit passes.
            if (std::cmp_greater(reply->bytesAvailable(), *limit)) reply->abort();
        });
    }
    return reply;
}

bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

Response ResponseOf(QNetworkReply& reply) {
    // With no answer the attribute is empty and this gives 0.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Goes back without body or error, since Exchange needs only the status to follow it.
    if (IsRedirect(status)) return {.status = status};
    const auto error = reply.error();
    if (error == QNetworkReply::OperationCanceledError) return {.error = "Request timeout"};
    if (error == QNetworkReply::ContentReSendError) return {.error = "Connection closed"};

    // Qt's codes from here on concern the content or the server's answer; lower ones mean that the
    // connection or a proxy failed. So a 404 keeps its status and body, while a connection lost
    // halfway through a 200 gives only an error and status 0.
    const bool isAboutContent = error >= QNetworkReply::ContentAccessDenied;
    if (error != QNetworkReply::NoError && !(status >= 400 && isAboutContent)) {
        return {.error = reply.errorString().toStdString()};
    }
    // From 400 up the error text is set as well, for example "HTTP/1.1 404 NotFound", and the body
    // stays readable.
    return {status, reply.readAll().toStdString(),
            status >= 400 ? fmt::format("HTTP/1.1 {} {}", status, StatusName(status)) : ""};
}

bool HaveSameOrigin(const QUrl& a, const QUrl& b) {
    // Stands in for a port that is not written, so an https address without one equals the same
    // host with port 443.
    const int usualPort = a.scheme() == "https" ? 443 : 80;
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(usualPort) == b.port(usualPort);
}

Request Redirected(Request request, int status, const QUrl& from, const QUrl& to) {
    request.url = to.toEncoded().toStdString();
    // 303 turns any method into a GET without a body. Only 301 and 302 lie below it here, and they
    // change just POST; 307 and 308 repeat the method and body as they were.
    if (status == 303 || (status < 303 && request.method == "POST")) {
        request.method = "GET";
        request.body.reset();
    }
    if (HaveSameOrigin(from, to)) return request;

    // Empties the headers and puts back only these two, so that credentials such as an
    // Authorization header do not travel to another origin.
    for (const auto& [name, value] : std::exchange(request.headers, {})) {
        if (EqualsIgnoreCase(name, "Content-Type") || EqualsIgnoreCase(name, "Accept")) request.headers[name] = value;
    }
    return request;
}

void Exchange(Request request, Callback callback, int redirectsLeft) {
    const QUrl url(QString::fromStdString(request.url));
    if (auto reason = ReasonToRefuse(request, url)) return Finish(std::move(callback), {.error = std::move(*reason)});

    QNetworkReply* reply = Start(request, url);
    // Copies the request, because a redirect may need it again. The closure is mutable so that it
    // can let go of the token and the callback; the next hop takes a token of its own.
    auto onFinished = [=, busy = std::optional(Loop::Busy())]() mutable {
        busy.reset();
        // While the application shuts down, the callback is dropped without an answer.
        if (QCoreApplication::closingDown()) return;
        // The reply is still emitting its signal here, so it must not be deleted on the spot.
        reply->deleteLater();
        // Taken out of the closure, so that what the callback holds is let go as soon as it has run.
        Callback answer = std::exchange(callback, {});
        Response response = ResponseOf(*reply);
        if (!IsRedirect(response.status)) return Finish(std::move(answer), std::move(response));

        // Location may be relative, so it is resolved against the address just used.
        const QUrl target = url.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
        const bool lessSafe = url.scheme() == "https" && target.scheme() != "https";
        // Ten redirects are followed, and the eleventh ends in this error. So does a step from
        // https to any other scheme, or a redirect that names no target.
        if (redirectsLeft == 0 || lessSafe || !reply->hasRawHeader("Location")) {
            return Finish(std::move(answer), {.error = "A redirect could not be followed"});
        }
        Exchange(Redirected(request, response.status, url, target), std::move(answer), redirectsLeft - 1);
    };
    // With the reply as context, the closure goes when the reply does.
    QObject::connect(reply, &QNetworkReply::finished, reply, std::move(onFinished));
}

} // namespace

void Send(Request request, Callback callback) {
    Exchange(std::move(request), std::move(callback), MaxRedirects);
}

void AbortAll() {
    if (!Manager()) return;
    // abort() emits finished() at once, so the handlers run inside this loop. findChildren()
    // returned a list of its own, which they do not disturb.
    for (QNetworkReply* reply : Manager()->findChildren<QNetworkReply*>()) reply->abort();
    // Those handlers called deleteLater(); this carries the deletions out now, while the manager
    // still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Its network thread lets go of what it held for those requests only as it ends, which this waits for.
    delete Manager().data();
}

void Get(std::string url, Callback callback) {
    Send({.url = std::move(url)}, std::move(callback));
}

void PostForm(std::string url, const FormFields& fields, Callback callback) {
    // The values follow the order of Request's fields: method, address, headers, body.
    Send({"POST", std::move(url), {{"Content-Type", "application/x-www-form-urlencoded"}}, EncodeForm(fields)},
         std::move(callback));
}

std::string StatusName(int status) {
    static const std::map<int, std::string> names{{200, "OK"},
                                                  {201, "Created"},
                                                  {202, "Accepted"},
                                                  {204, "NoContent"},
                                                  {206, "PartialContent"},
                                                  {301, "MovedPermanently"},
                                                  {302, "Found"},
                                                  {303, "SeeOther"},
                                                  {304, "NotModified"},
                                                  {400, "BadRequest"},
                                                  {401, "Unauthorized"},
                                                  {402, "PaymentRequired"},
                                                  {403, "Forbidden"},
                                                  {404, "NotFound"},
                                                  {405, "MethodNotAllowed"},
                                                  {406, "NotAcceptable"},
                                                  {408, "RequestTimeout"},
                                                  {409, "Conflict"},
                                                  {410, "Gone"},
                                                  {412, "PreconditionFailed"},
                                                  {413, "RequestEntityTooLarge"},
                                                  {415, "UnsupportedMediaType"},
                                                  {422, "UnprocessableEntity"},
                                                  {429, "TooManyRequests"},
                                                  {500, "InternalServerError"},
                                                  {501, "NotImplemented"},
                                                  {502, "BadGateway"},
                                                  {503, "ServiceUnavailable"},
                                                  {504, "GatewayTimeout"}};
    const auto found = names.find(status);
    // A status that is not listed is named by its number, so 418 gives "418".
    return found == names.end() ? std::to_string(status) : found->second;
}

} // namespace Http
