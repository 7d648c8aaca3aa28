#pragma once

/// Tracks the player's achievements from the game's events.
// TODO(progression): fetch the progress, track it and pay out.
class AchievementManager {
public:
    static void GetPlayerAchievementProgress() {}
};
