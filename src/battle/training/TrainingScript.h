#pragma once

#include "engine/runtime/Event.h"

#include <string>

/// The training queue, which the game clock works off, and the arrival of each trained unit on the base. Whoever queues
/// a unit has checked the room in the queue and paid for it.
class TrainingScript {
public:
    /// For a window that shows the queue.
    static inline Event<> OnQueueChanged;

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
