#pragma once

#include "engine/json/Fields.h"
#include "engine/runtime/Event.h"
#include "gamedata/Reward.h"
#include "records/ItemData.h"

/// The single-player campaign: one world of levels, each a base to attack after reading its passage. Progress changes
/// here first and is then reported, so the map is right at once.
class World {
public:
    using Done = std::function<void()>;

    struct WorldObject {
        std::string _id;
        int worldId = 0;
        std::string name;
        std::string description;
        /// The prizes for half of the world's badges, and for all of them.
        RewardData halfBadges;
        RewardData allBadges;
        JSON_FIELDS(WorldObject, _id, worldId, name, description, halfBadges, allBadges)
    };

    struct LevelConfig {
        std::string _id;
        /// The level's number, which is also its id.
        int level = 0;
        std::string name;
        /// The loot that the level holds, over all attempts.
        int gold = 0;
        int elixir = 0;
        /// The prize for the first win.
        std::optional<RewardData> rewards;
        int passageId = 0;
        JSON_FIELDS(LevelConfig, _id, level, name, gold, elixir, rewards, passageId)
    };

    struct LevelProgress {
        int levelId = 0;
        bool unlocked = false;
        int passageId = 0;
        int correctInARow = 0;
        int questionsAnswered = 0;
        int questionsCorrect = 0;
        int timesPlayed = 0;
        int timesWon = 0;
        bool won = false;
        int badgesEarned = 0;
        int goldEarned = 0;
        int elixirEarned = 0;
        JSON_FIELDS(LevelProgress, levelId, unlocked, passageId, correctInARow, questionsAnswered, questionsCorrect,
                    timesPlayed, timesWon, won, badgesEarned, goldEarned, elixirEarned)
    };

    struct WorldProgress {
        std::string _id;
        std::string playerId;
        int worldId = 0;
        std::vector<LevelProgress> levelProgress;
        int passageId = 0;

        int GetBadgesEarned() const;
        JSON_FIELDS(WorldProgress, _id, playerId, worldId, levelProgress, passageId)
    };

    struct WorldConfig {
        WorldObject world;
        std::vector<LevelConfig> levels;
        WorldProgress worldProgress;

        /// Both give null for a level that the world does not have.
        const LevelConfig* GetLevelConfig(int levelId) const;
        /// Adds an entry when the level has none yet.
        LevelProgress* GetLevelProgress(int levelId);
        JSON_FIELDS(WorldConfig, world, levels, worldProgress)
    };

    /// Loads the world unless it is here. An answer that holds no world is handed on with status 0.
    static void GetWorld(int worldId, std::function<void(int status, const std::string& text)> callback);
    /// Makes the level's base the enemy. Calls back on success only; a failure takes the player home, with an alert.
    static void StartLevel(int levelId, Done callback);
    /// For the level editor; both call back on success only. The loaded level is the enemy's base, for the editor to
    /// put in place of the own.
    static void LoadLevel(int levelId, Done callback);
    static void SaveLevelBuildings(int levelId, const std::vector<ItemData>& buildings, Done callback);

    static void UpdateLevelProgress(int levelId, int passageId, int correctInARow);
    /// Ends a battle on the current level, and grants the prizes that it has won into the saved base, beside which it
    /// is defined (state/RewardGrants.cpp).
    static void SubmitLevelAttempt(bool win, int badgesEarned, int goldEarned, int elixirEarned);
    static void AddCurrentRewards(const RewardData& rewards);

    /// What the game keeps of the campaign for the signed-in player.
    struct State {
        std::optional<WorldConfig> currentWorld;
        std::optional<LevelConfig> currentLevel;
        /// What the last attempt granted, and the title for its popup; empty when it granted nothing.
        RewardData currentRewards;
        std::string currentRewardTitle;
        /// Set when an attempt grants something. Whoever shows the popup clears it.
        bool showRewards = false;
    };

    /// The signed-in player's, or nothing loaded while nobody is signed in.
    static const State& Read();
    /// The signed-in player's to change; empty while nobody is signed in.
    static State* Edit();
    /// The world that has been loaded for the signed-in player; empty until then.
    static WorldConfig* CurrentWorld();

    /// For the level's button on the map.
    static inline Event<const LevelProgress&> OnLevelProgress;
};
