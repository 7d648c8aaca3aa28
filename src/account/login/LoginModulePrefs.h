#pragma once

#include <string>

/// What the sign-in form remembers between runs. The token goes to the keyring, with the password's length for drawing
/// a mask; the password itself goes nowhere.
namespace LoginModulePrefs {

/// Empty when no sign-in is remembered.
std::string GetSavedJWTToken();
std::string GetSavedUsername();
int GetSavedPasswordLength();

void SetAccessData(const std::string& responseToken, const std::string& username, const std::string& password);
void ClearAccessData();
/// Keeps the username.
void ClearPasswordData();

bool GetSoundEnabledPref();
void SetSoundEnabledPref(bool isEnabled);

} // namespace LoginModulePrefs
