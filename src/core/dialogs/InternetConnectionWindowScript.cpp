#include "core/dialogs/InternetConnectionWindowScript.h"

#include "core/Constants.h"
#include "state/DataBaseManager.h"
#include "telemetry/AnalyticsController.h"

void InternetConnectionWindowScript::Awake() {
    instance = this;
    dialog->Set("title", std::string(Constants::textNoInternetDescription));
    okButton->SetText(Constants::textTryAgain);
    ShowOutcome(false);
    okButton->OnClick.Add(this, &InternetConnectionWindowScript::Retry);
    closeButton->OnClick.Add(this, &InternetConnectionWindowScript::Close);
}

void InternetConnectionWindowScript::Retry() {
    message->SetText(Constants::textUpdating);
    okButton->SetActive(false);
    DataBaseManager::SendUpdate(WhileAlive([this](bool saved) {
        ShowOutcome(saved);
        // Only now can the failure be reported.
        if (saved) AnalyticsController::SaveError();
    }));
}

void InternetConnectionWindowScript::ShowOutcome(bool saved) {
    dialog->Set("saved", saved);
    message->SetText(saved ? Constants::textUpdateSuccess : Constants::textFailSaveScene);
    okButton->SetActive(!saved);
    closeButton->SetActive(saved);
}
