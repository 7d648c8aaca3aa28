#pragma once

/// The game clock. The economy has no other: buildings, mines, research, training and free attacks move only when a
/// step of whole game minutes is applied here, which is what a correctly answered question earns.
class SceneTimeManager {
public:
    /// The housing space of the troops finished since the last call; none outside the base scene.
    static int TakeWeightIncrease();

    static void AdvanceGameClock(int timePassed);
    static void AdvanceAttacks(int timePassed);
    /// True when anything was under construction.
    static bool AdvanceBuildings(int timePassed);
    static void RemoveBuildings();
    static void AdvanceLabQueue(int timePassed);
    static void AdvanceTroops(int timePassed);
};
