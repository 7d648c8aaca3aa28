#pragma once

#include "battle/cards/TroopList.h"
#include "core/windows/WindowScript.h"

#include <array>

/// The window that closes every attack: victory or defeat, the stars, the loot, the experience, the shards, the damage
/// and the units used, with one button home.
class ResultWindowScript : public WindowScript {
public:
    static inline Ref<ResultWindowScript> instance;

    void SetData(int stars, const std::vector<TroopData>& troopList, int gold, int elixir, int shards, int damage,
                 int xp, bool levelwon);
    void OnClickReturnHomeButton();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Child<Element> view{this, ""};
    Child<Label> resultText{this, "ResultText"};
    Child<Button> homeButton{this, "HomeButton"};
    std::array<Child<Image>, 3> stars{{{this, "StarLeft"}, {this, "StarCentre"}, {this, "StarRight"}}};
    Child<Label> goldAmount{this, "Gold"};
    Child<Label> elixirAmount{this, "Elixir"};
    Child<Label> shardsAmount{this, "Shards"};
    Child<Label> xpAmount{this, "XP"};
    Child<Label> totalDamage{this, "TotalDamage"};
    Child<Object> removeInSinglePlayer{this, "RemoveInSinglePlayer"};
    Child<TroopList> troopsExpendedList{this, "TroopsExpended"};
    bool collectReward = false;
    bool alreadyWon = false;
    bool singlePlayer = false;
};

/// Opens the result window over a shade, with the success or the defeat sound.
void ShowResultWindow(int stars, const std::vector<TroopData>& troopList, int gold, int elixir, int shards, int damage,
                      int xp, bool levelwon);
