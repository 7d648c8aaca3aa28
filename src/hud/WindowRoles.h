#pragma once

#include "records/TroopCollection.h"

// What the HUD's and the progression's windows ask of windows above them, which they find by template name, and of the
// parts that features above the HUD put on it. Nothing breaks while one of these is missing.

/// Implemented by the script of the template "HeroWindow".
class HeroPicker {
public:
    virtual void SelectHero(int id) = 0;

protected:
    ~HeroPicker() = default;
};

/// Implemented by the script of the template "TrainTroopsWindow".
class ArmyView {
public:
    /// Shows the army that is trained, rather than what can be.
    virtual void ShowArmyContainer() = 0;

protected:
    ~ArmyView() = default;
};

/// Implemented by the script of the template "ResearchWindow".
class ResearchView {
public:
    /// Shows the research that has just begun.
    virtual void ConfirmUpgradeTroop() = 0;

protected:
    ~ResearchView() = default;
};

/// Implemented by the script of the template "PetsWindowPrefab".
class PetView {
public:
    /// The stats page of this pet, as the option bar of a pet asks for it.
    virtual void RenderStats(const TroopCollection::ItemData& pet) = 0;

protected:
    ~PetView() = default;
};

/// Implemented by the season's button, which progression puts on the HUD's "Season".
class SeasonBadge {
public:
    /// A season has been fetched for the signed-in game.
    virtual bool HasSeason() const = 0;
    /// The rewards of reached tiers that are still to claim.
    virtual int RewardsToClaim() const = 0;
    /// Shows the season that the game holds.
    virtual void OnSeasonStatusUpdate() = 0;

protected:
    ~SeasonBadge() = default;
};
