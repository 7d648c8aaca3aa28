/*
 * Fetches opponents, the battle log and replays, and keeps them in the signed-in player's State.
 * Answers arrive later, so each callback asks Edit again for the state and copes with null, since
 * the player may have signed out meanwhile. The three enemy fetches share TakeEnemy, which has
 * ProcessEnemyResult store the scene and the stakes; they differ in what a failure leads to. The
 * log is fetched in steps, with the newest known defence as the starting point.
 */
#include "api/Attack.h"

#include "api/BaseView.h"
#include "api/endpoints/AttackAPI.h"
#include "api/endpoints/SceneAPI.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/json/Records.h"
#include "net/APIUtils.h"

namespace {

constexpr auto TutorialEnemyStep = "2-5";

/// True when the answer has become the enemy.
bool TakeEnemy(bool answered, int status, const std::string& text) {
    if (answered && Attack::ProcessEnemyResult(text)) return true;
    Log::Warning("Error Getting Scene: {}", status);
    // A failed request never reaches ProcessEnemyResult, so the enemy of an earlier fetch has to
    // be dropped here.
    if (auto* kept = Attack::Edit()) kept->enemySceneData = nullptr;
    return false;
}

void GoHome() {
    if (auto* base = BaseView::Current()) base->EnterNormalMode();
}

void MarkSpecific(bool specific) {
    if (auto* kept = Attack::Edit()) kept->specificEnemy = specific;
}

} // namespace

const Attack::State& Attack::Read() {
    return Session::Read<State>();
}

Attack::State* Attack::Edit() {
    return Session::CurrentPart<State>();
}

// `callback` must hold a function: it is called directly, and an empty std::function would throw
// std::bad_function_call.
void Attack::GetEnemyScene(int difficulty, Done callback) {
    // Set before the request goes out, so the flag already fits the enemy being fetched. It is not
    // undone when the fetch fails.
    MarkSpecific(false);
    SceneAPI::GetEnemy(difficulty, [callback](int status, const std::string& text) {
        TakeEnemy(status == 200, status, text) ? callback() : GoHome();
    });
}

void Attack::GetSpecificEnemyScene(const std::string& username, Done callback) {
    MarkSpecific(true);
    SceneAPI::GetSpecificEnemy(username, [callback](int status, const std::string& text) {
        if (TakeEnemy(IsSuccess(status), status, text)) return callback();
        GoHome();
        // The server says why that player cannot be attacked; on the way home, once the windows have been closed.
        UIManager::ShowAlert(APIUtils::ErrorMessage(text, "That player's haven cannot be found."), 4);
    });
}

void Attack::GetEnemyTutorialScene(Done callback) {
    MarkSpecific(false);
    SceneAPI::GetTutorialScene(TutorialEnemyStep, [callback](int status, const std::string& text) {
        if (TakeEnemy(status == 200, status, text)) {
            // Edit cannot be null here, because TakeEnemy is true only when ProcessEnemyResult
            // found a state to write to. The fixed stakes must come after that call, which has
            // just filled the same four fields from the answer.
            auto& kept = *Edit();
            kept.defenderTotalShards = 100;
            kept.attackerTotalShards = 0;
            kept.shardsToEarn = 20;
            kept.shardsToLose = 0;
            callback();
        } else if (auto* base = BaseView::Current()) {
            base->Logout(false, "Error Loading Tutorial Scene 5. Please try again.");
        }
    });
}

bool Attack::ProcessEnemyResult(const std::string& res) {
    auto* kept = Edit();
    if (!kept) return false;
    auto base = ReadTyped<SceneData>(res, true);
    // A reference into the state, so the assignment below replaces the old enemy in either case:
    // with the new scene, or with null when the answer is unreadable or has no buildings.
    auto& enemy = kept->enemySceneData;
    enemy = base && !base->buildings.empty() ? std::make_shared<SceneData>(std::move(*base)) : nullptr;
    if (!enemy) return false;
    kept->avatarData = enemy->avatarData;
    // The text is parsed a second time because the stakes are read by name from the top level of
    // the same answer, not from the SceneData record.
    const auto stakes = ParseObject(res);
    kept->defenderTotalShards = IntField(stakes, "defenderTotalShards");
    kept->attackerTotalShards = IntField(stakes, "attackerTotalShards");
    kept->shardsToEarn = IntField(stakes, "shardsToEarn");
    kept->shardsToLose = IntField(stakes, "shardsToLose");
    return true;
}

// Amounts of 300 and 200 make the resources {300, 300, 200, 200} with the Vevada kept as it was.
// Read is enough for this change, because the shared pointer in the constant state still points to
// a scene that can be modified.
void Attack::UpdateEnemySceneResource(int gold, int elixir) {
    if (const auto& enemy = Read().enemySceneData)
        enemy->resources = {gold, gold, elixir, elixir, enemy->resources.vevada};
}

void Attack::GetAttacks(Done callback) {
    const auto& defenses = Read().logData.defenses;
    // The front is the newest defence. Its id is copied, since the log may change before the
    // answer comes, and the callback compares against it.
    const auto lastDefenseId = defenses.empty() ? "" : defenses.front()._id;
    AttackAPI::GetAttacks(lastDefenseId, [lastDefenseId, callback](int status, const std::string& text) {
        auto log = status == 200 ? ReadFlat<LogData>(text) : std::nullopt;
        auto* kept = Edit();
        if (!kept) return Notify(callback);
        auto& known = kept->logData.defenses;
        if (!log) {
            Log::Info("Error Getting Attack");
        } else if (lastDefenseId.empty()) {
            // Without a known defence the answer is taken as the whole log, attacks included;
            // later answers add defences only.
            kept->logData = std::move(*log);
        } else if (!known.empty() && known.front()._id == lastDefenseId) {
            // Otherwise another refresh, or a reload, has come in between.
            known.insert(known.begin(), log->defenses.begin(), log->defenses.end());
        }
        Notify(callback);
    });
}

void Attack::SeeDefenses(Done callback) {
    // Marked at once, without waiting for the server, so GetUnseenAttackNum gives 0 straight away.
    if (auto* kept = Edit())
        for (auto& defense : kept->logData.defenses) defense.seen = true;
    AttackAPI::SeeDefenses([callback](int status, const std::string&) {
        if (status != 200) Log::Info("Error Seeing Attack");
        Notify(callback);
    });
}

void Attack::GetAttack(const std::string& attackId, std::function<void(bool)> callback) {
    AttackAPI::GetAttack(attackId, [callback](int status, const std::string& text) {
        const auto record = status == 200 ? ReadFlat<AttackRecord>(text) : std::nullopt;
        Log::Info("{} Getting Attack", record ? "Success" : "Error");
        // A failure leaves the record of an earlier fetch in place, so callers have to go by the
        // flag and not by whether a record is there.
        if (auto* kept = Edit(); kept && record) kept->attackToReplay = record;
        callback(record.has_value());
    });
}

int Attack::GetUnseenAttackNum() {
    // Counts the defences whose `seen` is false, by using the member as the projection.
    return static_cast<int>(std::ranges::count(Read().logData.defenses, false, &AttackRecord::seen));
}

void Attack::ClearLogs() {
    // With no defence left, the next GetAttacks takes the complete answer again.
    if (auto* kept = Edit()) kept->logData = {};
}
