#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Random values and password hashes.
namespace server {

/// The system's random source, as a generator for the standard algorithms.
struct SecureRandom {
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT32_MAX; }
    result_type operator()() const;
};

std::uint32_t RandomBelow(std::size_t bound);
std::string RandomHex(std::size_t bytes);

/// Argon2id. Both take tens of milliseconds, so they never run on the main lane or inside a transaction.
std::string HashPassword(std::string_view password);
bool IsPasswordOf(const std::string& hash, std::string_view password);

} // namespace server
