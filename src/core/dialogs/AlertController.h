#pragma once

#include "core/windows/WindowScript.h"
#include "engine/ui/Label.h"

/// A message that goes away by itself and never takes a tap. Only one is on screen: the newest.
class AlertController : public WindowScript {
public:
    static inline Ref<AlertController> instance;

    /// Off for the boot scene's alert, which is hidden and shown again.
    bool destroyOnClose = true;

    void SetData(const std::string& text, float secs);
    void MyClose();

private:
    void OnEnable() override;

    Child<Label> body{this, "Body"};
    RoutineHandle closing;
};
