#include "api/Attack.h"

#include "api/endpoints/AttackAPI.h"
#include "api/endpoints/SceneAPI.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/json/Records.h"
#include "net/APIUtils.h"
#include "state/BaseView.h"
#include "state/SceneState.h"

namespace {

constexpr auto TutorialEnemyStep = "2-5";

/// True when the answer has become the enemy.
bool TakeEnemy(bool answered, int status, const std::string& text) {
    if (answered && Attack::ProcessEnemyResult(text)) return true;
    Log::Warning("Error Getting Scene: {}", status);
    Attack::enemySceneData = nullptr;
    return false;
}

void GoHome() {
    if (BaseView::instance) BaseView::instance->EnterNormalMode();
}

} // namespace

void Attack::GetEnemyScene(Done callback) {
    specificEnemy = false;
    SceneAPI::GetEnemy(Session::Read<SceneState>().matchmakingDiff, [callback](int status, const std::string& text) {
        TakeEnemy(status == 200, status, text) ? callback() : GoHome();
    });
}

void Attack::GetSpecificEnemyScene(const std::string& username, Done callback) {
    specificEnemy = true;
    SceneAPI::GetSpecificEnemy(username, [callback](int status, const std::string& text) {
        if (TakeEnemy(IsSuccess(status), status, text)) return callback();
        GoHome();
        // The server says why that player cannot be attacked; on the way home, once the windows have been closed.
        UIManager::ShowAlert(APIUtils::ErrorMessage(text, "That player's haven cannot be found."), 4);
    });
}

void Attack::GetEnemyTutorialScene(Done callback) {
    specificEnemy = false;
    SceneAPI::GetTutorialScene(TutorialEnemyStep, [callback](int status, const std::string& text) {
        if (TakeEnemy(status == 200, status, text)) {
            defenderTotalShards = 100;
            attackerTotalShards = 0;
            shardsToEarn = 20;
            shardsToLose = 0;
            callback();
        } else if (BaseView::instance) {
            BaseView::instance->Logout(false, "Error Loading Tutorial Scene 5. Please try again.");
        }
    });
}

bool Attack::ProcessEnemyResult(const std::string& res) {
    auto base = ReadTyped<SceneData>(res, true);
    enemySceneData = base && !base->buildings.empty() ? std::make_shared<SceneData>(std::move(*base)) : nullptr;
    if (!enemySceneData) return false;
    avatarData = enemySceneData->avatarData;
    const auto stakes = ParseObject(res);
    defenderTotalShards = IntField(stakes, "defenderTotalShards");
    attackerTotalShards = IntField(stakes, "attackerTotalShards");
    shardsToEarn = IntField(stakes, "shardsToEarn");
    shardsToLose = IntField(stakes, "shardsToLose");
    return true;
}

void Attack::UpdateEnemySceneResource(int gold, int elixir) {
    if (enemySceneData) enemySceneData->resources = {gold, gold, elixir, elixir, enemySceneData->resources.vevada};
}

void Attack::GetAttacks(Done callback) {
    const auto lastDefenseId = logData.defenses.empty() ? "" : logData.defenses.front()._id;
    AttackAPI::GetAttacks(lastDefenseId, [lastDefenseId, callback](int status, const std::string& text) {
        auto log = status == 200 ? ReadFlat<LogData>(text) : std::nullopt;
        auto& known = logData.defenses;
        if (!log) {
            Log::Info("Error Getting Attack");
        } else if (lastDefenseId.empty()) {
            logData = std::move(*log);
        } else if (!known.empty() && known.front()._id == lastDefenseId) {
            // Otherwise another refresh, or a reload, has come in between.
            known.insert(known.begin(), log->defenses.begin(), log->defenses.end());
        }
        Notify(callback);
    });
}

void Attack::SeeDefenses(Done callback) {
    for (auto& defense : logData.defenses) defense.seen = true;
    AttackAPI::SeeDefenses([callback](int status, const std::string&) {
        if (status != 200) Log::Info("Error Seeing Attack");
        Notify(callback);
    });
}

void Attack::GetAttack(const std::string& attackId, std::function<void(bool)> callback) {
    AttackAPI::GetAttack(attackId, [callback](int status, const std::string& text) {
        const auto record = status == 200 ? ReadFlat<AttackRecord>(text) : std::nullopt;
        Log::Info("{} Getting Attack", record ? "Success" : "Error");
        if (record) attackToReplay = record;
        callback(record.has_value());
    });
}

int Attack::GetUnseenAttackNum() {
    return static_cast<int>(std::ranges::count(logData.defenses, false, &AttackRecord::seen));
}

void Attack::ClearLogs() {
    logData = {};
}
