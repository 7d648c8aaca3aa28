#pragma once

#include "engine/json/Json.h"

#include <functional>
#include <string>

/// An endpoint class calls back once with the HTTP status, 0 when no answer came, and the answer. It judges neither.
/// The callback may be empty, and is dropped when the player has logged out meanwhile.
using TextCallback = std::function<void(int status, const std::string& text)>;
using JsonCallback = std::function<void(int status, const Json& answer)>;

constexpr bool IsSuccess(int status) {
    return status >= 200 && status < 300;
}

/// Calls a callback that may be empty.
template <class Signature, class... Args>
void Notify(const std::function<Signature>& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}
