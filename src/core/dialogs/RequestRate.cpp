/*
 * Reports the player's answer to analytics and, on Yes, opens the store page before closing.
 */
#include "core/dialogs/RequestRate.h"

#include "core/Config.h"
#include "core/PlayReports.h"
#include "engine/platform/Platform.h"
#include "engine/text/Url.h"

void RequestRate::Awake() {
    yesButton->OnClick.Add(this, &RequestRate::ClickYes);
    noButton->OnClick.Add(this, &RequestRate::Close);
}

void RequestRate::ClickYes() {
    PlayReports::Current().WindowEvent(WindowID(), "ClickBtn:Yes");
    Platform::OpenUrl("market://details?id=" + PercentEncode(Config::Get("package_id").value_or("")));
    Close();
}

// ClickYes() ends here as well, so a Yes reports `ClickBtn:Yes` and then `ClickBtn:Close`.
void RequestRate::Close() {
    PlayReports::Current().WindowEvent(WindowID(), "ClickBtn:Close");
    WindowScript::Close();
}
