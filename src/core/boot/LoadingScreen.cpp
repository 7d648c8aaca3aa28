/*
 * Shows a line of text with at most one of a wheel, a retry button and a download button, whose
 * taps go to UIRouteController.
 */
#include "core/boot/LoadingScreen.h"

#include "core/boot/UIRouteController.h"

void LoadingScreen::Awake() {
    instance = this;
    retryConnectionButton->OnClick.Add(this, UIRouteController::RetryVersion);
    downloadButton->OnClick.Add(this, UIRouteController::OpenAppStore);
}

void LoadingScreen::Show(const std::string& text, Offer offer) {
    SetActive(true);
    this->offer = offer;
    SetText(text);
    // An error from an earlier wait must not linger under the new text.
    SetErrorText("");
    loadingWheel->SetActive(offer == Offer::Wheel);
    retryConnectionButton->SetActive(offer == Offer::Retry);
    downloadButton->SetActive(offer == Offer::Download);
}
