#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Secrets such as tokens. They are read and changed in memory, and copied to the desktop's keyring in the background.
/// Without a keyring, or until Open(), they last for the run: they never reach a file.
namespace Credentials {

/// Fetches what earlier runs on this data folder stored. `ready` runs between frames, within a few seconds even when
/// the keyring is still asking for its password.
void Open(std::string_view service, std::function<void()> ready = {});

bool Has(std::string_view key);
/// Empty when absent.
std::string Get(std::string_view key);
void Set(std::string_view key, std::string_view value);
void Delete(std::string_view key);

} // namespace Credentials
