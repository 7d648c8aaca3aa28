#include "hud/popups/PopupWindowScript.h"

#include "api/endpoints/RewardBoxAPI.h"
#include "core/Config.h"
#include "core/windows/UIManager.h"
#include "engine/http/Http.h"
#include "engine/json/Records.h"
#include "state/DataBaseManager.h"
#include "telemetry/AnalyticsController.h"

namespace {

constexpr int SeasonalLookId = 86;

/// Grants one piece of the seasonal avatar, unless its counter says that it has been claimed, and then goes on.
void ClaimPiece(Common::RewardType type, std::string counter, bool equip, std::function<void()> then = {}) {
    // A piece that has been claimed counts as done, and the chain goes on: with the head claimed,
    // the costume is still requested.
    if (DataBaseManager::GetQueue(counter) > 0) return Notify(then);
    RewardBoxAPI::GetFullReward({.type = type, .id = SeasonalLookId}, [=](int status, const std::string& text) {
        auto piece = status == 200 ? ReadFlat<Reward>(text) : std::nullopt;
        // The counter is read again because another request for the same piece may have been
        // answered in the meantime. A failed or unreadable answer, or one with another id, ends
        // the chain without calling `then` and leaves the counter as it was, so a later claim can
        // ask again.
        if (!piece || piece->id != SeasonalLookId || DataBaseManager::GetQueue(counter) > 0) return;
        DataBaseManager::SetQueue(counter, 1, false);
        if (equip) piece->Equip();
        DataBaseManager::AddRewards(piece->GetSceneRewardData(), true);
        Notify(then);
    });
}

void GrantTurkeyAvatar(bool equip) {
    ClaimPiece(Common::RewardType::Head, "turkeyHeadClaim", equip,
               [equip] { ClaimPiece(Common::RewardType::Costume, "turkeyBodyClaim", equip); });
}

} // namespace

void PopupWindowScript::Awake() {
    instance = this;
    smallButton->OnClick.Add(this, [this] { Claim(false); });
    mainButton->OnClick.Add(this, [this] { Claim(true); });
    storeButton->OnClick.Add(this, &PopupWindowScript::HandleOpenStore);
}

void PopupWindowScript::ShowSeasonPopup(const std::string& picture) {
    standIn->Set("icon", "amulet");
    standIn->Set("text", "There is news in the season!");
    LoadPicture("seasonpopups", picture);
}

void PopupWindowScript::ShowPromoPopup(const std::string& picture, const std::string& popupType,
                                       std::optional<int> daysLeft) {
    // Kept for the analytics event that Claim sends later.
    promoPopupType = popupType;
    daysLeftText->SetActive(daysLeft.has_value());
    if (daysLeft) daysLeftText->SetText(fmt::format("Days left: {}", *daysLeft));
    LoadPicture("generalpopups", picture);
}

void PopupWindowScript::ShowRArozVevadaConversionPopup(const std::string& picture) {
    standIn->Set("icon", "vuviro");
    standIn->Set("text", "Your Vevada has turned into VUviro!");
    LoadPicture("generalpopups", picture);
}

void PopupWindowScript::LoadPicture(std::string_view folder, const std::string& name) {
    if (name.empty()) return ShowPicture(false);
    spinner->SetActive(true);
    const auto show = [this](const Http::Response& response) {
        if (!response.Succeeded()) Log::Info("The popup's picture did not load: {}", response.error);
        // A response that succeeds but whose body SetEncoded refuses still counts as not loaded.
        ShowPicture(response.Succeeded() && popupImage->SetEncoded(response.body));
    };
    Http::Get(Config::Address("images", fmt::format("{}/{}", folder, PercentEncode(name))), WhileAlive(show));
}

void PopupWindowScript::ShowPicture(bool loaded) {
    spinner->SetActive(false);
    standIn->SetActive(!loaded);
}

void PopupWindowScript::DisplayButton(std::string_view buttonName) {
    if (buttonName == "CLAIM") {
        mainButton->SetActive(true);
        smallButton->SetActive(true);
    } else if (buttonName == "STORE") {
        storeButton->SetActive(true);
    }
}

void PopupWindowScript::Claim(bool equip) {
    AnalyticsController::TurkeyPopupInteraction(promoPopupType, "Claim");
    GrantTurkeyAvatar(equip);
    Close();
}

void PopupWindowScript::HandleOpenStore() {
    UIManager::ShowShopWindow("Vevada Conversion Popup");
    Close();
}
