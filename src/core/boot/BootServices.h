#pragma once

#include "records/CatalogueNotification.h"

#include <functional>
#include <memory>
#include <span>
#include <string>

struct Reward;

/// What the boot scene and the shared windows need of the game's services, which lie above them: somewhere to keep a
/// sign-in's token, what each return to the menu asks of the server, a save on demand, the rating request, the news,
/// the names of rewards, how far the child is in the tutorial and where the sound switches are kept. The game hands its
/// own to RegisterCore.
class BootServices {
public:
    /// What the version document said of this version.
    struct VersionCheck {
        enum class Outcome { Unreachable, TooOld, Playable };
        Outcome outcome = Outcome::Unreachable;
        /// This version, as the player is told it.
        std::string current;
    };

    /// The player's two sound switches, as the profile keeps them.
    struct SoundSwitches {
        bool music = true;
        bool effects = true;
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
    /// After a menu has closed: asks for a rating of the game, if the base has one waiting.
    virtual void AskForRatingIfDue() const = 0;
    /// The pages of the news window, from the catalogue.
    virtual std::span<const CatalogueNotification> NewsPages() const = 0;
    /// What the analytics call a reward that a toast announced.
    virtual std::string RewardName(const Reward& reward) const = 0;
    /// The tutorial's step that the signed-in child is at; 0 or less once it is over, or while nobody is signed in.
    virtual int TutorialStep() const = 0;
    /// The signed-in player's switches; both on while nobody is signed in.
    virtual SoundSwitches SavedSoundSwitches() const = 0;
    virtual void SaveSoundSwitches(SoundSwitches switches) const = 0;

protected:
    ~BootServices() = default;
};
