#pragma once

#include "engine/json/Json.h"
#include "engine/runtime/Event.h"
#include "state/saving/SaveKey.h"

#include <deque>
#include <map>

struct SceneData;

/// One player's base, and all that the server has yet to hear of it. It carries that player's token, so it can finish
/// its work after they have logged out, and nothing of theirs can be sent in another's name.
///
/// Changes are numbered, and an answer cleans a key only when its save carried that key's latest change. Saves go one
/// at a time, so an older one cannot overtake a newer; so do attack records.
class BaseSaver : public std::enable_shared_from_this<BaseSaver> {
public:
    using Done = std::function<void(bool saved)>;

    /// The record that the server has just sent. Nothing counts as changed any more.
    void Reset(std::shared_ptr<SceneData> loaded);
    const std::shared_ptr<SceneData>& Record() const { return record; }

    void Mark(SaveKey key) { dirty[key] = ++changeCount; }
    bool IsDirty(SaveKey key) const { return dirty.contains(key); }
    bool HasUnsavedChanges() const { return !dirty.empty(); }
    std::uint64_t ChangeCount() const { return changeCount; }
    /// Nothing is left to send, and nothing is on its way.
    bool IsSettled() const { return dirty.empty() && attacks.empty() && !saving; }

    /// Sends what has changed; when a save is on its way, straight after its answer. `allowUnsafe` holds for later
    /// saves too, until one of them has succeeded.
    void Save(Done done = {}, bool allowUnsafe = false);

    void QueueAttack(Json attack) { attacks.push_back(std::move(attack)); }
    /// Posts the oldest record, unless it is on its way.
    void SendAttack();

    /// Sends all there is. `held` is kept until the last answer has come.
    void Flush(std::shared_ptr<const void> held = {});

    std::string token;
    /// The player whose base it is, who may have signed out by the time it is closed.
    std::string playerId;

    Event<> OnSending;
    /// So many saves in a row have failed that the player should know.
    Event<> OnOffline;
    /// The Vizidu Vuzi was missing from the buildings to be saved. All changes have been given up.
    Event<> OnCorrupt;

private:
    void SendWaiting();
    void CountOutcome(bool saved);
    void FinishAttack(int status);

    std::shared_ptr<SceneData> record;
    /// The number of each dirty key's latest change.
    std::map<SaveKey, std::uint64_t> dirty;
    std::uint64_t changeCount = 0;
    /// The number of the change that needs `allowUnsafe`, while that is not saved.
    std::optional<std::uint64_t> unsafeChange;
    bool saving = false;
    /// Those who have asked for a save that has not been sent yet.
    std::vector<Done> waiting;
    int updateTries = 0;

    std::deque<Json> attacks;
    bool sendingAttack = false;
    /// Set while a flush sends one attack after another: what it holds.
    std::optional<std::shared_ptr<const void>> attackFlush;
};
