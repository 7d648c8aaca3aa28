#include "api/endpoints/Request.h"

#include "net/Masking.h"

namespace Marrowbright::API {

Address Address::operator/(std::string_view segment) const {
    return Address(text + '/' + PercentEncode(segment));
}

Address Address::Query(std::string_view key, std::string_view value) const {
    const char joint = text.find('?') == std::string::npos ? '?' : '&';
    return Address(fmt::format("{}{}{}={}", text, joint, key, PercentEncode(value)));
}

Address Address::QueryIfGiven(std::string_view key, std::string_view value) const {
    return value.empty() ? *this : Query(key, value);
}

Address ServiceAddress(const std::string& service, std::string_view resource) {
    return Address(Version::GetEndpoint(service).append(resource));
}

Address ApiAddress(std::string_view resource) {
    return Address(APIUtils::API_root().append(resource));
}

Request& Request::Anonymous() {
    sender = Sender::Nobody;
    return *this;
}

Request& Request::WithoutHeaders() {
    saysJson = false;
    return Anonymous();
}

Request& Request::ForEducation() {
    sender = Sender::Education;
    return *this;
}

Request& Request::OnBehalfOf(std::string token) {
    sender = Sender::GivenToken;
    givenToken = std::move(token);
    return OutlastingLogout();
}

Request& Request::OutlastingLogout() {
    late = LateAnswer::Delivered;
    return *this;
}

Request& Request::Header(const std::string& name, std::string value) {
    extraHeaders[name] = std::move(value);
    return *this;
}

Request& Request::Label(std::string_view text) {
    label = text;
    return *this;
}

Request& Request::LogAddress(std::string_view prefix) {
    Log::Info("{}{}", prefix, MaskSecrets(url));
    return *this;
}

void Request::Send(JsonCallback callback) const {
    if (body.is_null())
        API::send(url, method, AllHeaders(), std::move(callback), late);
    else
        API::send(url, method, AllHeaders(), body, std::move(callback), late);
    LogLabel();
}

void Request::SendRaw(TextCallback callback) const {
    if (body.is_null())
        API::sendRaw(url, method, AllHeaders(), std::move(callback), false, late);
    else
        API::sendRaw(url, method, AllHeaders(), body, std::move(callback), late);
    LogLabel();
}

void Request::SendForAnyText(TextCallback callback) const {
    API::sendRaw(url, method, AllHeaders(), std::move(callback), true, late);
    LogLabel();
}

Http::Headers Request::AllHeaders() const {
    Http::Headers headers;
    if (saysJson) APIUtils::addJsonHeader(headers);
    switch (sender) {
    case Sender::Player: APIUtils::addAuthHeader(headers); break;
    case Sender::Education: APIUtils::addEducationToken(headers); break;
    case Sender::GivenToken: headers["Authorization"] = givenToken; break;
    case Sender::Nobody: break;
    }
    for (const auto& [name, value] : extraHeaders) headers[name] = value;
    return headers;
}

void Request::LogLabel() const {
    if (!label.empty()) Log::Info("***API{}: {}***", sender == Sender::Education ? " Education" : "", label);
}

Request Get(const Address& address) {
    return {HttpMethod::GET, address, nullptr};
}

Request Post(const Address& address, Json body) {
    return {HttpMethod::POST, address, std::move(body)};
}

Request Put(const Address& address, Json body) {
    return {HttpMethod::PUT, address, std::move(body)};
}

Request Delete(const Address& address, Json body) {
    return {HttpMethod::DELETE, address, std::move(body)};
}

} // namespace Marrowbright::API
