#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// A failure that is expected and handled, such as a refused request: what promises are rejected with.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::string kind = {}) : runtime_error(message), kind(std::move(kind)) {}

    /// Sets one item of `data`, which keeps the order in which keys were first set.
    Error& With(const std::string& key, std::string value);
    Error& CausedBy(Error cause);
    std::optional<std::string> Find(std::string_view key) const;

    /// Tells failures apart where a caller treats them differently.
    std::string kind;
    std::shared_ptr<const Error> inner;
    std::vector<std::pair<std::string, std::string>> data;
};
