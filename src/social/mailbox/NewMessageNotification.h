#pragma once

#include "engine/ui/Button.h"

/// A banner of the base that slides in whenever the realtime channel announces a letter, and back 5 seconds after.
/// Its read button opens the mailbox.
class NewMessageNotification : public Element {
public:
    static constexpr float ShownSeconds = 5;
    static inline Ref<NewMessageNotification> instance;

    /// Makes the base's banner unless it has one.
    static void EnsureShown();

    void Handle_OnMessageReceived();

private:
    void Awake() override;
    void ReturnToInitialPosition() { Set("shown", false); }

    Child<Button> readButton{this, "ReadButton"};
    Child<Button> dismissButton{this, "DismissButton"};
};
