/*
 * Shortens a keyed hash of the trimmed, lower-case name to its first 12 bytes, written as 24 hex
 * digits.
 */
#include "telemetry/Pseudonym.h"

#include "core/Config.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Crypto.h"
#include "engine/text/Strings.h"

std::string Pseudonym(std::string_view name) {
    constexpr size_t ByteCount = 12;
    const auto key = Config::Get("pseudonym_key");
    if (!key || IsBlank(name)) return {};
    return HexEncode(HmacSha256(*key, ToLower(Trim(name))).substr(0, ByteCount));
}
