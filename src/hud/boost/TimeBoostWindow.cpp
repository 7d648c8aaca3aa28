/*
 * Runs the two ways to a boost: the free one of the day and a bought one. Awake fills in the
 * balance, the questions left and the state of the activate button, and listens for changes of the
 * balance. A purchase goes from the button through a check of the balance and a confirmation to
 * Buy, which shows the waiting state and hands over to Purchase. The answer comes back through a
 * callback, which closes the window or makes the button usable again.
 */
#include "hud/boost/TimeBoostWindow.h"

#include "api/PlayerVUviro.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/text/Numbers.h"
#include "scene/SceneManager.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "telemetry/AnalyticsDispatcher.h"

namespace {

// One constant serves the balance check, the shown price and the charge; `Questions` likewise
// serves the confirmation text and the grant, so text and effect stay in step. The two merely have
// equal values and can change apart.
constexpr int Price = 15;
constexpr int Questions = 15;

void HandleNotEnoughRAroz() {
    UIManager::ShowAlert("Not enough VUviro!", 3);
}

/// The boost is granted here, so it arrives even when the window has closed.
void Purchase(std::function<void(bool bought)> done) {
    const auto grant = [done = std::move(done)](bool paid) {
        Log::Info("Success Purchasing Time: {}", FormatBool(paid));
        if (paid) {
            if (auto* counters = Session::CurrentPart<SceneState>()) counters->StartTimeBoost(Questions);
            DataBaseManager::SendUpdate();
        } else {
            HandleNotEnoughRAroz();
        }
        done(paid);
    };
    SceneManager::ConsumeResource(Common::Resource::RAroz, Price, AnalyticsController::ResourceSourceTypes::Gameplay,
                                  AnalyticsController::ResourceItemID::TimeBoost, grant);
}

} // namespace

void TimeBoostWindow::Awake() {
    activateButton->OnClick.Add(this, &TimeBoostWindow::ClickActivate);
    buyButton->OnClick.Add(this, &TimeBoostWindow::PurchaseStandardTimeBoost);
    QHEventManger::Listen<&GameEvents::OnVUviroBalance>(this, &TimeBoostWindow::ShowBalance);
    ShowBalance();
    GetObject().GetOrAdd<Element>()->Set("questionsLeft", Session::Read<SceneState>().timeBoostLeft);
    if (Session::Read<SceneState>().UsedTimeBoostToday()) {
        activateButton->SetInteractable(false);
        activateButton->SetText("AVAILABLE TOMORROW");
    }
    AnalyticsController::ViewTimeBoost();
}

void TimeBoostWindow::ShowBalance() {
    rArozOwnedText->SetText(FormatN0(PlayerVUviro::GetNumOfVUviro()));
    price->SetPrice(Price);
}

void TimeBoostWindow::ClickActivate() {
    AnalyticsDispatcher::TrackWindowEvent(*this, "ClickBtn:Activate");
    // Awake sets the button's state once, so the day's use is checked again at the click.
    if (Session::Read<SceneState>().UsedTimeBoostToday()) return;
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->StartTimeBoost();
    Close();
}

void TimeBoostWindow::PurchaseStandardTimeBoost() {
    AnalyticsDispatcher::TrackWindowEvent(*this, "ClickBtn:PurchaseStandardTimeBoost");
    if (!SceneManager::EnoughResources(Price, Common::Resource::RAroz)) return HandleNotEnoughRAroz();
    UIManager::ShowConfirm(fmt::format("Are you sure you want to purchase this {} question Time Boost?", Questions),
                           WhileAlive([this] { Buy(); }));
}

void TimeBoostWindow::Buy() {
    // Disabling the button while the payment is pending keeps it from starting a second one.
    const auto showWaiting = [this](bool isWaiting) {
        waiting->SetActive(isWaiting);
        buyButton->SetInteractable(!isWaiting);
    };
    showWaiting(true);
    Purchase(WhileAlive([this, showWaiting](bool bought) { bought ? Close() : showWaiting(false); }));
}
