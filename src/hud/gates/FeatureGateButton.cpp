/*
 * Locks a button until a building level is reached, with a tooltip that can say what would open
 * it. Each route settles the required level first and ends in SetLocked, which applies the state
 * to the button and, if asked, fades its texts. The tutorial variant adds a second condition, the
 * tutorial step, and puts its own tooltip over the one from the base class.
 */
#include "hud/gates/FeatureGateButton.h"

#include "api/Player.h"
#include "core/Session.h"
#include "engine/runtime/Log.h"
#include "state/SceneState.h"
#include "state/TutorialState.h"

void FeatureGateButton::Start() {
    if (feature) SetStandardFeatureButton();
}

bool FeatureGateButton::ShouldLock() const {
    // Reaching the level is enough: with 5 required, level 4 locks and level 5 opens.
    return Session::Read<SceneState>().featureGateTownHallLvl < viziduVuziRequired;
}

void FeatureGateButton::SetCorrectLock() {
    ShouldLock() ? LockFeature() : UnlockFeature();
}

void FeatureGateButton::SetStandardFeatureButton() {
    if (feature) viziduVuziRequired = FeatureGates::GetViziduVuziLevelRequired(*feature);
    SetCorrectLock();
}

void FeatureGateButton::SetVCLvl(int vcRequired, bool fade) {
    shouldFade = fade;
    viziduVuziRequired = vcRequired;
    SetCorrectLock();
}

void FeatureGateButton::LockForHatchLvl(int hatchRequired) {
    // Locks without comparing levels, so the caller decides when the Hatch is too low. The
    // building's name stays set, so later default tooltips say Hatch too.
    viziduVuziRequired = hatchRequired;
    buildingToUpgrade = "Hatch";
    LockFeature();
}

void FeatureGateButton::LockFeature(const std::optional<std::string>& tooltip) {
    SetLocked(true, tooltip.value_or(
                        fmt::format("Unlock {} at {} Level {}!", nameToUse, buildingToUpgrade, viziduVuziRequired)));
}

void FeatureGateButton::UnlockFeature() {
    SetLocked(false, "");
}

void FeatureGateButton::SetLocked(bool locked, const std::string& tooltip) {
    buttonToDisable->SetInteractable(!locked);
    buttonToDisable->SetToolTip(showsToolTip ? tooltip : "");
    if (buttonToDisable->Has("locked")) buttonToDisable->Set("locked", locked);
    if (!shouldFade) return;
    for (const auto& text : textsToFade)
        if (text) text->SetAlpha(locked ? 0.6f : 1);
}

bool TutorialFeatureGateButton::ShouldLock() const {
    return FeatureGateButton::ShouldLock() || IsBelowMinimumTutorialStep();
}

bool TutorialFeatureGateButton::IsBelowMinimumTutorialStep() const {
    return Player::IsInTutorial() && Session::Read<TutorialState>().CurrentStep < minStep;
}

void TutorialFeatureGateButton::Start() {
    FeatureGateButton::Start();
    if (!IsBelowMinimumTutorialStep() || !tooltipIfLockedByTutorial) return;
    // The base class's Start may set a tooltip of its own, so this one has to come after it.
    buttonToDisable->SetToolTip(*tooltipIfLockedByTutorial);
    Log::Debug("[DEB]Changing text to correct.");
}
