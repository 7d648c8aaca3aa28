/*
 * Turns a 401 into a single dialog and passes the player's confirmation on as a logout request.
 */
#include "net/ExpiredSessionHandler.h"

#include "core/QHEventManger.h"
#include "core/dialogs/IdleWindowScript.h"
#include "core/util/Logging.h"
#include "core/windows/UIManager.h"
#include "net/Network.h"

Event<>& ExpiredSessionHandler::OnLogoutRequested() {
    return Network::Current().OnLogoutRequested;
}

// When several requests fail together, the first opens the dialog and the rest find it open and
// return.
void ExpiredSessionHandler::OnUnauthorizedResponse() {
    // Nothing else opens this dialog.
    if (!UIManager::instance || UIManager::Find("IdleWindow")) return;

    const Ref<IdleWindowScript> idleDetectedPopup = UIManager::ShowIdleWindow();
    if (!idleDetectedPopup) return;
    idleDetectedPopup->ShowText("Your session has expired. Please log in again.");
    // The event is looked up when the player confirms, not now.
    idleDetectedPopup->OnUserCancelledConfirmedActivity.AddForever([] { OnLogoutRequested().Raise(); });
    BrimwoldLogger::LogError("User disconnected. Reason: Token Expired");
    QHEventManger::SignInExpired();
}
