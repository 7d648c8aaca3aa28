#pragma once

#include "engine/json/Fields.h"
#include "gamedata/SceneData.h"
#include "records/AttackRecord.h"

/// What the server holds about battles: the enemy chosen for the next one with the shards at stake, the log of attacks
/// and defences, and the one record that is loaded for a replay.
class Attack {
public:
    using Done = std::function<void()>;

    struct LogData {
        std::vector<AttackRecord> attacks;
        /// The newest first.
        std::vector<AttackRecord> defenses;
        JSON_FIELDS(LogData, attacks, defenses)
    };

    /// These two call back on success only; a failure takes the player home. The first looks for an opponent of about
    /// the difficulty that matchmaking has set.
    static void GetEnemyScene(int difficulty, Done callback);
    static void GetSpecificEnemyScene(const std::string& username, Done callback);
    /// Calls back on success only; a failure logs the player out.
    static void GetEnemyTutorialScene(Done callback);
    /// Takes an answer as the enemy. False, and no enemy, when it holds no base.
    static bool ProcessEnemyResult(const std::string& res);
    static void UpdateEnemySceneResource(int gold, int elixir);

    /// These two always call back.
    static void GetAttacks(Done callback = {});
    static void SeeDefenses(Done callback = {});
    static void GetAttack(const std::string& attackId, std::function<void(bool success)> callback);
    static int GetUnseenAttackNum();
    static void ClearLogs();

    /// What the game keeps of battles for the signed-in player.
    struct State {
        /// Null after a failed fetch.
        std::shared_ptr<SceneData> enemySceneData;
        AvatarData avatarData;
        /// The enemy was asked for by name.
        bool specificEnemy = false;
        int defenderTotalShards = 0;
        int attackerTotalShards = 0;
        int shardsToEarn = 0;
        int shardsToLose = 0;
        LogData logData;
        std::optional<AttackRecord> attackToReplay;
    };

    /// The signed-in player's, or no enemy and no log while nobody is signed in.
    static const State& Read();
    /// The signed-in player's to change; empty while nobody is signed in.
    static State* Edit();
};
