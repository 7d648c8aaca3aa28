/*
 * Runs one battle from the record's first fields to its result. InitAttack or InitReplay empties
 * the record and makes the battle through StartBattle. Update then steps that battle once a frame,
 * draws it and turns its events into score, sounds and, when the fight is decided, the end.
 * Deployments come in through PlaceTroop and TroopPlaced, and SendIntoBattle pairs the scene's
 * unit with the id that the battle gave it. The two flags attackStarted and attackOver keep the
 * start and the end to one each per record, and the game mode in SceneState tells an attack from a
 * replay.
 */
#include "battle/AttackManager.h"

#include "api/Attack.h"
#include "api/Player.h"
#include "api/Scene.h"
#include "api/World.h"
#include "api/endpoints/HeroAPI.h"
#include "battle/GameSetup.h"
#include "battle/fight/FightView.h"
#include "battle/hud/AttackOverlayWindowScript.h"
#include "battle/intro/BattleIntroWindowScript.h"
#include "battle/matchmaking/MatchmakingState.h"
#include "battle/replay/ReplayOverlayScript.h"
#include "battle/result/ResultWindowScript.h"
#include "core/Session.h"
#include "core/media/SoundManager.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/text/Numbers.h"
#include "hud/overlay/ResourceOverlay.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/camera/CameraManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"
#include "state/heroes/HeroManager.h"
#include "telemetry/AnalyticsController.h"
#include "tutorial/TutorialView.h"

using Common::GameMode;

namespace {

bool InAttack() {
    return Session::Read<SceneState>().gameMode == GameMode::ATTACK;
}

// The overlay may be absent, in which case the text is dropped.
void SetHomeText(const std::string& text) {
    if (AttackOverlayWindowScript::instance) AttackOverlayWindowScript::instance->UpdateHomeText(text);
}

} // namespace

int AttackManager::GetMatchCost() {
    // Indexed by level minus one: level 3 reads the third entry and costs 75. Any level outside 1
    // to 12 costs 1100.
    static constexpr int Costs[] = {10, 50, 75, 110, 170, 250, 380, 580, 750, 900, 1000, 1100};
    const int level = Session::Read<SceneState>().townHallLvl;
    return level >= 1 && level <= int(std::size(Costs)) ? Costs[level - 1] : 1100;
}

int AttackManager::GetSkipCost() {
    return GetMatchCost() * Session::Read<MatchmakingState>().nextMultiplier;
}

void AttackManager::Awake() {
    instance = this;
}

void AttackManager::OnDestroy() {
    OnChallengeStarted.Clear();
    OnChallengeEnded.Clear();
}

// The order matters: the record's loot and seed are settled first, the battle is made from them,
// and the overlay comes last because it shows the record.
void AttackManager::InitAttack(const SceneData& sceneData) {
    attackData = {};
    attackData.attackerUsername = Player::GetUsername();
    attackData.defenderUsername = sceneData.username;
    const Rules& rules = Session::CurrentRules();
    attackData.secondsToAttack = rules.secondsToAttack;
    attackData.buildings = sceneData.buildings;
    attackData.goldAvailable = int(sceneData.resources.gold);
    attackData.elixirAvailable = int(sceneData.resources.elixir);
    // Only a share of the stock can be taken in a match, while a campaign level offers all of it.
    // The cast drops the fraction: with a share of 0.25, 1,003 gold leaves 250 available.
    if (!Session::Read<SceneState>().isSinglePlayer) {
        attackData.goldAvailable = int(rules.percentToLoot * float(attackData.goldAvailable));
        attackData.elixirAvailable = int(rules.percentToLoot * float(attackData.elixirAvailable));
    }
    const auto& stakes = Attack::Read();
    attackData.shardsAvailable = stakes.shardsToEarn;
    attackData.shardsToLose = stakes.shardsToLose;
    attackData.attackerTotalShards = stakes.attackerTotalShards;
    attackData.defenderTotalShards = stakes.defenderTotalShards;
    std::vector<TroopData> army = DataBaseManager::GetTroops();
    // A negative quantity counts as zero, so that it cannot lower the sum.
    for (const TroopData& troop : army) attackData.troopsAvailable += std::max(troop.quantity, 0);
    attackData.backgroundId = sceneData.backgroundId;
    attackData.attackerAvatarData = DataBaseManager::GetAvatarData();
    attackData.defenderAvatarData = sceneData.avatarData;
    attackData.petProgress = SceneState::petProgress();

    attackOver = attackStarted = false;
    troopsExpended = {};
    heroDamages.clear();

    // The record keeps the same seed that the battle is made with, and it is at least 1.
    attackData.seed = Random::Range(1, std::numeric_limits<int>::max());
    // Each hero of the battle slots comes once.
    for (TroopData hero : HeroManager::GetSelectedHeroesTroopData()) {
        hero.quantity = 1;
        army.push_back(std::move(hero));
    }
    auto setup = battle::ForBase(sceneData, std::move(army), std::uint32_t(attackData.seed));
    // The battle gets the loot already reduced above, not the full stock of sceneData.
    setup.goldAvailable = attackData.goldAvailable;
    setup.elixirAvailable = attackData.elixirAvailable;
    setup.tutorial = Player::IsInTutorial();
    // An attack has no fixed last tick. Update reads replayEndTick only in a replay, so -1 is
    // never compared here.
    StartBattle(std::move(setup), -1);
    SetAttackOverlay();
}

void AttackManager::InitReplay(const AttackRecord& recorded, const std::vector<TroopPlacement>& placements) {
    attackData = {};
    attackOver = attackStarted = false;
    troopsExpended = {};
    heroDamages.clear();
    StartBattle(battle::ForRecord(recorded), battle::EndTickOf(recorded));
    // All placements are handed over before the first step, each with the tick it is due at. A
    // live attack instead deploys at the current tick. A time that converts to a negative tick
    // counts as tick 0.
    for (const TroopPlacement& placement : placements)
        fight->Deploy(placement, std::max(0, battle::SecondsToTick(placement.secondsWhenPlaced)));
}

void AttackManager::BeginAttack(const SceneData& enemy) {
    // InitAttack empties the record, so the totals have to be counted after it or they would be
    // lost.
    InitAttack(enemy);
    CountTotals();
}

void AttackManager::BeginReplay(const AttackRecord& recorded) {
    InitReplay(recorded, ReplayOverlayScript::CheckedPlacements(recorded));
    CountTotals();
}

void AttackManager::CountTotals() {
    SetHitPoints(SceneManager::GetTotalHitpoints());
    SetResourceHitPoints(SceneManager::GetResourceHitpoints(Common::Resource::Gold),
                         SceneManager::GetResourceHitpoints(Common::Resource::Elixir));
}

void AttackManager::StartBattle(battle::Setup setup, int endTick) {
    // ClearBattle also resets replayEndTick, so the new end tick may only be set after it. The
    // view is made last because it refers to the battle.
    ClearBattle();
    fight = std::make_unique<battle::Battle>(std::move(setup));
    view = std::make_unique<FightView>(*fight);
    replayEndTick = endTick;
    CountScore();
}

void AttackManager::ClearBattle() {
    // Whatever still flies or falls goes with the battle, so that nothing lands on the next base.
    view.reset();
    fight.reset();
    lastDeployed = -1;
    replayEndTick = -1;
}

// Defined here and not in the header, where FightView is only declared: the unique_ptr needs the
// whole type to destroy it.
AttackManager::AttackManager() = default;

AttackManager::~AttackManager() {
    ClearBattle();
}

void AttackManager::SetAttackOverlay() {
    if (Session::Read<SceneState>().gameMode == GameMode::REPLAY) return SetHomeText("End Replay");
    if (!InAttack()) return;
    // The button's text follows the attack: "End Battle" until the first deployment, "Surrender"
    // once StartAttack has run, and "End Battle" again from the first star, set by ShowScore.
    SetHomeText("End Battle");
    if (AttackOverlayWindowScript::instance)
        AttackOverlayWindowScript::instance->SetEnemyInfo(attackData.defenderUsername, attackData.goldAvailable,
                                                          attackData.elixirAvailable, attackData.shardsAvailable,
                                                          attackData.shardsToLose, attackData.defenderAvatarData);
    if (ResourceOverlay::instance) ResourceOverlay::UpdateAttackInfo();
}

void AttackManager::SetHitPoints(float hitpoints) {
    attackData.totalHitPoints = attackData.currentHitPoints = hitpoints;
    attackData.destroyedHitPoints = 0;
}

void AttackManager::SetResourceHitPoints(float goldHP, float elixirHP) {
    attackData.totalGoldHP = goldHP;
    attackData.totalElixirHP = elixirHP;
    attackData.destroyedGoldHP = attackData.destroyedElixirHP = 0;
}

void AttackManager::SetAvatarData(const AvatarData& defender, const AvatarData& attacker) {
    attackData.defenderAvatarData = defender;
    attackData.attackerAvatarData = attacker;
}

void AttackManager::AddTroopsAvailable(int troopsToAdd) {
    attackData.troopsAvailable += troopsToAdd;
}

bool AttackManager::PlaceTroop(const TroopData& troop, Vector3 position) {
    // The checks go from the cheapest refusal to the one with an effect: the overlay is asked
    // last, because its PlaceTroop takes the unit from the card.
    if (attackOver || !fight || !AttackOverlayWindowScript::instance) return false;
    if (!fight->CanDeployAt(position) && !SceneItems::Live().selectedSpell) return false;
    const std::string key = troop.GetTroopKey(true);
    if (!AttackOverlayWindowScript::instance->PlaceTroop(troop.itemId, troop.spineSkin, position, key)) return false;
    TroopPlaced(key, position, troop.level, troop.isHero(), false);
    return true;
}

void AttackManager::TroopPlaced(const std::string& troopKey, Vector3 position, int lvl, bool isHero, bool isSpell) {
    if (attackOver) return;
    // If the battle refuses the first deployment, the count returns to zero and this runs again
    // for the next. StartAttack then does nothing, as attackStarted is already set.
    if (attackData.troopsPlaced == 0 && !Player::IsInTutorial()) StartAttack();
    const TroopData decoded = TroopData::DecodeTroopKey(troopKey);
    ++attackData.troopsPlaced;
    TroopPlacement placement{.troopId = decoded.itemId,
                             .spineSkin = decoded.spineSkin.empty() ? "default" : decoded.spineSkin,
                             .level = lvl,
                             .posX = position.x,
                             .posZ = position.z,
                             .isSpell = isSpell,
                             .secondsWhenPlaced = GetSecondsSinceStart()};
    // The level passed in holds for heroes only. Everything else takes the level that the scene
    // knows for it, and at least 1.
    if (!isHero) placement.level = std::max(Scene::GetTroopLevel(decoded.itemId), 1);
    if (fight) {
        const int id = fight->Deploy(placement, fight->Tick());
        // The battle has its own say on a card and a place; what it refuses is not recorded.
        if (id < 0) {
            --attackData.troopsPlaced;
            return;
        }
        // Kept until SendIntoBattle brings the scene's unit for it. A spell has no such unit and
        // must not replace an id that still waits.
        if (!isSpell) lastDeployed = id;
    }
    // Reached only by deployments that the battle accepted, or when there is no battle, so the
    // record and the expended counts leave out refused ones.
    attackData.troopPlacements.push_back(std::move(placement));
    if (!isSpell) ++troopsExpended[troopKey];
}

void AttackManager::StartAttack() {
    // A deployment after the countdown has run out would otherwise spend a second challenge.
    if (attackStarted || attackOver) return;
    attackStarted = true;
    if (AttackOverlayWindowScript::instance) AttackOverlayWindowScript::instance->HidePressText();
    // What follows spends one of the player's attacks and belongs to an attack alone. The match-up
    // intro is shown only against another base, outside the tutorial.
    if (InAttack()) {
        if (!Session::Read<SceneState>().isSinglePlayer && !Player::IsInTutorial() && BattleIntroWindowScript::instance)
            BattleIntroWindowScript::instance->ShowPlayerIntro();
        DataBaseManager::UseAttack();
        SetHomeText("Surrender");
        // Update steps the battle from the moment it is made, before any unit is down, so the
        // start has to be noted. A first unit at second 4 and an end at second 64 give 60 seconds
        // attacked. The placements' own times are not shifted by this: they count from the
        // battle's first tick.
        attackData.attackStartSeconds = GetSecondsSinceStart();
    }
    if (!Session::Read<SceneState>().isSinglePlayer && !Player::IsInTutorial() && AttackOverlayWindowScript::instance)
        AttackOverlayWindowScript::instance->StartBattleClock(attackData.secondsToAttack);
    if (Player::IsInTutorial() && AttackOverlayWindowScript::instance)
        AttackOverlayWindowScript::instance->ShowTutorialClock();
    AnalyticsController::ChallengeStarted(attackData, false);
    OnChallengeStarted.Raise();
}

// Time is counted in the battle's ticks and not by the clock, so it stands still while Update does
// not step the battle. Without a battle it is 0.
float AttackManager::GetSecondsSinceStart() const {
    return fight ? battle::TickToSeconds(fight->Tick()) : 0.f;
}

// Returns nothing: it writes both sides' shards into the record. It reads the stars, so the score
// must be counted first.
void AttackManager::GetShards() {
    const auto shards =
        battle::ShardsFor(attackData.numberOfStars, attackData.shardsAvailable, attackData.shardsToLose);
    attackData.attackerShards = shards.attacker;
    attackData.defenderShards = shards.defender;
}

void AttackManager::EndAttack(bool hasSurrender, bool sendAnalytics) {
    if (!InAttack() || attackOver) return;
    CameraManager::DestroyPlaceTaps();
    // Set before the rest, so that anything below that leads back here, or reports a loss or a
    // destroyed building, finds the attack over and changes nothing.
    attackOver = true;
    if (fight) {
        fight->End();
        // A last count takes in what the battle scored up to its end. The shards, the loot, the
        // experience and the sent record below all depend on it.
        CountScore();
        for (const auto& [heroId, damage] : fight->GetScore().heroDamages) heroDamages[heroId] += damage;
    }
    GetShards();
    attackData.secondsAttacked = GetSecondsSinceStart() - attackData.attackStartSeconds;
    // Filled in before SendAttack, which copies the record as it stands at that moment.
    attackData.troopsExpended = Items::TroopDictionaryToList(troopsExpended);
    if (AttackOverlayWindowScript::instance) AttackOverlayWindowScript::instance->Close();

    SceneManager::CollectResource(Common::Resource::Gold, attackData.goldGained);
    SceneManager::CollectResource(Common::Resource::Elixir, attackData.elixirGained);
    SceneManager::DestroyAllTroops();
    const int stars = attackData.numberOfStars;
    const int xp = CalculateXP();
    UpdateUsedPets();
    SendHeroDamages();

    bool won = false;
    if (Session::Read<SceneState>().isSinglePlayer) {
        World::SubmitLevelAttempt(stars > 0, stars, attackData.goldGained, attackData.elixirGained);
        // The win is read back from the level's progress after the attempt is submitted, not taken
        // from the stars. Without a current world, level or progress it stays false.
        auto* world = World::CurrentWorld();
        const auto& level = World::Read().currentLevel;
        const auto* progress = world && level ? world->GetLevelProgress(level->level) : nullptr;
        won = progress && progress->won;
    } else {
        SendAttack();
    }
    ShowResultWindow(stars, attackData.troopsExpended, attackData.goldGained, attackData.elixirGained,
                     attackData.attackerShards, attackData.percentDamage, xp, won);
    if (const auto& level = World::Read().currentLevel; Session::Read<SceneState>().isSinglePlayer && won && level)
        AnalyticsController::SPChapterChallengeComplete(std::to_string(level->level));
    if (sendAnalytics)
        AnalyticsController::ChallengeEnd(stars > 0, attackData, Session::Read<SceneState>().isFriendAttack);
    // By now the record has been sent and the pets updated. UpdateUsedPets reads the same counts.
    DataBaseManager::RemoveTroops(troopsExpended);
    (void)hasSurrender;
    OnChallengeEnded.Raise();
}

void AttackManager::ClickHomeButton() {
    if (TutorialView::Instance) return;
    if (attackStarted && InAttack()) {
        // This way out sends its own report, so EndAttack is told not to send a second one.
        AnalyticsController::ChallengeEnd(false, attackData, Session::Read<SceneState>().isFriendAttack);
        return EndAttack(true, false);
    }
    // Before the start, or outside an attack, nothing has to be scored and the button simply leads
    // home.
    SceneManager::EnterNormalMode();
}

void AttackManager::EndOnQuit() {
    if (attackStarted && Counting()) EndAttack(true, false);
}

void AttackManager::OnTroopKilled(const BaseItemScript& unit) {
    // A replay stops here too, since Counting holds only in an attack. Its fallen units are
    // neither tallied nor given the defeat sound.
    if (!Counting()) return;
    ++attackData.troopsKilled;
    SoundManager::PlaySFX(unit.fullTroopData->troopSounds.Defeated, false, 0.1f,
                          unit.fullTroopData->troopSounds.Defeated);
    if (attackData.troopsKilled == attackData.troopsAvailable) EndAttack(false, true);
}

void AttackManager::OnEnemyItemDestroy(const BaseItemScript&) {
    // Asks the scene whether anything still stands, so the last building to fall ends the attack
    // at once.
    if (InAttack() && !attackOver && SceneManager::IsEverythingDestroyed()) EndAttack(false, true);
}

bool AttackManager::Counting() const {
    return InAttack() && !attackOver;
}

void AttackManager::SendAttack() {
    Player::AdjustShards(attackData.attackerShards);
    // A copy: the outgoing list owns what it sends, and nothing that still happens on the field reaches it.
    DataBaseManager::SendorQueueAttack(AttackData(attackData));
}

void AttackManager::UpdateUsedPets() {
    const bool won = attackData.numberOfStars > 0;
    // One update per troop key, however many units of the pet were deployed: three of the same key
    // still count as one win or one loss.
    for (const auto& [key, count] : troopsExpended) {
        const int itemId = TroopData::DecodeTroopKey(key).itemId;
        if (const auto* troop = Items::GetTroop(itemId); troop && troop->isPet)
            DataBaseManager::UpdatePetProgress(itemId, won, !won);
    }
}

void AttackManager::SendHeroDamages() {
    const bool won = attackData.numberOfStars > 0;
    // Sends one entry per hero. EndAttack has filled the map from the battle's score by then.
    for (const auto& [heroId, damage] : heroDamages) HeroAPI::SendBattleStats(heroId, damage, won, !won);
}

// More than a calculation: it also grants the experience to the heroes, so a second call would
// grant it twice. GetXPCalcPossible only works out a figure and may be called at any time.
int AttackManager::CalculateXP() {
    const int xp = battle::XP(attackData.numberOfStars, attackData.destroyedHitPoints);
    HeroManager::AdjustXP(xp);
    return xp;
}

int AttackManager::GetXPCalcPossible() const {
    // Before the totals are counted the record holds zero, and the scene's own total stands in.
    const float total = attackData.totalHitPoints > 0 ? attackData.totalHitPoints : SceneManager::GetTotalHitpoints();
    return battle::XPPossible(total);
}

void AttackManager::SendIntoBattle(Ref<BaseItemScript> unit) {
    // The id is handed out once and set back to -1, so a further unit without a new deployment is
    // not adopted in its place.
    if (lastDeployed >= 0 && view) view->Adopt(std::move(unit), std::exchange(lastDeployed, -1));
}

void AttackManager::CountScore() {
    if (!fight) return;
    const auto& score = fight->GetScore();
    battle::FillRecord(attackData, score);
    // A replay fills its record with the score but works out no loot to add, since it pays nothing
    // into the player's storage.
    if (!InAttack()) return;
    const int goldRoom = Session::Read<SceneState>().goldStorageCapacity;
    const int elixirRoom = Session::Read<SceneState>().elixirStorageCapacity;
    attackData.goldToAdd =
        battle::LootToAdd(goldRoom, Session::Read<SceneState>().numberOfGoldInStorage, attackData.goldGained);
    attackData.elixirToAdd =
        battle::LootToAdd(elixirRoom, Session::Read<SceneState>().numberOfElixirInStorage, attackData.elixirGained);
}

// Needs a battle, and CountScore before it: the damage comes from the battle, but the stars and
// the loot come from the record.
void AttackManager::ShowScore() {
    const auto& score = fight->GetScore();
    // 450 of 600 hit points destroyed shows as 75. A base without hit points shows 0 and avoids
    // the division.
    const float percent =
        score.totalHitPoints > 0 ? std::clamp(score.destroyedHitPoints / score.totalHitPoints * 100, 0.f, 100.f) : 0.f;
    const auto hud = AttackOverlayWindowScript::instance;
    if (hud) hud->SetOverallDamage(percent, attackData.numberOfStars);
    if (Session::Read<SceneState>().gameMode == GameMode::REPLAY) {
        if (ReplayOverlayScript::instance) ReplayOverlayScript::instance->UpdateResources(percent);
        return;
    }
    // With a star won, leaving is no longer giving up.
    if (attackData.numberOfStars > 0) SetHomeText("End Battle");
    if (hud)
        hud->UpdateResources(attackData.goldAvailable - attackData.goldGained,
                             attackData.elixirAvailable - attackData.elixirGained);
}

void AttackManager::Update() {
    if (!fight || fight->IsOver()) return;
    const bool replay = Session::Read<SceneState>().gameMode == GameMode::REPLAY;
    if (!replay && !InAttack()) return;
    // A replay ends where the attack ended, and then shows its result.
    if (replay && (fight->Tick() >= replayEndTick || fight->ShouldEnd())) {
        fight->End();
        if (ReplayOverlayScript::instance) ReplayOverlayScript::instance->ShowResult();
        return;
    }
    fight->Step();
    view->Draw();
    bool scored = false;
    for (const battle::Event& event : fight->Events()) {
        // Gathered over all events of the step, so the score is counted and drawn once however
        // many hits land in it.
        scored |=
            event.kind == battle::Event::Kind::StructureHit || event.kind == battle::Event::Kind::StructureDestroyed;
        Show(event);
    }
    // A death shown in the loop above may have ended the attack, and EndAttack has then counted
    // the score and closed the overlay.
    if (!Counting() && !replay) return;
    if (scored) {
        CountScore();
        ShowScore();
    }
    // A second pass, because a destroyed building can end the attack. The score is counted and on
    // the HUD by then.
    for (const battle::Event& event : fight->Events())
        if (event.kind == battle::Event::Kind::StructureDestroyed)
            if (const auto item = view->ItemOf(event.structure)) OnEnemyItemDestroy(*item);
    if (!replay && fight->ShouldEnd()) EndAttack(false, true);
}

void AttackManager::Show(const battle::Event& event) {
    using Kind = battle::Event::Kind;
    const bool replay = Session::Read<SceneState>().gameMode == GameMode::REPLAY;
    const auto hud = AttackOverlayWindowScript::instance;
    switch (event.kind) {
    case Kind::Deployed:
        // A replay's units come from the record; its bar shows each card's use as it comes.
        if (replay && hud) {
            // In a live attack PlaceTroop has already taken the card, so taking it here as well
            // would count it twice. The event carries only the unit's id, and its key has to be
            // looked up among the battle's units.
            const auto& units = fight->Units();
            const auto unit = std::ranges::find(units, event.unit, &battle::Unit::id);
            if (unit == units.end()) break;
            const TroopData card = TroopData::DecodeTroopKey(unit->troopKey);
            hud->PlaceTroop(card.itemId, card.spineSkin, {}, std::nullopt);
        }
        break;
    case Kind::SpellDropped:
        if (replay && hud) hud->TakeSpell(event.heroId);
        // Sounds in both modes, unlike the card above, which only a replay has to take here.
        SoundManager::PlaySFX(AudioClipManager::GetSpellAudioClip(event.spell), false, 0.1f);
        break;
    case Kind::UnitDied:
        // The scene may have no unit for this id, and then the death is not passed on.
        if (const auto unit = view->UnitOf(event.unit)) OnTroopKilled(*unit);
        break;
    default: break;
    }
}
