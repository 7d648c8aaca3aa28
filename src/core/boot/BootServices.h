#pragma once

#include <functional>
#include <string>

/// What the boot scene and the shared windows need of the game's services, which lie above them: somewhere to keep a
/// sign-in's token, what each return to the menu asks of the server, and a save on demand. The game hands its own to
/// RegisterCore.
class BootServices {
public:
    /// What the version document said of this version.
    struct VersionCheck {
        enum class Outcome { Unreachable, TooOld, Playable };
        Outcome outcome = Outcome::Unreachable;
        /// This version, as the player is told it.
        std::string current;
    };

    /// Keeps the token of a sign-in, and the learner that it names, for every request that follows.
    virtual void KeepSignIn(const std::string& token, int educationUserId) const = 0;
    /// After a sign-in that came to nothing, the next one is no longer one of a particular kind.
    virtual void ForgetSignInMethod() const = 0;
    /// Starts this run's logs afresh, checks the version and fetches the day's login rewards. The answer is the
    /// version's.
    virtual void RefreshForMenu(std::function<void(VersionCheck)> answer) const = 0;
    /// Where a newer version is to be had; empty when the server names no store.
    virtual std::string StoreLink() const = 0;
    /// Sends the base to the server now; the answer says whether it was saved.
    virtual void SaveBase(std::function<void(bool saved)> answer) const = 0;

protected:
    ~BootServices() = default;
};
