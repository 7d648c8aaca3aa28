/*
 * Wraps libsodium's random source and Argon2id hashing; functions that call the library directly
 * go through EnsureSodium first.
 */
#include "server/auth/Secrets.h"

#include <sodium.h>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Crypto.h"

namespace server {
namespace {

/// The smallest cost that OWASP recommends: the server shares a child's computer with the game.
constexpr unsigned long long HashPasses = 2;
constexpr std::size_t HashBytes = 19 * 1024 * 1024;

// The static is initialised once, even when threads race. sodium_init returns 1 if it was done
// before, so only a negative result is a failure.
void EnsureSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("The system has no source of random numbers.");
}

} // namespace

SecureRandom::result_type SecureRandom::operator()() const {
    EnsureSodium();
    return randombytes_random();
}

std::uint32_t RandomBelow(std::size_t bound) {
    EnsureSodium();
    // Unlike a plain remainder, this favours no value below the bound.
    return randombytes_uniform(static_cast<std::uint32_t>(bound));
}

std::string RandomHex(std::size_t bytes) {
    return HexEncode(RandomBytes(bytes));
}

std::string HashPassword(std::string_view password) {
    EnsureSodium();
    // The text carries its own salt and costs, so nothing else need be stored to verify it.
    std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
    if (crypto_pwhash_argon2id_str(hash.data(), password.data(), password.size(), HashPasses, HashBytes) != 0) {
        throw std::runtime_error("There is not enough memory to protect a password.");
    }
    return hash.data();
}

// The costs are read from the hash, so older hashes still verify after the constants above change.
bool IsPasswordOf(const std::string& hash, std::string_view password) {
    EnsureSodium();
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace server
