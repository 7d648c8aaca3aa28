#pragma once

#include "engine/runtime/Event.h"

#include <string>

/// The training queue, which the game clock works off, and the arrival of each trained unit on the base. `Train` and
/// `Cancel` are what the player does; the rest keeps the queue and is used by those who have already paid.
class TrainingScript {
public:
    static constexpr auto QueueFullAlert = "You're already training the maximum number of figments!";
    static constexpr auto CannotPayAlert = "You do not have enough resources!";

    /// Pays for one unit at the troop's current level and queues it. The queue takes up to twice the army's room,
    /// whatever the size of the unit that comes last. False, with an alert, when it is full or the price is not there.
    static bool Train(int troopId, const std::string& skin);
    /// Takes a whole entry out of the queue and pays back its units at today's price. Time already spent on it is lost,
    /// and so is what the storages cannot hold.
    static void Cancel(int index);

    /// Only the last entry merges, so the order in which units were queued is kept.
    static void AddToTrainingQueue(int troopId, const std::string& skin);
    static void AddNewTroopToQueue(int troopId, const std::string& skin);
    static void RemoveFromTrainingQueue(int index);
    /// After any change of the queue: recounts it, and has it saved and shown.
    static void QueueChanged();
    static void CountQueuedHousing();
    /// Shows one unit in front of the barracks, at once, and sends it to the nearest camp. The caller adds it to the
    /// saved army.
    static void TrainTroop(int troopId, const std::string& skin);
};
