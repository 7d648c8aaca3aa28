#pragma once

#include "engine/runtime/Component.h"
#include "records/Common.h"

#include <string>

/// One figure of a building, figment or hero, beside that of its next level and the best there can be.
struct Stat {
    std::string title;
    std::string icon;
    float current = 0;
    /// 0 when no next level is shown.
    float next = 0;
    float total = 0;
    bool addOutOfTotal = false;
    /// From 0 up, this stands for `current` on the bar, though not in the label.
    float heroVal = -1;

    /// In markup.
    std::string Label() const;
    /// Shares of the whole bar: what is filled, and the end of that which the next level adds.
    float Filled() const;
    float Gain() const;
};

/// A list of stat bars, for any Column that has a width.
class StatsPanel : public Component {
public:
    /// The rows of a hero's base stats show their title alone.
    bool isHeroBase = false;
    /// The layout of one row.
    std::string rowTemplate = "StatsPanelItem";

    void AddDamagePerSecond(float rate, float totalPossible, float next = 0);
    void AddHitPoints(float rate, float totalPossible, float next = 0, float heroVal = -1);
    void AddTrainingCost(float now, float total, float next = 0);
    /// Both in game minutes for one figment.
    void AddTrainingAmountPerQues(float now, float total);
    void AddProductionRate(float rate, Common::Resource resource, float totalPossible, float next = 0);
    void AddStorageCapacity(int rate, Common::Resource resource, int totalPossible, int next = 0);
    void AddFigmentCapacity(int rate, int totalPossible, int next = 0);
    void AddRange(int rate, int totalPossible, int next = 0);
    void AddSpellPower(float rate, float totalPossible, float next = 0, float heroVal = -1);
    void AddDamagePerAttack(float rate, float totalPossible, float next = 0, float heroVal = -1);
    void AddMovementSpeed(int rate, int totalPossible, int next = 0);
    void AddAttackSpeed(int rate, int totalPossible, int next = 0);
    void AddXP(float current, float total);
    void AddLvl(float current, float total);
    void AddStat(const Stat& stat);
    void Clear() { GetObject().DestroyChildren(); }
};
