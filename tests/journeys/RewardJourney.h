#pragma once

#include "HudJourney.h"
#include "engine/json/Records.h"
#include "engine/runtime/Application.h"
#include "engine/storage/DataFolder.h"

/// A journey with rewards of the real catalogue, which it knows by name.
class RewardJourney : public HudJourney {
protected:
    static constexpr auto Wallet = "POST /player/vuviro";

    static Json Record(const std::string& name) {
        static const Json all = ParseObject(ReadFile(Application::SharedFolder() / "content/rewards.json").value());
        for (const Json& reward : all.at("rewards"))
            if (reward.at("name") == name) return reward;
        throw std::logic_error("no reward is called " + name);
    }

    static RewardPtr Named(const std::string& name) {
        return MakeReward(ReadFlat<Reward>(Record(name).dump()).value());
    }

    /// Adds to the inventory of the player who is signed in.
    static void Give(const std::vector<std::string>& names) {
        for (const auto& name : names) DataBaseManager::AddRewards(Named(name)->GetSceneRewardData(), false);
    }

    /// The names of everything in the server's copy of the inventory, after a save.
    std::vector<std::string> SavedRewards() {
        Saved(Constants::ViziduVuziId);
        std::vector<std::string> names;
        for (const Json base = StoredBase(); const Json& list : base.at("rewards"))
            for (const Json& reward : list)
                if (reward.is_object()) names.push_back(reward.at("name"));
        return names;
    }

    int Balance() { return AskServer("GET", "player/vuviro").at("numOfCoins"); }

    void OpenInventory(const std::string& tab) {
        Press("#Rewards");
        Press(tab);
    }

    void SignInAgain() {
        SceneManager::Logout(true);
        driver.UntilGone("#GameOverlayWindow");
        driver.Wait(3);
        SignIn();
        driver.Wait(1);
        UIManager::CloseAllMenus();
    }
};
