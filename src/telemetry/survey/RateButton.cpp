/*
 * Switches a rating button between picked and unpicked, changing face and button state together.
 */
#include "telemetry/survey/RateButton.h"

void RateButton::OnSelect() {
    _face->SetIcon(SelectedSprite);
    _button->SetSelected(true);
}

void RateButton::OnUnselect() {
    _face->SetIcon(UnselectedSprite);
    _button->SetSelected(false);
}
