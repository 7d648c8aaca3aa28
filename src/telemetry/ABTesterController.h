#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

/// Experiments. The remote configuration picks a new player's group once; the group is then kept in the player's audit
/// trail on the server, and read back from there at every later sign-in.
class ABTesterController {
public:
    /// The signed-in player's experiment values by audit event name; empty while nobody is signed in.
    static const std::map<std::string, std::string>& CurrentFlags();

    static bool RemoteSettingsLoaded();
    static std::string GetExperimentConfigOrDefault(const std::string& key, const std::string& defaultValue);

    /// Calls back once, with the stored value, or with nothing when there is none or it cannot be read.
    static void VerifyIfTaggedWithExperimentFlag(const std::string& eventName,
                                                 std::function<void(std::optional<std::string> value)> callback);
    static void FlagUserWithExperimentEvent(const std::string& eventName, const std::string& experimentValue);

    /// Reads the player's tutorial tag into the flags.
    static void LoadTutorialTag();

    /// Calls back with the variant of the tutorial that the player gets: the stored one, else for a new player
    /// (`tutorialStep` 1) the one that the remote configuration assigns, which is then stored, else "default". The
    /// caller first gives the remote configuration a moment to arrive.
    static void ChooseTutorialVariant(int tutorialStep, std::function<void(const std::string& variant)> callback);
};
