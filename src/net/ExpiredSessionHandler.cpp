#include "net/ExpiredSessionHandler.h"

#include "core/QHEventManger.h"
#include "core/dialogs/IdleWindowScript.h"
#include "core/util/Logging.h"
#include "core/windows/UIManager.h"

void ExpiredSessionHandler::OnUnauthorizedResponse() {
    static Ref<IdleWindowScript> idleDetectedPopup;
    if (idleDetectedPopup || !UIManager::instance) return;

    idleDetectedPopup = UIManager::ShowIdleWindow();
    if (!idleDetectedPopup) return;
    idleDetectedPopup->ShowText("Your session has expired. Please log in again.");
    idleDetectedPopup->OnUserCancelledConfirmedActivity.AddForever([] { OnLogoutRequested.Raise(); });
    BrimwoldLogger::LogError("User disconnected. Reason: Token Expired");
    QHEventManger::SignInExpired();
}
