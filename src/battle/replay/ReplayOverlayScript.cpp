/*
 * Shows a stored attack as a replay. Start copies the record, fills both players' panels and
 * starts PlaceTroops, which sets the clock going and waits for the first unit. UpdateResources
 * then turns damage into loot on the panels, until ShowResult puts the recorded totals in its
 * place. CheckedPlacements and ClockSeconds bring the record's raw numbers into range before they
 * are used. The battle's own overlay is a separate window that may be absent, so it is looked up
 * and tested at each use.
 */
#include "battle/replay/ReplayOverlayScript.h"

#include "api/Attack.h"
#include "battle/AttackManager.h"
#include "battle/intro/BattleIntroWindowScript.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Time.h"
#include "engine/text/Numbers.h"
#include "records/HeroStats.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/catalogue/Items.h"

namespace {

/// Where a unit may be dropped, as for a tap on the ground.
constexpr float FieldMin = -5;
constexpr float FieldMax = 49;
/// A battle lasts its countdown and its clock; nothing in a record comes later.
constexpr float LongestRecord = 30 + 180;

// std::clamp hands a NaN back unchanged, because both of its comparisons fail, so values pass
// through here first. An infinity becomes 0 too, not the nearer bound.
float Finite(float value) {
    return std::isfinite(value) ? value : 0.f;
}

} // namespace

std::vector<TroopPlacement> ReplayOverlayScript::CheckedPlacements(const AttackRecord& record) {
    std::vector<TroopPlacement> checked;
    float previous = 0;
    // Each placement is taken by value, so the corrections below leave the record itself as it
    // was.
    for (TroopPlacement placement : record.troopPlacements) {
        const auto* troop = Items::GetTroop(placement.troopId);
        if (!troop) {
            Log::Warning("A replay skips a unit that the catalogue lacks: {}", placement.troopId);
            continue;
        }
        const bool hero = troop->IsHero() || troop->isHeroId;
        // The floor of 1 keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow. A troop with no level configs is therefore played at level 1.
        const int top = hero ? HeroStats{}.maxLvl : std::max(int(troop->levelConfigs.size()), 1);
        placement.level = std::clamp(placement.level, 1, top);
        placement.posX = std::clamp(Finite(placement.posX), FieldMin, FieldMax);
        placement.posZ = std::clamp(Finite(placement.posZ), FieldMin, FieldMax);
        // In order, as they were recorded.
        previous = placement.secondsWhenPlaced =
            std::clamp(Finite(placement.secondsWhenPlaced), previous, LongestRecord);
        if (placement.spineSkin.empty()) placement.spineSkin = "default";
        checked.push_back(std::move(placement));
    }
    return checked;
}

int ReplayOverlayScript::ClockSeconds(const AttackRecord& record) {
    const float attacked = std::clamp(Finite(record.secondsAttacked), 0.f, LongestRecord);
    const float start = std::clamp(Finite(record.attackStartSeconds), 0.f, LongestRecord);
    // The attack's time is rounded up and the start to the nearest second: 92.3 and 12.4 give 93 +
    // 12 = 105. Both lie between 0 and 210 by now, so the conversion to int cannot overflow.
    return CeilToInt(attacked) + RoundToInt(start);
}

void ReplayOverlayScript::Awake() {
    instance = this;
    exitButton->OnClick.Add(this, &ReplayOverlayScript::OnClickExit);
    watchAgainButton->OnClick.Add(this, &ReplayOverlayScript::WatchAgain);
}

void ReplayOverlayScript::OnDestroy() {
    if (instance == this) instance = {};
}

void ReplayOverlayScript::Start() {
    const auto& replay = Attack::Read().attackToReplay;
    // With nothing to replay the overlay leaves at once, by the same way as the exit button.
    if (!replay) return OnClickExit();
    record = *replay;
    resultsWindow->SetActive(false);
    if (AttackManager::instance) AttackManager::instance->SetAttackOverlay();
    troopList->RenderTroops(record.troopsExpended, true);
    if (const auto hud = AttackOverlayWindowScript::instance) hud->Cards()->RenderTroops(record.troopsExpended, true);
    SetAttackerInfo();
    SetDefenderInfo();
    StartRoutine(PlaceTroops());
}

void ReplayOverlayScript::SetAttackerInfo() {
    auto& panel = *attackerInfo;
    panel.isReplay = true;
    panel.username = record.attackerUsername;
    // The attacker's loot starts at nothing and grows through UpdateResources. The shards are set
    // now but stay hidden until ShowResult.
    panel.goldCount = panel.elixirCount = 0;
    panel.shardCount = record.attackerShards;
    panel.UpdateText();
    panel.HideShards();
}

void ReplayOverlayScript::SetDefenderInfo() {
    Log::Info("Setting Defender Info");
    const auto hud = AttackOverlayWindowScript::instance;
    if (!hud) return;
    hud->Enemy()->isReplay = true;
    hud->SetEnemyInfo(record.defenderUsername, record.goldAvailable, record.elixirAvailable, record.defenderShards, 0,
                      record.defenderAvatarData);
    hud->Enemy()->HideShards();
}

Routine ReplayOverlayScript::PlaceTroops() {
    // The battle places the recorded units itself, each at the step at which it was placed.
    const auto placements = CheckedPlacements(record);
    if (const auto hud = AttackOverlayWindowScript::instance) {
        hud->Clock()->SetActive(true);
        hud->Clock()->StartBattle(ClockSeconds(record));
    }
    // A record with no playable unit still gets its clock, but no player intro.
    if (placements.empty()) co_return;
    // The front placement is the earliest, because CheckedPlacements never lets a time fall below
    // the one before it.
    co_await WaitSeconds(placements.front().secondsWhenPlaced);
    if (BattleIntroWindowScript::instance) BattleIntroWindowScript::instance->ShowPlayerIntro();
}

void ReplayOverlayScript::UpdateResources(float overallDamage) {
    if (!IsAlive()) return;
    // The share is worked out as the battle's own result works out loot, so the two agree to the unit.
    const int gold = battle::Loot(overallDamage, 100, record.goldAvailable);
    const int elixir = battle::Loot(overallDamage, 100, record.elixirAvailable);
    // What the attacker gains leaves the defender's panel, so the two always add up to what was
    // available: with 1000 gold and 300 looted, the other side shows 700.
    attackerInfo->goldCount = gold;
    attackerInfo->elixirCount = elixir;
    attackerInfo->UpdateText();
    if (const auto hud = AttackOverlayWindowScript::instance)
        hud->UpdateResources(record.goldAvailable - gold, record.elixirAvailable - elixir);
}

void ReplayOverlayScript::ShowResult() {
    // These are the record's own totals, not those of the battle just played, so the final figures
    // match the stored attack even if the last share shown differed.
    attackerInfo->goldCount = record.goldGained;
    attackerInfo->elixirCount = record.elixirGained;
    attackerInfo->UpdateText();
    attackerInfo->ShowShards();
    if (const auto hud = AttackOverlayWindowScript::instance) {
        hud->UpdateResources(record.goldAvailable - record.goldGained, record.elixirAvailable - record.elixirGained);
        hud->SetOverallDamage(float(record.percentDamage), record.numberOfStars);
        hud->Enemy()->ShowShards();
    }
    resultsWindow->SetActive(true);
}

void ReplayOverlayScript::OnClickExit() {
    if (const auto hud = AttackOverlayWindowScript::instance) hud->Close();
    // No member is touched after Close, here or in WatchAgain, so neither depends on this window
    // outliving the call.
    Close();
    SceneManager::EnterNormalMode();
}

void ReplayOverlayScript::WatchAgain() {
    SceneManager::ClearScene();
    if (const auto hud = AttackOverlayWindowScript::instance) hud->Close();
    Close();
    SceneManager::StartReplay();
}
