#pragma once

#include "engine/runtime/Ref.h"

#include <string>

struct Reward;

/// What using or equipping a reward does to the base on screen. The base scene implements it and sets `instance`.
/// Those that return a flag return false when they refuse, and then change nothing.
class RewardTarget {
public:
    static inline Ref<RewardTarget> instance;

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
