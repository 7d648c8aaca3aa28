/*
 * Runs the overlay of an attack or a replay: it fills the opponent's panel, counts down to the
 * battle, times it, and takes units and spells from the cards. `Start` picks the setup by mode: a
 * multiplayer attack gets a countdown, the tutorial starts the attack at once, and a replay hides
 * what can't be used. The countdown ends by asking `AttackManager` to start the attack, and the
 * battle clock ends by asking it to end the attack. `PlaceTroop` decides whether a tap yields a
 * unit. Both clock routines share `secondsLeft` and `battleStarted`, so only one may run at a
 * time.
 */
#include "battle/hud/AttackOverlayWindowScript.h"
#include "battle/matchmaking/MatchmakingState.h"
#include "core/Session.h"
#include "engine/text/Numbers.h"

#include "api/Player.h"
#include "api/World.h"
#include "battle/AttackManager.h"
#include "battle/intro/BattleIntroWindowScript.h"
#include "core/QHEventManger.h"
#include "core/windows/UIManager.h"
#include "engine/math/Color.h"
#include "engine/ui/Element.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "hud/overlay/ResourceOverlay.h"
#include "scene/SceneManager.h"
#include "scene/camera/CameraManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/heroes/HeroManager.h"
#include "telemetry/AnalyticsDispatcher.h"
#include "tutorial/TutorialView.h"

using Common::GameMode;

namespace {

constexpr int CountdownSeconds = 30;
/// How far a mark of the tutorial's places may move to where placing is allowed and seen.
constexpr int FarthestMarkMove = 8;
constexpr auto TutorialOpponent = "Radivizaz Ozedi";
constexpr auto TutorialTaunt = "They don’t call me Radivizaz Ozedi for nothin’. My haven is dope– and if you think "
                               "you’re gonna beat it, you’re dreaming, kid.";

/// The spot, or the nearest point to it where a figment may land and the child sees it; none within a few cells.
/// `panels` are the pixels that the HUD covers.
std::optional<Vector3> PlaceInSightNear(Vector3 spot, const std::vector<Rect>& panels) {
    // Without a running fight or a camera no point can be judged, so the caller shows no mark.
    const auto* fight = AttackManager::instance ? AttackManager::instance->Fight() : nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!fight || !camera) return std::nullopt;
    // A mark is worth something where a figment may land, and where the child sees it: in the window, clear of the
    // cards and the panels, with its arrow, and with no building drawn over the ring on the ground.
    const Rect window{0, 0, Screen::Size().x, Screen::Size().y};
    const auto seen = [&](Vector2 pixel) {
        return window.Contains(pixel) && !Screen::IsOverUi(pixel) &&
               std::ranges::none_of(panels, [&](const Rect& panel) { return panel.Contains(pixel); });
    };
    // The whole arrow counts, not only its tip: one that stands against a panel reads as a part of it.
    const auto arrowSeen = [&](const Rect& arrow) {
        return arrow.x >= 0 && arrow.y >= 0 && arrow.Right() <= window.Right() && arrow.Top() <= window.Top() &&
               !Screen::IsOverUi({arrow.Center().x, arrow.Top()}) &&
               std::ranges::none_of(panels, [&](const Rect& panel) { return panel.Overlaps(arrow); });
    };
    // A point has to pass on the ground and on the screen: the fight must allow a landing there,
    // and both its pixel and its arrow must be clear.
    const auto usable = [&](Vector3 point) {
        const Vector2 pixel = camera->WorldToScreen(point);
        return fight->CanDeployAt(point) && seen(pixel) && arrowSeen(CameraManager::PlaceTapArrowPixels(point)) &&
               Collider::At(pixel, BaseItemScript::ColliderLayer).empty();
    };
    // Searches outward in square rings, so the spot itself is tried first, then the 8 points
    // around it, then the next 16. At the limit of 8 that makes 17 x 17 = 289 points at most.
    for (int ring = 0; ring <= FarthestMarkMove; ++ring)
        for (int dx = -ring; dx <= ring; ++dx)
            for (int dz = -ring; dz <= ring; ++dz) {
                const Vector3 point = spot + Vector3{float(dx), 0, float(dz)};
                // The larger offset names the ring, so inner points already tried are skipped: in
                // ring 2, (2, -1) is tested and (1, 1) is not. Nearness is therefore counted in
                // rings, not in straight distance.
                if (std::max(std::abs(dx), std::abs(dz)) == ring && usable(point)) return point;
            }
    return std::nullopt;
}

// 125 gives "2M 5s", 60 gives "1M 0s" and 59 gives "59s".
std::string ClockText(int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return minutes > 0 ? fmt::format("{}M {}s", minutes, rest) : fmt::format("{}s", rest);
}

} // namespace

void EnemyInfo::UpdateText() {
    // A caller may still hold the panel after its window is gone, and the labels can't be written
    // then.
    if (!IsAlive()) return;
    const auto& level = World::Read().currentLevel;
    // A single-player level shows its own name in place of a username.
    usernameText->SetText(Session::Read<SceneState>().isSinglePlayer && level ? level->name : username);
    goldText->SetText(FormatN0(goldCount));
    elixirText->SetText(FormatN0(elixirCount));
    shardText->SetText(std::to_string(shardCount));
    // An attack shows what can be won and lost, then returns, because the rest rearranges the
    // panel for a replay. Those rows are never switched back on here.
    if (!isReplay) {
        if (AttackManager::instance) totalPossibleXP->SetText(FormatN0(AttackManager::instance->GetXPCalcPossible()));
        defeatShardText->SetText(std::to_string(defeatShardCount));
        return;
    }
    defeatShardRow->SetActive(false);
    xpRow->SetActive(false);
    // In a replay the shards are a result, not a stake. A loss such as -5 already carries its sign
    // from the text set above, while 12 becomes "+12" and 0 becomes "+0".
    if (shardCount < 0) {
        shardText->SetColor(Color::Rgb(0xe43e80));
    } else {
        shardText->SetColor(Color::Rgb(0x49c67e));
        shardText->SetText("+" + std::to_string(shardCount));
    }
    shardText->SetFontSize(22);
}

void BattleClock::UpdateText() {
    SetActive(true);
    timeText->SetText(ClockText(std::max(secondsLeft, 0)));
}

void BattleClock::ShowTutorialText() {
    // The HUD hides the clock as it starts; in the tutorial it says what to do instead of counting.
    SetActive(true);
    clockLabel->SetText("Destroy all Buildings to Win!");
    timeText->SetText("Place Figments!");
}

void BattleClock::StartCountDown() {
    clockLabel->SetText("Battle Begins in:");
    running = StartRoutine(CountDown());
}

Routine BattleClock::CountDown() {
    secondsLeft = CountdownSeconds;
    // The number drops before it is drawn, so 30 first shows as "29s". The loop makes 29 passes
    // and leaves with 1 on the clock.
    while (secondsLeft >= 2 && !battleStarted) {
        --secondsLeft;
        UpdateText();
        co_await WaitSeconds(1);
        // Tested after the wait, so "1s" stays up for its full second. `battleStarted` is read
        // again because the battle may have begun during that wait, and the attack must not be
        // started twice.
        if (secondsLeft == 1 && !battleStarted && AttackOverlayWindowScript::instance)
            AttackOverlayWindowScript::instance->OnStartAttackButton();
    }
}

void BattleClock::StartBattle(int seconds) {
    // A running battle keeps its time: a second call neither resets nor extends it.
    if (battleStarted) return;
    // The countdown has to stop before `secondsLeft` is given the battle's time, as both routines
    // count down that same field.
    running.Stop();
    secondsLeft = seconds;
    battleStarted = true;
    running = StartRoutine(Battle());
}

Routine BattleClock::Battle() {
    clockLabel->SetText(Session::Read<SceneState>().gameMode == GameMode::REPLAY ? "Replay Ends in:"
                                                                                 : "Battle Ends in:");
    // With 180 seconds the first text is "2M 59s". Clearing `battleStarted` ends the loop at its
    // next check.
    while (secondsLeft > 0 && battleStarted) {
        --secondsLeft;
        UpdateText();
        // The attack is ended as soon as zero is drawn, before the last wait. The loop then finds
        // no seconds left, so this happens once per battle.
        if (secondsLeft == 0 && AttackManager::instance) AttackManager::instance->EndAttack(false, true);
        co_await WaitSeconds(1);
    }
}

void AttackOverlayWindowScript::Awake() {
    instance = this;
    armyButtonList->deploys = true;
    nextButton->OnClick.Add(this, &AttackOverlayWindowScript::OnClickNextButton);
    homeButton->OnClick.Add(this, &AttackOverlayWindowScript::OnClickHomeGoButton);
}

void AttackOverlayWindowScript::OnDestroy() {
    // Cleared only if it still points here, so that a newer overlay keeps its place.
    if (instance == this) instance = {};
    // The marks on the ground are made through `CameraManager`, not as children of this window, so
    // they are removed explicitly.
    CameraManager::DestroyPlaceTaps();
}

void AttackOverlayWindowScript::Close() {
    // Stops the battle routine from counting on to zero and ending the attack after the player has
    // closed the window.
    battleClock->battleStarted = false;
    WindowScript::Close();
}

void AttackOverlayWindowScript::Start() {
    SetOverallDamage(0, 0);
    SetSkipCost();
    battleClock->SetActive(false);
    const bool attack = Session::Read<SceneState>().gameMode == GameMode::ATTACK;
    // Heroes are added before the army in each kind of attack; the branches below add the army
    // cards.
    if (attack) AddSelectedHeroCards();
    // A single-player attack has no countdown and no skipping, so the damage panel is shown from
    // the start.
    if (attack && Session::Read<SceneState>().isSinglePlayer) {
        removeInSinglePlayer->SetActive(false);
        UIManager::ShowResourceOverlay(false);
        nextButton->SetActive(false);
        damagePanel->SetActive(true);
        AddArmyCards();
    }
    // Comes before the overlay is handed to `AttackManager`, so the opponent's panel already knows
    // that it shows a replay.
    if (Session::Read<SceneState>().gameMode == GameMode::REPLAY) SetupReplayMode();
    if (AttackManager::instance) AttackManager::instance->SetAttackOverlay();
    if (attack && !TutorialView::Instance && !Session::Read<SceneState>().isSinglePlayer) {
        AddArmyCards();
        StartCountDown();
    }
    // The tutorial leaves no way out through the skip or home button, and the attack begins
    // without a countdown.
    if (attack && Player::IsInTutorial()) {
        AddArmyCards();
        nextButton->SetActive(false);
        homeButton->SetActive(false);
        damagePanel->SetActive(true);
        if (AttackManager::instance) AttackManager::instance->StartAttack();
        ShowTutorialHelpersForPlacement();
    }
    GetObject().SetAsLastSibling();
}

void AttackOverlayWindowScript::SetupReplayMode() {
    damagePanel->SetActive(true);
    nextButton->SetActive(false);
    pressText->SetActive(false);
    UIManager::ShowResourceOverlay(false);
    defenderLabel->SetActive(true);
    // Must be set before the panel's `UpdateText` runs, since that is where the replay layout is
    // chosen.
    enemyInfo->isReplay = true;
}

void AttackOverlayWindowScript::StartCountDown() {
    damagePanel->SetActive(false);
    // The opponent of a revenge or a friend's attack was chosen on purpose, so there is no
    // skipping to another.
    nextButton->SetActive(!Session::Read<SceneState>().revengeInProgress &&
                          !Session::Read<SceneState>().isFriendAttack);
    battleClock->StartCountDown();
}

void AttackOverlayWindowScript::StartBattleClock(int seconds) {
    damagePanel->SetActive(true);
    nextButton->SetActive(false);
    // The panels change for every caller, but the clock runs only in a multiplayer attack.
    // Single-player levels get no time limit from here, and a replay's clock isn't started here
    // either.
    if (!Session::Read<SceneState>().isSinglePlayer && Session::Read<SceneState>().gameMode == GameMode::ATTACK)
        battleClock->StartBattle(seconds);
}

void AttackOverlayWindowScript::SetEnemyInfo(const std::string& username, int gold, int elixir, int shards,
                                             int shardsToLose, const AvatarData& avatarData) {
    Log::Info("Username: {}", username);
    auto& panel = *enemyInfo;
    panel.username = username;
    panel.avatarData = avatarData;
    // The tutorial replaces the defender's name and avatar but keeps the loot and shards passed
    // in. `AttackManager` gets the same name, so that both agree.
    if (Player::IsInTutorial()) {
        panel.username = TutorialOpponent;
        if (AttackManager::instance) AttackManager::instance->SetDefenderUsername(TutorialOpponent);
        panel.avatarData.head = "head 28";
        panel.avatarData.body = "body 28";
        panel.avatarData.dance = "dance 2";
        panel.avatarData.message = TutorialTaunt;
    }
    panel.goldCount = gold;
    panel.elixirCount = elixir;
    panel.shardCount = shards;
    panel.defeatShardCount = shardsToLose;
    panel.UpdateText();
    // The intro is given this panel, so it opens only after the fields are filled. Single-player
    // levels have none.
    if (Session::Read<SceneState>().isSinglePlayer) return;
    UIManager::ShowBattleIntroWindow();
    if (BattleIntroWindowScript::instance) BattleIntroWindowScript::instance->ShowEnemyIntro(enemyInfo);
}

void AttackOverlayWindowScript::SetOverallDamage(float overallDamage, int starCount) {
    if (!IsAlive()) return;
    // Stars fill from the left: with a count of 2, indexes 0 and 1 are full and index 2 is empty.
    for (int star = 0; star < int(stars.size()); ++star) stars[star]->SetIcon(starCount > star ? "star" : "star-empty");
    // The fraction is cut off, not rounded, so 99.9 reads "99%" and "100%" appears only at full
    // damage.
    overallPercentage->SetText(fmt::format("{}%", int(overallDamage)));
}

void AttackOverlayWindowScript::UpdateResources(int goldLeft, int elixirLeft) {
    if (!IsAlive()) return;
    // Only the loot changes here; the redraw repeats the name and shards from the fields that
    // `SetEnemyInfo` stored.
    enemyInfo->goldCount = goldLeft;
    enemyInfo->elixirCount = elixirLeft;
    enemyInfo->UpdateText();
}

int AttackOverlayWindowScript::GetSkipCost() const {
    return AttackManager::GetSkipCost();
}

void AttackOverlayWindowScript::SetSkipCost() {
    nextCost->SetText(FormatN0(GetSkipCost()));
}

void AttackOverlayWindowScript::OnClickNextButton() {
    AnalyticsDispatcher::TrackWindowEvent(WindowId, "ClickBtn:Next");
    // The payment comes first: if it is refused, the multiplier and the current opponent stay as
    // they are.
    if (!SceneManager::ConsumeResource(Common::Resource::Gold, GetSkipCost(),
                                       AnalyticsController::ResourceSourceTypes::Battle,
                                       AnalyticsController::ResourceItemID::Attack))
        return UIManager::ShowAlert("You don't have enough Zodev!", 2);
    // Doubles with each paid skip, so 1 becomes 2, then 4, then 8. It is raised before the next
    // attack is entered.
    if (MatchmakingState* match = Session::CurrentPart<MatchmakingState>()) match->nextMultiplier *= 2;
    AnalyticsController::NextAttackScene();
    SceneManager::EnterAttackMode({}, false);
}

void AttackOverlayWindowScript::OnStartAttackButton() {
    if (AttackManager::instance) AttackManager::instance->StartAttack();
}

void AttackOverlayWindowScript::OnClickHomeGoButton() {
    AnalyticsDispatcher::TrackWindowEvent(WindowId, "ClickBtn:Home");
    if (AttackManager::instance) AttackManager::instance->ClickHomeButton();
}

void AttackOverlayWindowScript::AddArmyCards() {
    armyButtonList->RenderTroops(DataBaseManager::GetTroops(), false);
}

void AttackOverlayWindowScript::AddSelectedHeroCards() {
    Log::Info("Adding Heroes");
    const auto heroes = HeroManager::GetSelectedHeroesTroopData();
    // The heroes are added to the attack's count of available troops; `AddArmyCards` makes no such
    // call.
    if (AttackManager::instance) AttackManager::instance->AddTroopsAvailable(int(heroes.size()));
    armyButtonList->RenderTroops(heroes, false);
}

bool AttackOverlayWindowScript::PlaceTroop(int troopId, const std::string& spineSkin, Vector3 position,
                                           const std::optional<std::string>& troopKey) {
    const auto& cards = armyButtonList->CardDict();
    // Cards are looked up by troop and skin together, so the same troop in another skin has a card
    // of its own.
    const auto found = cards.find(TroopData::GetTroopKey(troopId, spineSkin, -1));
    // A unit without a card on the bar is refused: nothing comes of it.
    if (found == cards.end() || !found->second) {
        Log::Warning("No card for the troop {} {}", troopId, spineSkin);
        return false;
    }
    TroopTemplateScript& card = *found->second;
    // Units go before spells. A hero card with 1 unit and 2 spells returns true on the first call,
    // casts on the next two, and after that only redraws; all but the first return false.
    if (card.quantity > 0) {
        --card.quantity;
        card.UpdateButton();
        // The emptied card can't be used any more, so the tutorial points to another one.
        if (Player::IsInTutorial() && card.quantity <= 0) HighlightPlaceableCard();
        return true;
    }
    // Without a key no spell is spent here; a replay takes it through `TakeSpell` instead.
    if (card.spellQuant > 0 && troopKey && AttackManager::instance) {
        --card.spellQuant;
        // The hero's own id names the spell, at the hero's level in the army.
        const int heroLevel = card.heroTroopData ? card.heroTroopData->level : 1;
        AttackManager::instance->TroopPlaced(*troopKey, position, heroLevel, true, true);
    }
    card.UpdateButton();
    return false;
}

void AttackOverlayWindowScript::ShowTutorialHelpersForPlacement() {
    armyButtonList->HighlightTroopById(1);
    QHEventManger::Listen<&GameEvents::OnSelectPlaceTroop>(this, [this] {
        // The listener can outlast the tutorial, and later choices of a card must not bring the
        // marks back.
        if (!Player::IsInTutorial()) return;
        // Once for each choice of a card.
        CameraManager::DestroyPlaceTaps();
        // Measured anew at each choice, because panels are shown and hidden as the battle goes on.
        const std::vector<Rect> panels = PanelsInPixels();
        // Each of the three spots is searched separately, and one with no usable point nearby
        // simply gets no mark.
        for (const Vector3 spot : {Vector3{18.5f, 0, 17.5f}, Vector3{14.7f, 0, 25.1f}, Vector3{26.5f, 0, 23}})
            if (const auto place = PlaceInSightNear(spot, panels)) CameraManager::ShowPlaceTapAnim(*place);
    });
    QHEventManger::Listen<&GameEvents::OnOutOfTroopsToPlace>(this, &AttackOverlayWindowScript::HighlightPlaceableCard);
}

std::vector<Rect> AttackOverlayWindowScript::PanelsInPixels() const {
    std::vector<Rect> panels;
    const float scale = Screen::CanvasScale();
    for (const char* name : {"BattleClock", "EnemyInfo", "DamagePanel", "ArmyButtonList"}) {
        const Ref<Object> panel = GetObject().Find(name);
        // A hidden panel covers nothing, so it must not rule out any ground.
        if (!panel || !panel->IsActiveInHierarchy()) continue;
        // The rectangle is in canvas units while the marks are tested in pixels. At a scale of 2,
        // a panel at (10, 20) sized 100 x 50 becomes (20, 40) sized 200 x 100.
        const Rect area = panel->GetOrAdd<Element>()->CanvasRect();
        panels.push_back({area.x * scale, area.y * scale, area.width * scale, area.height * scale});
    }
    return panels;
}

void AttackOverlayWindowScript::HighlightPlaceableCard() {
    armyButtonList->HighlightPlacableTroop();
    // The old marks belonged to the card chosen before; new ones appear once another card is
    // picked.
    CameraManager::DestroyPlaceTaps();
}

void AttackOverlayWindowScript::TakeSpell(int heroId) {
    for (const auto& card : armyButtonList->Cards()) {
        // Skips ordinary troops, other heroes and cards with no spells left, so the count never
        // falls below zero.
        if (!card->heroTroopData || card->heroTroopData->heroId != heroId || card->spellQuant <= 0) continue;
        --card->spellQuant;
        // Returns after the first match, so one cast takes one spell even if several cards fit.
        return card->UpdateButton();
    }
}
