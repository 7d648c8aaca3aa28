#pragma once

#include "engine/ui/Ui.h"

/// The base of every window. A window is created from its template each time it opens, and destroyed when it closes.
/// When its layout has a button named "Close" on its frame, as the kit's Dialog does, that button closes it.
class WindowScript : public Component {
public:
    /// Harmless the second time. An override does its own work first and then calls this.
    virtual void Close();
    /// The window's place among the others; -1 puts it on top.
    void SetDrawOrder(int drawOrder);

    /// While a menu is open the base ignores taps.
    bool isMenu = false;

protected:
    void OnAttach() override;
};
