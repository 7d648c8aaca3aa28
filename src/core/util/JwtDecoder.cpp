/*
 * Takes the middle segment of a three-part token and decodes it from Base64. DecodeJwt logs a
 * malformed token and rethrows, while HasExpired calls PayloadOf directly and so avoids that log
 * line.
 */
#include "core/util/JwtDecoder.h"

#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"

std::string Base64Normalizer::PadToken(std::string_view token) {
    const std::size_t remainder = token.size() % 4;
    if (remainder == 1) return std::string(token.substr(0, token.size() - 1));
    // Six characters leave a remainder of 2 and get two signs, seven get one. The outer modulo
    // keeps a remainder of 0 from adding four.
    return std::string(token).append((4 - remainder) % 4, '=');
}

namespace Brimwold::JWTUtilities {
namespace {

/// The prefix "JWT " stays with the first segment, which nobody reads.
std::string PayloadOf(std::string_view token) {
    const auto segments = Split(token, '.');
    if (segments.size() != 3) {
        throw InvalidTokenException("Invalid JWT token format. Expected three parts separated by dots");
    }
    const auto bytes = Base64Decode(Base64Normalizer::PadToken(segments[1]));
    if (!bytes) throw InvalidTokenException("Could not decode base 64. The payload holds other characters.");
    return ValidUtf8(*bytes);
}

} // namespace

std::string JwtDecoder::DecodeJwt(std::string_view jwtToken) {
    try {
        return PayloadOf(jwtToken);
    } catch (const InvalidTokenException& failure) {
        Log::Error("Error decoding JWT: {}", failure.what());
        throw;
    }
}

bool JwtDecoder::HasExpired(std::string_view jwtToken, DateTime now) {
    try {
        const Json payload = ParseObject(PayloadOf(jwtToken));
        const Json& exp = Field(payload, "exp");
        const auto seconds = exp.is_number_integer() ? AsInteger(exp) : std::nullopt;
        // A missing or non-integer "exp", or one before the default DateTime, does not count as
        // expired.
        return seconds && *seconds >= DateTime().UnixSeconds() && *seconds <= now.UnixSeconds();
    } catch (const InvalidTokenException&) {
        // A malformed token also gives false, so false does not mean that the token is usable.
        return false;
    }
}

} // namespace Brimwold::JWTUtilities
