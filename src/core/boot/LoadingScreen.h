#pragma once

#include "core/widgets/VersionText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

/// The picture that covers everything while a view is on its way, with one line about what is going on.
class LoadingScreen : public Component {
public:
    static inline Ref<LoadingScreen> instance;

    /// What stands below the line: a wheel, a button, or nothing at all.
    enum class Offer { Wheel, Retry, Download, Nothing };

    void Show(const std::string& text, Offer offer = Offer::Wheel);
    void SetText(const std::string& text) { loadingText->SetText(text); }
    void SetErrorText(const std::string& text) { loadingErrorText->SetText(text); }
    /// On show with what stops the game from going on: a retry or an update.
    bool OffersAWayOn() const { return IsActive() && offer != Offer::Wheel; }

private:
    void Awake() override;

    Child<Label> loadingText{this, "LoadingText"};
    Child<Label> loadingErrorText{this, "LoadingErrorText"};
    Child<Object> loadingWheel{this, "LoadingWheel"};
    Child<Button> retryConnectionButton{this, "Retry"};
    Child<Button> downloadButton{this, "Download"};
    Child<VersionText> version{this, "Version"};
    Offer offer = Offer::Wheel;
};
