#include "battle/log/AttackLogWindowScript.h"
#include "engine/text/Numbers.h"

#include "api/Attack.h"
#include "api/Player.h"
#include "battle/matchmaking/MatchmakingWindowScript.h"
#include "engine/runtime/Templates.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "scene/SceneManager.h"
#include "state/DataBaseManager.h"
#include "state/QueuesController.h"
#include "state/heroes/HeroManager.h"
#include "telemetry/AnalyticsDispatcher.h"

namespace {

void Track(const char* key) {
    AnalyticsDispatcher::TrackWindowEvent(AttackLogWindowScript::WindowId, key);
}

} // namespace

void AttackLogItemCtrl::Awake() {
    revengeButton->OnClick.Add(this, &AttackLogItemCtrl::ClickRevenge);
    replayButton->OnClick.Add(this, &AttackLogItemCtrl::ClickReplay);
}

void AttackLogItemCtrl::SetData(const AttackRecord& record, bool isDefense) {
    attackId = record._id;
    opponent = isDefense ? record.attackerUsername : record.defenderUsername;
    // Another player's name, shown as plain text.
    username->SetText(opponent);
    goldStolen->SetText(FormatN0(record.goldGained));
    elixirStolen->SetText(FormatN0(record.elixirGained));
    opponentShards->SetText(std::to_string(isDefense ? record.attackerTotalShards : record.defenderTotalShards));
    const int won = isDefense ? record.defenderShards : record.attackerShards;
    shardsWon->SetText(fmt::format("{:+}", won));
    percentDamage->SetText(fmt::format("{}%", record.percentDamage));
    const bool ours = isDefense != record.attackerVictory;
    outcome->SetText(isDefense ? (record.attackerVictory ? "YOUR DEFENSE LOST!" : "YOUR DEFENSE WON!")
                               : (record.attackerVictory ? "YOU WON!" : "YOU LOST!"));
    Set("won", ours);
    SetStars(record.numberOfStars);
    alert->SetActive(isDefense && !record.seen);
    if (!isDefense) {
        revengeButton->SetActive(false);
    } else if (record.revengeTaken || !DataBaseManager::HasAttack() || Player::IsInTutorial()) {
        revengeButton->SetInteractable(false);
    }
    if (record.troopsExpended.empty()) replayButton->SetInteractable(false);
    troopsExpendedList->RenderTroops(record.troopsExpended, true);
    // The avatar among the units used is the attacker's, who in a defence is another child.
    for (const auto& card : troopsExpendedList->Cards())
        if (card->heroTroopData && HeroManager::isAvatarId(card->heroTroopData->heroId))
            card->TroopThumb->AvatarThumbnail->ShowCompleteAvatar(record.attackerAvatarData, true);
}

void AttackLogItemCtrl::SetStars(int count) {
    for (int star = 0; star < int(stars.size()); ++star) stars[star]->SetIcon(count > star ? "star" : "star-empty");
}

void AttackLogItemCtrl::ClickRevenge() {
    Track("ClickBtn:Revenge");
    revengeButton->SetInteractable(false);
    AnalyticsController::TakeRevenge();
    SceneManager::EnterAttackMode(opponent, false);
}

void AttackLogItemCtrl::ClickReplay() {
    Track("ClickBtn:Replay");
    replayButton->SetInteractable(false);
    SceneManager::EnterReplayMode(attackId);
}

void AttackLogWindowScript::Awake() {
    instance = this;
    defenseButton->OnClick.Add(this, &AttackLogWindowScript::OnClickDefenseButton);
    attackButton->OnClick.Add(this, &AttackLogWindowScript::OnClickAttackButton);
}

void AttackLogWindowScript::OnDestroy() {
    if (instance == this) instance = {};
}

void AttackLogWindowScript::Start() {
    if (!SceneManager::instance) return;
    QueuesController::ShowIntroductionIfFirstTime(ExplainableFeature::AttackLogs, false);
    OnClickDefenseButton();
    // The log held may be older than the window: newer defences are shown when they come.
    Attack::GetAttacks(WhileAlive(
        [this] { showingDefenses ? Render(Attack::logData.defenses, true) : Render(Attack::logData.attacks, false); }));
}

void AttackLogWindowScript::OnClickDefenseButton() {
    Track("ClickBtn:Defense");
    showingDefenses = true;
    defenseButton->SetSelected(true);
    attackButton->SetSelected(false);
    Render(Attack::logData.defenses, true);
}

void AttackLogWindowScript::OnClickAttackButton() {
    Track("ClickBtn:Attack");
    showingDefenses = false;
    defenseButton->SetSelected(false);
    attackButton->SetSelected(true);
    Render(Attack::logData.attacks, false);
}

void AttackLogWindowScript::Render(const std::vector<AttackRecord>& records, bool isDefense) {
    logContainer->DestroyChildren();
    message->SetText("");
    if (records.empty())
        return message->SetText(isDefense ? "YOU HAVE NO PREVIOUS DEFENSES!" : "YOU HAVE NO PREVIOUS CHALLENGES!");
    for (int number = 0; const AttackRecord& record : records) {
        const auto row = Templates::Create<AttackLogItemCtrl>("AttackLogItem", logContainer);
        row->Rename(fmt::format("Log{}", ++number));
        row->SetData(record, isDefense);
        if (isDefense && !record.seen) sendSeen = true;
    }
}

void AttackLogWindowScript::Close() {
    if (std::exchange(sendSeen, false)) {
        Attack::SeeDefenses([] {
            GameOverlayWindowScript::ShowDefenseAlerts();
            if (MatchmakingWindowScript::instance) MatchmakingWindowScript::instance->UpdateAttackBadge();
        });
    }
    WindowScript::Close();
}
