#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Secrets such as tokens. They are read and changed in memory and never reach a file. Only those that are remembered
/// are copied to the desktop's keyring, in the background. A data folder that has never remembered a secret never
/// asks the keyring anything, so a child who did not ask to be remembered meets no keyring and no prompt of one.
/// Without a keyring, remembered secrets last for the run.
namespace Credentials {

/// Fetches what earlier runs on this data folder remembered, if they remembered anything. `ready` runs between
/// frames, within a few seconds even when the keyring is still asking for its password.
void Open(std::string_view service, std::function<void()> ready = {});

bool Has(std::string_view key);
/// Empty when absent.
std::string Get(std::string_view key);
/// For this run only; a remembered secret of that key is forgotten.
void Set(std::string_view key, std::string_view value);
/// Also for the next runs.
void Remember(std::string_view key, std::string_view value);
void Delete(std::string_view key);

} // namespace Credentials
