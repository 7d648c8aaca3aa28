/*
 * Keeps one banner and flips its "shown" value: new mail sets it, and either button or the timer
 * clears it.
 */
#include "social/mailbox/NewMessageNotification.h"

#include "engine/runtime/Templates.h"
#include "net/SocketIOWrapper.h"
#include "social/mailbox/MailboxManager.h"

void NewMessageNotification::EnsureShown() {
    // The result is not kept here, because Awake stores the banner in instance, where the next
    // call finds it.
    if (!instance) Templates::Create<NewMessageNotification>("NewMessageNotification", {});
}

void NewMessageNotification::Awake() {
    instance = this;
    readButton->OnClick.Add(this, [this] {
        MailboxManager::Open();
        ReturnToInitialPosition();
    });
    dismissButton->OnClick.Add(this, &NewMessageNotification::ReturnToInitialPosition);
    SocketIOWrapper::OnMailReceived().Add(this, &NewMessageNotification::Handle_OnMessageReceived);
}

void NewMessageNotification::Handle_OnMessageReceived() {
    Set("shown", true);
    After(ShownSeconds, [this] { ReturnToInitialPosition(); });
}
