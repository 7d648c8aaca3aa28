#pragma once

#include "battle/cards/TroopList.h"
#include "core/windows/WindowScript.h"
#include "records/AvatarData.h"

#include <array>

/// The panel of the battle's opponent: in an attack the defender, with the loot left and the shards at stake; in a
/// replay also the attacker, on the replay's own overlay.
class EnemyInfo : public Element {
public:
    std::string username;
    int goldCount = 0;
    int elixirCount = 0;
    int shardCount = 0;
    int defeatShardCount = 0;
    bool isReplay = false;
    AvatarData avatarData;

    void UpdateText();
    void ShowShards() { shardRow->SetActive(true); }
    void HideShards() { shardRow->SetActive(false); }

private:
    Child<Label> usernameText{this, "Username"};
    Child<Label> goldText{this, "Gold"};
    Child<Label> elixirText{this, "Elixir"};
    Child<Label> shardText{this, "Shards"};
    Child<Object> shardRow{this, "ShardRow"};
    Child<Label> defeatShardText{this, "DefeatShards"};
    Child<Object> defeatShardRow{this, "DefeatShardRow"};
    Child<Label> totalPossibleXP{this, "PossibleXP"};
    Child<Object> xpRow{this, "XPRow"};
};

/// The countdown before the battle and the battle's own clock, which tick once a second of game time.
class BattleClock : public Element {
public:
    int secondsLeft = 0;
    bool battleStarted = false;

    void StartCountDown();
    void StartBattle(int seconds);
    void UpdateText();
    void ShowTutorialText();

private:
    Routine CountDown();
    Routine Battle();

    Child<Label> clockLabel{this, "ClockLabel"};
    Child<Label> timeText{this, "TimeText"};
    RoutineHandle running;
};

/// The window over the enemy base during an attack and a replay: the deploy bar, the damage and its stars, the
/// opponent, the skip and home buttons and the two clocks. A tap on the ground deploys only what a card here gives.
class AttackOverlayWindowScript : public WindowScript {
public:
    static inline Ref<AttackOverlayWindowScript> instance;
    static constexpr auto WindowId = "AttackWindow";

    /// Takes one unit from the card, or casts a hero's spell. True when a unit is to be spawned.
    /// A replay passes no key: it only takes the unit from the card.
    bool PlaceTroop(int troopId, const std::string& spineSkin, Vector3 position,
                    const std::optional<std::string>& troopKey);
    /// A replay's hero has cast a spell.
    void TakeSpell(int heroId);
    void SetEnemyInfo(const std::string& username, int gold, int elixir, int shards, int shardsToLose,
                      const AvatarData& avatarData);
    void SetOverallDamage(float overallDamage, int stars);
    void UpdateResources(int goldLeft, int elixirLeft);
    void UpdateHomeText(const std::string& text) { homeButton->SetText(text); }
    void StartBattleClock(int seconds);
    void ShowTutorialClock() { battleClock->ShowTutorialText(); }
    void HidePressText() { pressText->SetActive(false); }
    int GetSkipCost() const;
    void SetSkipCost();
    void AddSelectedHeroCards();
    void StartCountDown();
    void SetupReplayMode();
    void OnClickNextButton();
    void OnStartAttackButton();
    void OnClickHomeGoButton();
    void AddArmyCards();
    Ref<EnemyInfo> Enemy() const { return enemyInfo; }
    Ref<TroopList> Cards() const { return armyButtonList; }
    Ref<BattleClock> Clock() const { return battleClock; }
    void Close() override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ShowTutorialHelpersForPlacement();
    void HighlightPlaceableCard();
    /// Where the clock, the enemy's panel, the damage and the cards stand, in pixels from the lower left.
    std::vector<Rect> PanelsInPixels() const;

    Child<TroopList> armyButtonList{this, "ArmyButtonList"};
    Child<Button> nextButton{this, "NextButton"};
    Child<Label> nextCost{this, "NextCost"};
    Child<Object> damagePanel{this, "DamagePanel"};
    Child<BattleClock> battleClock{this, "BattleClock"};
    Child<EnemyInfo> enemyInfo{this, "EnemyInfo"};
    std::array<Child<Image>, 3> stars{{{this, "StarLeft"}, {this, "StarCentre"}, {this, "StarRight"}}};
    Child<Label> overallPercentage{this, "OverallPercentage"};
    Child<Object> removeInSinglePlayer{this, "RemoveInSinglePlayer"};
    Child<Button> homeButton{this, "HomeButton"};
    Child<Object> pressText{this, "PressText"};
    Child<Object> defenderLabel{this, "DefenderLabel"};
};
