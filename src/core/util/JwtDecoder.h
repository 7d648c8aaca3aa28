#pragma once

#include "engine/runtime/Error.h"
#include "engine/text/DateTime.h"

#include <string>

/// Reads the payload of a session token. Only the server checks signatures, so nothing read here proves anything.

struct Base64Normalizer {
    /// Pads to a multiple of four characters; one stray character is dropped.
    static std::string PadToken(std::string_view token);
};

namespace Brimwold::JWTUtilities {

struct InvalidTokenException : Error {
    explicit InvalidTokenException(const std::string& message) : Error(message, "InvalidToken") {}
};

struct JwtDecoder {
    /// The payload's text, from a token with or without "JWT " and in either Base64 alphabet. Logs and throws
    /// InvalidTokenException when it is malformed.
    static std::string DecodeJwt(std::string_view jwtToken);

    /// True only for a readable token whose "exp" is `now` or earlier. Logs nothing.
    static bool HasExpired(std::string_view jwtToken, DateTime now);
};

} // namespace Brimwold::JWTUtilities

using Brimwold::JWTUtilities::InvalidTokenException;
using Brimwold::JWTUtilities::JwtDecoder;
