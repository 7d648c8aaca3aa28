#pragma once

#include "engine/ui/Ui.h"

/// One rating button of the survey: the rating it gives, and its face for the current question.
class RateButton : public Element {
public:
    RateButton(int rate) : _rate(rate) {}

    const Ref<Button>& GetButton() const { return _button; }
    int Rate() const { return _rate; }

    void OnSelect();
    void OnUnselect();

    std::string SelectedSprite;
    std::string UnselectedSprite;

private:
    Child<Button> _button{this, ""};
    Child<Image> _face{this, "Face"};
    int _rate;
};
