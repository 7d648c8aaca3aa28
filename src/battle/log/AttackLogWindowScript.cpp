/*
 * Shows past defences and attacks as rows under two tabs, built from the log data held by Attack.
 * Opening the window draws the defences at once from what is held, then asks for the attacks again
 * and redraws whichever tab is showing. MakeRows clears the container and fills what both kinds of
 * row share; the two render methods then add the alert and the revenge rules. Drawing an unseen
 * defence sets sendSeen, and Close reports the defences as seen if it is set. A row keeps its
 * opponent's name and attack id, which its buttons use to enter revenge or replay.
 */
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

void AttackLogItemCtrl::SetUser(const std::string& name) {
    opponent = name;
    username->SetText(name);
}

void AttackLogItemCtrl::SetGoldStolen(int gold) {
    goldStolen->SetText(FormatN0(gold));
}

void AttackLogItemCtrl::SetElixirStolen(int elixir) {
    elixirStolen->SetText(FormatN0(elixir));
}

void AttackLogItemCtrl::SetOpponentShards(int shards) {
    opponentShards->SetText(std::to_string(shards));
}

void AttackLogItemCtrl::SetShardsWon(int shards) {
    // The sign is written for gains too: 12 gives "+12", 0 gives "+0" and -7 gives "-7".
    shardsWon->SetText(fmt::format("{:+}", shards));
}

void AttackLogItemCtrl::SetPercentDamage(int percent) {
    percentDamage->SetText(fmt::format("{}%", percent));
}

void AttackLogItemCtrl::SetOutcome(bool attackerVictory, bool isAttack) {
    outcome->SetText(isAttack ? (attackerVictory ? "YOU WON!" : "YOU LOST!")
                              : (attackerVictory ? "YOUR DEFENSE LOST!" : "YOUR DEFENSE WON!"));
    // The row is won when both flags agree. In a defence that held, isAttack and attackerVictory
    // are both false, so the result is true; in a defence that fell, false and true differ, so it
    // is false.
    Set("won", isAttack == attackerVictory);
}

void AttackLogItemCtrl::SetStars(int count) {
    // With a count of 2, stars 0 and 1 are filled and star 2 is empty. A count above three fills
    // all three, and one of zero or less fills none.
    for (int star = 0; star < int(stars.size()); ++star) stars[star]->SetIcon(count > star ? "star" : "star-empty");
}

void AttackLogItemCtrl::SetSeen(bool seen) {
    alert->SetActive(!seen);
}

void AttackLogItemCtrl::RemoveRevenge() {
    revengeButton->SetActive(false);
}

void AttackLogItemCtrl::DisableRevenge() {
    revengeButton->SetInteractable(false);
}

void AttackLogItemCtrl::DisableReplay() {
    replayButton->SetInteractable(false);
}

void AttackLogItemCtrl::SetAvatar(const AvatarData& avatar) {
    // This only stores the look and redraws nothing, so it has to be called before
    // SetExpendedTroops, which puts it on the avatar cards.
    attackerAvatar = avatar;
}

void AttackLogItemCtrl::SetExpendedTroops(const std::vector<TroopData>& troops) {
    // The cards have to be rendered before the loop below, which goes through them to dress the
    // attacker's avatar.
    troopsExpendedList->RenderTroops(troops, true);
    // The avatar among the units used is the attacker's, who in a defence is another child.
    for (const auto& card : troopsExpendedList->Cards())
        if (card->heroTroopData && HeroManager::isAvatarId(card->heroTroopData->heroId))
            card->TroopThumb->AvatarThumbnail->ShowCompleteAvatar(attackerAvatar, true);
}

void AttackLogItemCtrl::ClickRevenge() {
    Track("ClickBtn:Revenge");
    // The button is switched off before the mode changes, so that a second click does not ask for
    // the same battle again.
    revengeButton->SetInteractable(false);
    AnalyticsController::TakeRevenge();
    // The name given to SetUser picks the opponent. Revenge is offered on defences, where that
    // name is the attacker's.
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
    // Without a scene manager the window stays empty: no tab is drawn and no log is asked for.
    if (!SceneManager::instance) return;
    QueuesController::ShowIntroductionIfFirstTime(ExplainableFeature::AttackLogs, false);
    // Going through the click handler sets the flag, the tabs and the rows together. It also
    // records the defence tab's click event on opening.
    OnClickDefenseButton();
    // The log held may be older than the window: newer defences are shown when they come.
    Attack::GetAttacks(WhileAlive([this] { showingDefenses ? RenderDefenseLogItems() : RenderAttackLogItems(); }));
}

void AttackLogWindowScript::OnClickDefenseButton() {
    Track("ClickBtn:Defense");
    showingDefenses = true;
    defenseButton->SetSelected(true);
    attackButton->SetSelected(false);
    RenderDefenseLogItems();
}

void AttackLogWindowScript::OnClickAttackButton() {
    Track("ClickBtn:Attack");
    // The flag also decides which tab is redrawn when the fetched log arrives, so it has to follow
    // every switch of tab.
    showingDefenses = false;
    defenseButton->SetSelected(false);
    attackButton->SetSelected(true);
    RenderAttackLogItems();
}

void AttackLogWindowScript::DestroyLogItems() {
    logContainer->DestroyChildren();
}

std::vector<Ref<AttackLogItemCtrl>> AttackLogWindowScript::MakeRows(const std::vector<AttackRecord>& records,
                                                                    bool isDefense) {
    // The old rows go first, since switching tabs and the arrival of the fetched log both build
    // the list anew.
    DestroyLogItems();
    message->SetText(!records.empty() ? ""
                     : isDefense      ? "YOU HAVE NO PREVIOUS DEFENSES!"
                                      : "YOU HAVE NO PREVIOUS CHALLENGES!");
    std::vector<Ref<AttackLogItemCtrl>> rows;
    for (const AttackRecord& record : records) {
        const auto row = rows.emplace_back(Templates::Create<AttackLogItemCtrl>("AttackLogItem", logContainer));
        // The row is already in the list when its name is made, so the first is "Log1".
        row->Rename(fmt::format("Log{}", rows.size()));
        row->attackId = record._id;
        row->SetAvatar(record.attackerAvatarData);
        // A defence shows the attacker and what the attacker took; an attack, the defender and what was taken.
        row->SetUser(isDefense ? record.attackerUsername : record.defenderUsername);
        row->SetGoldStolen(record.goldGained);
        row->SetElixirStolen(record.elixirGained);
        row->SetOpponentShards(isDefense ? record.attackerTotalShards : record.defenderTotalShards);
        row->SetShardsWon(isDefense ? record.defenderShards : record.attackerShards);
        row->SetPercentDamage(record.percentDamage);
        row->SetStars(record.numberOfStars);
        // SetOutcome asks whether this was an attack, the opposite of isDefense.
        row->SetOutcome(record.attackerVictory, !isDefense);
        // A record without any troops used has nothing to replay, so its button is greyed out.
        if (record.troopsExpended.empty()) row->DisableReplay();
        row->SetExpendedTroops(record.troopsExpended);
    }
    return rows;
}

void AttackLogWindowScript::RenderDefenseLogItems() {
    const auto& records = Attack::Read().logData.defenses;
    // MakeRows gives one row for each record, in the same order, which lets the loop below pair
    // them by index.
    const auto rows = MakeRows(records, true);
    for (size_t index = 0; index < rows.size(); ++index) {
        const AttackRecord& record = records[index];
        const auto& row = rows[index];
        row->SetSeen(record.seen);
        // The flag is raised here and lowered only in Close. A redraw, or a change to the attack
        // tab, does not lose the fact that an unseen defence was shown.
        if (!record.seen) sendSeen = true;
        // Revenge can be taken once per defence, needs an attack to spend and is closed during the
        // tutorial. The button stays visible but cannot be pressed.
        if (record.revengeTaken || !DataBaseManager::HasAttack() || Player::IsInTutorial()) row->DisableRevenge();
    }
}

void AttackLogWindowScript::RenderAttackLogItems() {
    for (const auto& row : MakeRows(Attack::Read().logData.attacks, false)) {
        // The player's own attacks are no news, so they carry no alert, and there is nothing to
        // avenge.
        row->SetSeen(true);
        row->RemoveRevenge();
    }
}

void AttackLogWindowScript::Close() {
    // The exchange lowers the flag as it reads it, so a second Close sends nothing more. The
    // callback captures nothing of this window, which may be gone when the answer comes; it
    // reaches the overlay and the matchmaking window through their statics.
    if (std::exchange(sendSeen, false)) {
        Attack::SeeDefenses([] {
            GameOverlayWindowScript::ShowDefenseAlerts();
            if (MatchmakingWindowScript::instance) MatchmakingWindowScript::instance->UpdateAttackBadge();
        });
    }
    WindowScript::Close();
}
