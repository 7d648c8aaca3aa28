/*
 * Builds and takes apart the salted layout around the AES and Base64 calls. Encrypt measures the
 * salt after decoding it and writes that length ahead of the text. Decrypt skips the fixed prefix,
 * reads the length and cuts that many units off the end, so both must agree on the prefix length,
 * the marker and the way units are counted.
 */
#include "core/util/Encryption.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/Crypto.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/text/Numbers.h"
#include "engine/text/Utf8.h"

#include <stdexcept>

namespace {

constexpr std::string_view SaltIndicator = "QuillhavenSaltedLayout";
constexpr int StartSaltLength = 32;
constexpr int EndSaltLength = 32;

/// The layout counts the salt in 16-bit units, of which a character beyond the first plane takes two.
int Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

std::u32string GetSalt(size_t byteCount) {
    std::string bytes;
    // Zero bytes are erased, so the loop draws replacements until byteCount nonzero bytes remain.
    while (bytes.size() < byteCount) {
        bytes += RandomBytes(byteCount - bytes.size());
        std::erase(bytes, '\0');
    }
    return DecodeUtf8(bytes);
}

std::string WithoutLastUnits(std::string_view text, int units) {
    std::u32string characters = DecodeUtf8(text);
    // Counts from the back: with 3 units to remove, a last character beyond 0xFFFF takes 2 and the
    // one before it the third. It stops early when the text runs out.
    for (; units > 0 && !characters.empty(); characters.pop_back()) units -= Units(characters.back());
    return EncodeUtf8(characters);
}

} // namespace

std::string Encryption::Encrypt(std::string_view toEncrypt, std::string_view key) {
    const std::u32string salt = GetSalt(EndSaltLength);
    int saltUnits = 0;
    for (const char32_t character : salt) saltUnits += Units(character);

    // The tripled braces print the salt length between literal braces.
    const auto cipher = AesEcbEncrypt(key, fmt::format("{}{}{{{}}}{}{}", RandomString(StartSaltLength), SaltIndicator,
                                                       saltUnits, toEncrypt, EncodeUtf8(salt)));
    if (!cipher) throw std::invalid_argument("The key must be 16, 24 or 32 bytes long");
    return Base64Encode(*cipher);
}

std::string Encryption::Decrypt(std::string_view toDecrypt, std::string_view key) {
    const auto cipher = Base64Decode(toDecrypt);
    const auto plain = cipher ? AesEcbDecrypt(key, *cipher) : std::nullopt;
    if (!plain) throw std::invalid_argument("The text does not decrypt under this key");

    const std::string rest = Utf8Substring(*plain, StartSaltLength);
    const size_t open = SaltIndicator.size();
    // The marker holds no brace, so in a well-formed text the first one found closes the length,
    // and braces in the message come later.
    const size_t close = rest.find('}');
    if (rest.starts_with(SaltIndicator) && close != rest.npos && rest[open] == '{') {
        // The marker is 22 characters long, so for "{30}" open is 22, close is 25 and the two
        // characters from 23 are parsed.
        if (const auto saltUnits = ParseInt(rest.substr(open + 1, close - open - 1)))
            return WithoutLastUnits(rest.substr(close + 1), *saltUnits);
    }
    Log::Error("ERROR: could not decrypt properly");
    return rest;
}

std::string Encryption::RandomString(int length) {
    constexpr std::string_view Alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!@#$%^&*<>+-=_";
    std::string text;
    while (std::ssize(text) < length) text += Random::Pick(Alphabet);
    return text;
}
