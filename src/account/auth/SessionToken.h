#pragma once

#include "core/util/JwtDecoder.h"
#include "engine/json/Json.h"

/// The token itself, once its payload has proved to be a record. Throws InvalidTokenException otherwise, so that a bad
/// token fails the sign-in while the form can still say so.
inline std::string CheckedSessionToken(const std::string& token) {
    if (ParseObject(JwtDecoder::DecodeJwt(token)).empty()) throw InvalidTokenException("The token names no player.");
    return token;
}
