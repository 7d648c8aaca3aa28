#pragma once

#include "core/windows/WindowScript.h"
#include "state/ExplainableFeature.h"

struct FeatureIntroduction {
    ExplainableFeature _feature = ExplainableFeature::ViziduVuzi;
    /// In the game's markup.
    std::string _message;

    bool operator==(const FeatureIntroduction&) const = default;
};

/// Tells a player of the short tutorial what a building or window is for, the first time they meet it.
class IntroductoryDialogWindow : public WindowScript {
public:
    /// Opens the dialog with the introduction of `feature`.
    static void ShowExplanation(ExplainableFeature feature, bool shouldReopenOptions);

    void IntroduceTo(ExplainableFeature feature, bool shouldReopenOptions);
    void Close() override;

    /// One for each feature that a player can meet.
    static const std::vector<FeatureIntroduction>& Introductions();

private:
    void Awake() override;

    bool _shouldReopenOptions = false;
    Child<Label> _content{this, "Content"};
    Child<Button> _continueBtn{this, "Continue"};
};
