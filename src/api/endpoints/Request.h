#pragma once

#include "api/endpoints/Callbacks.h"
#include "engine/runtime/Log.h"
#include "net/API.h"
#include "net/APIUtils.h"
#include "net/Version.h"

/// The builder behind every endpoint class:
///
///     Post(ServiceAddress(services.clan, "clan") / "join", body).Label("Join Clan").SendRaw(callback);
namespace Marrowbright::API {

/// Whatever is appended is percent-encoded, so no value can lead to another route.
class Address {
public:
    explicit Address(std::string text) : text(std::move(text)) {}

    Address operator/(std::string_view segment) const;
    Address operator/(int number) const { return *this / std::to_string(number); }
    Address Query(std::string_view key, std::string_view value) const;
    Address QueryIfGiven(std::string_view key, std::string_view value) const;

    const std::string& Text() const { return text; }

private:
    std::string text;
};

/// A resource of one of the version document's services, or of the API root when that service has no address.
Address ServiceAddress(const std::string& service, std::string_view resource);
Address ApiAddress(std::string_view resource);

/// Unless told otherwise, a request says that it is JSON and carries the session token.
class Request {
public:
    Request(HttpMethod method, const Address& address, Json body)
        : method(method), url(address.Text()), body(std::move(body)) {}

    Request& Anonymous();
    Request& WithoutHeaders();
    /// Carries the education service's key in place of the token.
    Request& ForEducation();
    /// Carries this token in place of the stored one, and outlasts the logout.
    Request& OnBehalfOf(std::string token);
    Request& OutlastingLogout();
    Request& Header(const std::string& name, std::string value);

    /// Names the request in the log.
    Request& Label(std::string_view text);
    Request& LogAddress(std::string_view prefix = {});

    void Send(JsonCallback callback) const;
    void SendRaw(TextCallback callback) const;
    /// For an answer that need not be JSON.
    void SendForAnyText(TextCallback callback) const;

private:
    enum class Sender { Player, Nobody, Education, GivenToken };

    Http::Headers AllHeaders() const;
    void LogLabel() const;

    HttpMethod method;
    std::string url;
    /// Null for none.
    Json body;
    bool saysJson = true;
    Sender sender = Sender::Player;
    std::string givenToken;
    Http::Headers extraHeaders;
    LateAnswer late = LateAnswer::Dropped;
    std::string_view label;
};

Request Get(const Address& address);
Request Post(const Address& address, Json body = nullptr);
Request Put(const Address& address, Json body);
Request Delete(const Address& address, Json body = nullptr);

} // namespace Marrowbright::API
