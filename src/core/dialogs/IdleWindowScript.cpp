/*
 * Raises the event first and closes the window after it.
 */
#include "core/dialogs/IdleWindowScript.h"

void IdleWindowScript::Awake() {
    okButton->OnClick.Add(this, [this] {
        OnUserCancelledConfirmedActivity.Raise();
        Close();
    });
}
