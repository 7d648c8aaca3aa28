#pragma once

#include <string>
#include <string_view>

/// Small settings in one JSON file of the data folder. Keys are case-sensitive, and every change is written at once
/// and atomically. A file that cannot be read is set aside. Secrets belong in Credentials.
///
/// Keys that players choose, such as their names, go into a `group`, where they cannot collide with the game's own.
namespace Preferences {

bool HasKey(std::string_view key, std::string_view group = {});
void DeleteKey(std::string_view key, std::string_view group = {});

/// A value of the other kind counts as absent.
std::string GetString(std::string_view key, std::string_view fallback = {}, std::string_view group = {});
int GetInt(std::string_view key, int fallback = 0, std::string_view group = {});

void SetString(std::string_view key, std::string_view value, std::string_view group = {});
void SetInt(std::string_view key, int value, std::string_view group = {});

} // namespace Preferences
