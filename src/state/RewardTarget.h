#pragma once

#include "core/Session.h"
#include "engine/runtime/Ref.h"

#include <string>

struct Reward;

/// What using or equipping a reward does to the base on screen. The base scene implements it, and hands itself to each
/// signed-in game while it lives. Those that return a flag return false when they refuse, and then change nothing.
class RewardTarget {
public:
    /// What the signed-in game holds of the base. A game made while no base is on screen has none.
    struct Held {
        Ref<RewardTarget> target;
    };

    /// The base of the signed-in game; null while nobody is signed in or no base is on screen.
    static RewardTarget* Current() { return Session::Read<Held>().target.Get(); }
    static void HandTo(Session& session, Ref<RewardTarget> target) { session.Part<Held>().target = std::move(target); }

    virtual bool AddAttacks(int quantity) = 0;
    /// Only puts the troops on the base; the reward adds them to the saved army.
    virtual bool TrainRewardTroops(int troopId, int replaceId, const std::string& spineSkin, int quantity) = 0;
    virtual bool AddRewardResourcePercent(int percent) = 0;
    /// Starts placing a decoration that costs nothing.
    virtual bool PlaceDecoration(int itemId) = 0;

    virtual void EquipAvatarItem(const Reward& reward) = 0;
    /// Reskins, saves and redraws every placed item of a kind. Returns how many there were.
    virtual int ApplyBuildingSkin(int itemId, const std::string& skin) = 0;
    virtual void ChangeWorld(int backgroundId, bool save) = 0;

protected:
    ~RewardTarget() = default;
};
