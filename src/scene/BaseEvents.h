#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Event.h"
#include "records/Common.h"

#include <optional>
#include <string>

/// What the base tells the features above it: the HUD, the season, the questions, the tutorial and the battle. The
/// scene manager holds one, so that its listeners end with the main scene; each feature adds its own in its
/// Connect...ToBase function, which the main scene calls as it is built. Raise them with SceneManager::Raise, which
/// does nothing while there is no base.
struct BaseEvents {
    /// The stores, their capacities or the builders have changed.
    Event<> OnStockChanged;
    /// The challenges in stock, or the questions still needed for the next one, have changed.
    Event<> OnChallengesChanged;
    /// A bar of gold or elixir is to count to a new amount.
    Event<Common::Resource, int> OnStockCounted;
    Event<> OnGameClockChanged;
    /// Each time the own base has been built and its HUD opened.
    Event<> OnHudShown;
    /// The own base has loaded and the player's services are asked for: after a sign-in (false) or on coming home
    /// (true).
    Event<bool> OnHomeLoaded;
    /// On coming home outside the tutorial, once the base is on screen.
    Event<> OnWelcomedBack;
    /// The base at home wants the current season.
    Event<> OnSeasonDue;
    /// A tap on the ground of the own base, with no menu open.
    Event<Vector3> OnHomeGroundTapped;
    /// The base has been cleared of everything that stood on it.
    Event<> OnCleared;
    /// The own base is being entered again, from a battle, a level or the tutorial's end.
    Event<> OnReturningHome;
    /// A challenge against another player has been chosen, and the own base is about to be left for it.
    Event<> OnAttackChosen;

    /// The chests of a won battle are on offer in the reward window that has just opened.
    Event<> OnBattleRewardShown;
    /// A decoration reward went back among the consumables, whose menu is open again.
    Event<> OnConsumablesChanged;
    /// The Vizidu Vuzi has finished a level, which may open features.
    Event<> OnViziduVuziLevelled;
    /// The attacks on the own base have been fetched.
    Event<> OnDefensesFetched;
    /// The friend requests have been fetched, while the base is at home.
    Event<> OnFriendRequestsFetched;
    /// Whether a time boost runs.
    Event<bool> OnTimeBoostShown;

    // What the base refused, for the HUD to explain.
    /// No challenge could start for lack of troops.
    Event<> OnNeedTroops;
    /// No challenge is left in stock.
    Event<> OnNoChallengesLeft;
    /// Every builder is busy; whether one more hut may be built.
    Event<bool> OnNeedBuilder;
    /// The Vizidu Vuzi is too low for what was asked; what to tell the player, if more than the usual.
    Event<std::optional<std::string>> OnNeedViziduVuziLevel;
    /// With the resource and the price that it could not pay.
    Event<Common::Resource, int> OnNotEnoughResource;
};
