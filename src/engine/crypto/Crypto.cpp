/*
 * Wraps OpenSSL's hashes, AES and random source so that callers deal only in strings of bytes. In
 * and Out convert the pointers, and each output buffer is given its size before the library writes
 * to it. Failures show in two ways: AES returns nothing, because the caller's key or data may be
 * at fault, while HMAC and the random source throw.
 */
#include "engine/crypto/Crypto.h"

#include "engine/crypto/Base64.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>

namespace {

// OpenSSL takes a null key to mean "the one before", so an empty view must still point somewhere.
const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const EVP_CIPHER* AesForKey(std::string_view key) {
    switch (key.size()) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    // RunAes takes this null as a failure and returns no value.
    default: return nullptr;
    }
}

std::optional<std::string> RunAes(std::string_view key, std::string_view input, bool encrypt) {
    const EVP_CIPHER* cipher = AesForKey(key);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds between 1 and 16 bytes, so 16 bytes of input encrypt to 32. The extra room
    // covers that.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // The order matters, as each step needs the one before, and a null cipher or context stops the
    // chain before OpenSSL sees it. ECB has no initialisation vector, hence the nullptr.
    const bool done = cipher && context && EVP_CipherInit(context.get(), cipher, In(key), nullptr, encrypt) &&
                      EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) &&
                      EVP_CipherFinal(context.get(), Out(output) + body, &tail);
    // When decrypting, the final step fails if the padding is wrong or the input is not a multiple
    // of 16 bytes.
    if (!done) return std::nullopt;
    // Encrypting 20 bytes gives a body of 16 and a tail of 16; decrypting those 32 leaves 20.
    output.resize(body + tail);
    return output;
}

} // namespace

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(In(bytes), bytes.size(), Out(digest));
    return digest;
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (!HMAC(EVP_sha256(), In(key), static_cast<int>(key.size()), In(message), message.size(), Out(digest), nullptr)) {
        throw std::runtime_error("HMAC-SHA256 is not available");
    }
    return digest;
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    // The sizes must be equal before the comparison, which reads a.size() bytes from both. Only
    // the contents are compared in constant time, not the lengths.
    return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::optional<std::string> AesEcbEncrypt(std::string_view key, std::string_view plain) {
    return RunAes(key, plain, true);
}

std::optional<std::string> AesEcbDecrypt(std::string_view key, std::string_view cipher) {
    return RunAes(key, cipher, false);
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Without the throw, a failure could hand out the zeros the buffer was filled with.
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("no secure random source");
    return bytes;
}

std::string NewUuid() {
    std::string bytes = RandomBytes(16);
    // Puts the version, 4, in the upper half of byte 6: 0xAB becomes 0x4B.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    // Sets the top two bits of byte 8 to 10, the variant: 0xFF becomes 0xBF.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string text = HexEncode(bytes);
    // The positions count the dashes already put in, so they must be taken in rising order; 32
    // digits become 36 characters.
    for (const std::size_t at : {8, 13, 18, 23}) text.insert(at, "-");
    return text;
}
