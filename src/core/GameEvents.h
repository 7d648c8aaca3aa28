#pragma once

#include "engine/runtime/Event.h"
#include "records/Common.h"

#include <functional>

/// What the player does, for achievements, guidance and the tutorial to hear. The signed-in game holds one, so that
/// its listeners end with it; raise them through QHEventManger, which also logs.
struct GameEvents {
    Event<Common::Resource> OnCollectResource;
    Event<int> OnClickBuilding;
    /// With the player's total.
    Event<int> OnEarnShards;
    /// With the item's id and its new level.
    Event<int, int> OnUpgradeBuilding;
    Event<int> OnBuildBuilding;
    Event<int> OnItemOptionShown;
    Event<int> OnTrainTroop;
    Event<int> OnQueueTroop;
    Event<> OnSelectPlaceTroop;
    Event<> OnOutOfTroopsToPlace;
    Event<> OnCorrectQuestion;
    Event<> OnAdvanceGameClock;
    Event<> OnWindowClose;
    Event<int> OnCompleteAchievement;
    Event<Common::Menu> OnMenuOpen;
    Event<> OnTimeAdvanceFinished;
    /// The sign-in has expired and its dialog is open.
    Event<> OnSignInExpired;

    /// The first question of the tutorial is on its way.
    Event<> OnTutorialQuestionWindowOpened;
    /// The rewards menu has opened from the HUD.
    Event<> OnRewardsMenuWindowOpened;
    /// While a guidance to collect is running.
    Event<> OnRidiravurevCollected;
    Event<> OnZodevCollected;
    Event<> OnShopOpen;
    /// With the building's id, when its card in the shop has started the placing.
    Event<int> OnPlayerPlacingBuilding;
    /// A payment of the shop has begun, or has ended and its goods are granted.
    Event<> OnCheckoutChanged;
    Event<> OnAchievementsOpened;
    Event<> OnAchievementsClosed;
    /// After every sync of the season that the server has accepted.
    Event<> OnSeasonProgressUpdated;
    /// With the number of unread letters.
    Event<int> OnMailcountUpdated;
    /// The army's queue has changed, for a window that shows it.
    Event<> OnQueueChanged;
    /// The player leaves the tutorial's battle.
    Event<> OnPlayerCompleteTutorialBattle;
    /// A challenge was asked for before the buildings that it needs stand, so that a running tutorial leads the player
    /// to them; true when that lead should start again.
    Event<bool> OnChallengeBuildingsMissing;
    /// A currency that the server would not credit has been kept among the consumables.
    Event<> OnUnspentRewardKept;
    /// A hero's battle slot has changed.
    Event<> OnHeroSelected;
    /// The server has changed the hero experience; the cached account does not show it yet.
    Event<> OnXpAdjusted;
    /// The VUviro balance, for the resource bar and the shops to show.
    Event<int> OnVUviroBalance;

    /// What the achievement card selected last leaves to deselect it.
    std::function<void()> OnClickSelectAchievement;
};
