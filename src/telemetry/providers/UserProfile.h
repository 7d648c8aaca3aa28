#pragma once

#include "engine/json/Json.h"

/// The client of the user-profile service. A profile is known by a random id that lasts for one sign-in, never by the
/// player's own. Super-properties ride along with every change.
namespace UserProfile {

void Set(const std::string& key, const Json& value);
void Increment(const std::string& counter);
void Register(const Json& superProperties);
/// The next change starts a new profile.
void Forget();

} // namespace UserProfile
