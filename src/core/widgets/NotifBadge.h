#pragma once

#include "engine/ui/Label.h"

/// A count on a button's corner, for the kit's Badge. It is hidden until it is given one.
class NotifBadge : public Label {
public:
    void SetNotif(bool active, int amount) {
        isSet = true;
        SetText(std::to_string(amount));
        SetActive(active);
    }

private:
    void Awake() override {
        if (!isSet) SetActive(false);
    }

    bool isSet = false;
};
