/*
 * Connects the boot scene to the game's state and server by handing each request to the class that
 * keeps the matching data. The object has no state of its own, so one shared instance serves every
 * caller. Requests that need the server or a save answer through a callback, the others at once.
 */
#include "state/ServerBoot.h"

#include "api/LoginChallenge.h"
#include "api/Player.h"
#include "api/PlayerMetrics.h"
#include "core/Session.h"
#include "gamedata/Reward.h"
#include "net/APIUtils.h"
#include "net/Version.h"
#include "state/DataBaseManager.h"
#include "state/QueuesController.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"

namespace {

class Services final : public BootServices {
    void KeepSignIn(const std::string& token, int educationUserId) const override {
        APIUtils::setCurrentAuthToken(token);
        APIUtils::setCurrentEducationUserId(educationUserId);
    }

    void ForgetSignInMethod() const override { APIUtils::setSignInMethod(""); }

    void RefreshForMenu(std::function<void(VersionCheck)> answer) const override {
        PlayerMetrics::InitSession();
        PlayerMetrics::InitQuestion();
        // Every path answers exactly once. When the versions could not be stored, the answer is a
        // default VersionCheck without a version text.
        Version::GetVersions([answer = std::move(answer)](bool stored) {
            if (!stored) return answer({});
            if (!Version::HasMinimumVersion())
                return answer({VersionCheck::Outcome::TooOld, Version::CurrentVersion().GetString()});
            answer({VersionCheck::Outcome::Playable, Version::CurrentVersion().GetString()});
        });
        // Started alongside the version check, and the menu's answer does not wait for it. Until
        // the table is there, LoginChallenge::EarnTodaysReward grants nothing.
        LoginChallenge::FetchLoginRewards();
    }

    std::string StoreLink() const override { return Version::Data().playStoreLink; }

    void SaveBase(std::function<void(bool saved)> answer) const override {
        DataBaseManager::SendUpdate(std::move(answer));
    }

    void AskForRatingIfDue() const override {
        // With nobody signed in, the counters read as a new game's, so no request is queued.
        if (Session::Read<SceneState>().queueRateRequest) QueuesController::SetRateRequestQueue();
    }

    std::span<const CatalogueNotification> NewsPages() const override { return Items::AllAvatarItems().notifications; }

    std::string RewardName(const Reward& reward) const override { return reward.name; }

    int TutorialStep() const override { return Player::GetTutorialStep(); }

    SoundSwitches SavedSoundSwitches() const override {
        const Player::Settings settings = Player::GetPlayerSettings();
        // The settings are numbers, and only 1 counts as on.
        return {.music = settings.musicOn == 1, .effects = settings.sfxOn == 1};
    }

    void SaveSoundSwitches(SoundSwitches switches) const override {
        Player::SetPlayerSettings({.musicOn = switches.music, .sfxOn = switches.effects});
    }
};

} // namespace

// Built at the first call and kept until the program ends, so the reference can be held.
const BootServices& ServerBoot() {
    static const Services services;
    return services;
}
