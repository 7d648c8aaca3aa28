#pragma once

#include "core/Session.h"
#include "records/Common.h"

#include <functional>
#include <utility>

/// Raises the signed-in game's events (see GameEvents), and writes the log line of those that have one. With nobody
/// signed in, nobody listens: a raise only logs, and a listener is not added. Listen with
/// `QHEventManger::Listen<&GameEvents::OnBuildBuilding>(this, ...)`; the sign-out drops every listener.
class QHEventManger {
public:
    static void CollectResource(Common::Resource resource);
    static void ClickBuilding(int id);
    /// With the player's new total.
    static void EarnShards(int shards);
    static void UpgradeBuilding(int id, int lvl);
    static void BuildBuilding(int id);
    /// `id` is the catalogue id of the selected item.
    static void ItemOptionShown(int id);
    static void TrainTroop(int id);
    static void QueueTroop(int id);
    static void SelectPlaceTroop();
    static void OutOfTroopsToPlace();
    static void CorrectQuestion();
    static void AdvanceGameClcok();
    static void WindowClose();
    static void CompleteAchievement(int id);
    static void MenuOpened(Common::Menu menu);
    static void TimeAdvanceFinished();
    static void SignInExpired();

    /// Runs the action that the previous call left and keeps `next` in its place. Each achievement card leaves its own
    /// "deselect", so at most one is selected.
    static void ClickSelectAchievement(std::function<void()> next);

    template <auto event, class T, class Callable>
    static ListenerId Listen(T* owner, Callable listener) {
        if (Session* session = Session::Current()) return (session->events.*event).Add(owner, std::move(listener));
        return ListenerId::None;
    }
    template <auto event>
    static void StopListening(ListenerId id) {
        if (Session* session = Session::Current()) (session->events.*event).Remove(id);
    }
    /// For the events that write no log line.
    template <auto event, class... Given>
    static void Raise(Given&&... args) {
        if (Session* session = Session::Current()) (session->events.*event).Raise(std::forward<Given>(args)...);
    }
    template <auto event>
    static void StopListening(const Owner* owner) {
        if (Session* session = Session::Current()) (session->events.*event).Remove(owner);
    }
};
