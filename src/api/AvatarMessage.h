#pragma once

#include <functional>
#include <string>

struct AvatarData;

/// Fetches the text of the avatar's taunt, or gives the default taunt when that fails.
void GetFullMessage(const AvatarData& avatar, std::function<void(const std::string& messageText)> callback);
