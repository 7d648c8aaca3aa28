#pragma once

#include "engine/ui/Button.h"
#include "state/FeatureGates.h"

/// Keeps the button or card that it is on locked until a level of the Vizidu Vuzi is finished, and says so in its tool
/// tip. The kit greys a locked control; a layout that declares `locked` can add a padlock. The lock is settled at the
/// start and whenever the owner asks: it does not watch the level.
class FeatureGateButton : public Component {
public:
    /// Without one the start leaves the control alone, and the owner sets the level.
    std::optional<FeatureGates::FEATURE> feature;
    int viziduVuziRequired = 1;
    std::string nameToUse = "this";
    std::string buildingToUpgrade = "Vizidu Vuzi";
    bool showsToolTip = true;
    /// Dimmed while locked, if `shouldFade`.
    std::vector<Ref<Element>> textsToFade;
    bool shouldFade = true;

    virtual bool ShouldLock() const;
    bool IsLocked() const { return !buttonToDisable->IsInteractable(); }
    void SetCorrectLock();
    /// Takes the level that `feature` needs.
    void SetStandardFeatureButton();
    void SetVCLvl(int vcRequired, bool fade);
    /// Locks whatever the levels are: the caller has decided.
    void LockForHatchLvl(int hatchRequired);
    void LockFeature(const std::optional<std::string>& tooltip = std::nullopt);
    void UnlockFeature();

protected:
    void Start() override;

    Child<Button> buttonToDisable{this, ""};

private:
    void SetLocked(bool locked, const std::string& tooltip);
};

/// Also stays locked during the first steps of the tutorial.
class TutorialFeatureGateButton : public FeatureGateButton {
public:
    int minStep = 0;
    /// Replaces the usual tool tip below that step.
    std::optional<std::string> tooltipIfLockedByTutorial;

    bool ShouldLock() const override;
    bool IsBelowMinimumTutorialStep() const;

private:
    void Start() override;
};
