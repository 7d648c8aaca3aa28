/*
 * A newer alert closes the one before it, and a timer closes the last.
 */
#include "core/dialogs/AlertController.h"

void AlertController::OnEnable() {
    if (instance && instance != this) instance->MyClose();
    instance = this;
}

void AlertController::SetData(const std::string& text, float secs) {
    body->SetText(text);
    // New text gets its full time: 5 seconds given after 4 must not end with the old countdown.
    closing.Stop();
    closing = After(secs, [this] { MyClose(); });
}

void AlertController::MyClose() {
    if (destroyOnClose)
        Close();
    else
        SetActive(false);
}
