#include "core/dialogs/InternetConnectionWindowScript.h"

#include "core/Constants.h"
#include "core/PlayReports.h"

void InternetConnectionWindowScript::Awake() {
    instance = this;
    dialog->Set("title", std::string(Constants::textNoInternetDescription));
    okButton->SetText(Constants::textTryAgain);
    ShowOutcome(false);
    okButton->OnClick.Add(this, &InternetConnectionWindowScript::Retry);
    closeButton->OnClick.Add(this, &InternetConnectionWindowScript::Close);
    // A menu below would show its ribbon and its buttons around this smaller dialog, as if they were its own. It waits,
    // hidden but open, until this one goes.
    for (const Ref<Object>& other : GetObject().Parent()->Children()) {
        const Ref<WindowScript> window = other->Get<WindowScript>();
        if (!window || window.Get() == this || !window->isMenu || !other->IsActiveInHierarchy()) continue;
        other->GetOrAdd<Element>()->Set("visible", false);
        covered.push_back(other);
    }
}

void InternetConnectionWindowScript::OnDestroy() {
    for (const Ref<Object>& window : covered)
        if (window) window->GetOrAdd<Element>()->Set("visible", true);
}

void InternetConnectionWindowScript::Retry() {
    message->SetText(Constants::textUpdating);
    okButton->SetActive(false);
    if (!services) return ShowOutcome(false);
    services->SaveBase(WhileAlive([this](bool saved) {
        ShowOutcome(saved);
        // Only now can the failure be reported.
        if (saved) PlayReports::Current().SaveFailed();
    }));
}

void InternetConnectionWindowScript::ShowOutcome(bool saved) {
    dialog->Set("saved", saved);
    message->SetText(saved ? Constants::textUpdateSuccess : Constants::textFailSaveScene);
    okButton->SetActive(!saved);
    closeButton->SetActive(saved);
}
