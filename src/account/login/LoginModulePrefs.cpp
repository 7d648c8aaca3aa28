/*
 * Stores the remembered sign-in and the sound setting under fixed keys. The token and the
 * password's length go through Credentials, while the username and the sound setting are plain
 * preferences, so the first two can be forgotten while the name stays.
 */
#include "account/login/LoginModulePrefs.h"

#include "engine/storage/Credentials.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"

namespace LoginModulePrefs {
namespace {

constexpr auto TokenKey = "JWTAccessToken";
constexpr auto PasswordLengthKey = "PassLength";
constexpr auto UsernameKey = "Username";
constexpr auto SoundKey = "SoundEnabled";
/// As much as a field holds.
constexpr int LongestPassword = 200;

} // namespace

std::string GetSavedJWTToken() {
    return Credentials::Get(TokenKey);
}

std::string GetSavedUsername() {
    return Preferences::GetString(UsernameKey);
}

int GetSavedPasswordLength() {
    // Text that is not a number counts as 0, and the clamp bounds the mask drawn from it: a stored
    // 500 gives 200.
    return std::clamp(ParseInt(Credentials::Get(PasswordLengthKey)).value_or(0), 0, LongestPassword);
}

void SetAccessData(const std::string& responseToken, const std::string& username, const std::string& password) {
    Credentials::Remember(TokenKey, responseToken);
    // Counted in characters rather than bytes, so that the mask has one star for each character.
    Credentials::Remember(PasswordLengthKey, std::to_string(Utf8Length(password)));
    Preferences::SetString(UsernameKey, username);
}

void ClearAccessData() {
    ClearPasswordData();
    Preferences::DeleteKey(UsernameKey);
}

void ClearPasswordData() {
    Credentials::Delete(TokenKey);
    Credentials::Delete(PasswordLengthKey);
}

bool GetSoundEnabledPref() {
    // Anything but "False" means on, an empty value included.
    return !EqualsIgnoreCase(Trim(Preferences::GetString(SoundKey)), "False");
}

void SetSoundEnabledPref(bool isEnabled) {
    Preferences::SetString(SoundKey, isEnabled ? "True" : "False");
}

} // namespace LoginModulePrefs
