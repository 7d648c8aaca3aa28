#include "core/dialogs/RequestRate.h"

#include "core/Config.h"
#include "engine/platform/Platform.h"
#include "engine/text/Url.h"
#include "telemetry/AnalyticsDispatcher.h"

void RequestRate::Awake() {
    yesButton->OnClick.Add(this, &RequestRate::ClickYes);
    noButton->OnClick.Add(this, &RequestRate::Close);
}

void RequestRate::ClickYes() {
    AnalyticsDispatcher::TrackWindowEvent(*this, "ClickBtn:Yes");
    Platform::OpenUrl("market://details?id=" + PercentEncode(Config::Get("package_id").value_or("")));
    Close();
}

void RequestRate::Close() {
    AnalyticsDispatcher::TrackWindowEvent(*this, "ClickBtn:Close");
    WindowScript::Close();
}
