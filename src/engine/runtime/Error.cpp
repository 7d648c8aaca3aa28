/*
 * Fills and searches an error's list of details by linear scan, and hangs a cause beneath it.
 */
#include "engine/runtime/Error.h"

Error& Error::With(const std::string& key, std::string value) {
    const auto item = std::ranges::find(data, key, &decltype(data)::value_type::first);
    if (item == data.end())
        data.emplace_back(key, std::move(value));
    else
        item->second = std::move(value);
    return *this;
}

Error& Error::CausedBy(Error cause) {
    // The cause moves into shared, immutable storage, so copies of this error point to the same
    // one.
    inner = std::make_shared<const Error>(std::move(cause));
    return *this;
}

std::optional<std::string> Error::Find(std::string_view key) const {
    for (const auto& [name, value] : data)
        if (name == key) return value;
    return std::nullopt;
}
