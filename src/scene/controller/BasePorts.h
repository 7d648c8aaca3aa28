/*
 * Declares the one component that stands for the scene behind two interfaces. The overrides are
 * private, so callers go through BaseView or RewardTarget and need not know this class. The
 * methods that return bool tell whether a reward could be placed.
 */
#pragma once

#include "api/BaseView.h"
#include "engine/runtime/Component.h"
#include "state/RewardTarget.h"

/// Lets the storeys below reach the base on screen: it answers their interfaces and listens to their events.
class BasePorts final : public Component, public BaseView, public RewardTarget {
private:
    void Awake() override;

    void EnterNormalMode() override;
    void Logout(bool sendUpdate, const std::string& errorMessage) override;
    void UpdateAttacksAndDefenses() override;
    void UpdateFriendReqAlert() override;
    void TrainTroop(int itemId, const std::string& spineSkin) override;
    void LoadPets() override;
    void ShowCorrectIndicators() override;
    void SetTimeBoostUI() override;
    void ConsumeConvertedVevada(int amount) override;

    bool AddAttacks(int quantity) override;
    // The implementation does not use replaceId; false means that the whole quantity was refused
    // for want of a known troop or of room.
    bool TrainRewardTroops(int troopId, int replaceId, const std::string& spineSkin, int quantity) override;
    bool AddRewardResourcePercent(int percent) override;
    bool PlaceDecoration(int itemId) override;
    void EquipAvatarItem(const Reward& reward) override;
    int ApplyBuildingSkin(int itemId, const std::string& skin) override;
    void ChangeWorld(int backgroundId, bool save) override;
};
