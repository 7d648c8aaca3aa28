#include "server/auth/Token.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/Crypto.h"
#include "server/auth/Secrets.h"
#include "server/http/Message.h"

namespace server {
namespace {

constexpr std::string_view Prefix = "JWT ";

/// Only tokens with this very header are accepted, so a token never chooses its own algorithm.
std::string Header() {
    return Base64UrlEncode(R"({"alg":"HS256","typ":"JWT"})") + '.';
}

std::string Signed(std::string_view text, std::string_view key) {
    return fmt::format("{}.{}", text, Base64UrlEncode(HmacSha256(key, text)));
}

} // namespace

std::string IssueToken(const std::string& id, int learnerId, std::string_view key, Instant now, std::string_view role,
                       int generation) {
    // The random id makes every token its own, so that one session can be told from another of the same second.
    Json claims{{"_id", id},
                {"userType", role},
                {"iat", UnixSeconds(now)},
                {"jti", RandomHex(8)},
                {"exp", UnixSeconds(now + TokenLifetime)}};
    if (role == PlayerRole) claims["educationUserId"] = learnerId;
    if (generation != 0) claims["gen"] = generation;
    return std::string(Prefix) + Signed(Header() + Base64UrlEncode(claims.dump()), key);
}

std::optional<Json> VerifiedClaims(std::string_view token, std::string_view key, Instant now) {
    if (token.starts_with(Prefix)) token.remove_prefix(Prefix.size());
    const std::string header = Header();
    const std::string_view signedPart = token.substr(0, token.rfind('.'));
    if (!signedPart.starts_with(header) || !ConstantTimeEquals(token, Signed(signedPart, key))) return std::nullopt;

    const Json claims = Json::parse(Base64Decode(signedPart.substr(header.size())).value_or(""), nullptr, false);
    if (!claims.is_object() || claims.value("exp", std::int64_t{0}) <= UnixSeconds(now)) return std::nullopt;
    return claims;
}

std::optional<std::string> VerifyToken(std::string_view token, std::string_view key, Instant now,
                                       std::string_view role) {
    const auto claims = VerifiedClaims(token, key, now);
    // Tokens from before teachers had none of their own were all players'.
    if (!claims || claims->value("userType", std::string(PlayerRole)) != role) return std::nullopt;
    return claims->value("_id", "");
}

} // namespace server
