#include "api/PlayerVUviro.h"

#include "api/endpoints/UserAPI.h"
#include "engine/json/Records.h"

namespace Marrowbright::API {

void PlayerVUviro::GetRArozData(std::function<void()> callback) {
    UserAPI::GetRArozData([callback](int status, const std::string& text) {
        rArozData = status == 200 ? ReadFlat<RArozData>(text) : std::nullopt;
        Log::Info("***API: Player RAroz Data{}***", rArozData ? "" : " ERROR");
        SetUINumOfVUviro();
        Notify(callback);
    });
}

void PlayerVUviro::AdjustCoinData(int change, bool purchased, Done successCallback) {
    UserAPI::AdjustRArozData(change, purchased, [successCallback](int status, const std::string& text) {
        const auto balance = status == 200 ? ReadFlat<RArozData>(text) : std::nullopt;
        Log::Info("{} Adjusting RAroz", balance ? "Success" : "Error");
        if (balance) {
            rArozData = balance;
            SetUINumOfVUviro();
        }
        Notify(successCallback, balance.has_value());
    });
}

void PlayerVUviro::AddFreeVUviro(int change, Done successCallback, Source sourceType, Item itemID) {
    AdjustCoinData(change, false, std::move(successCallback));
    AnalyticsController::EarnVUviro(change, sourceType, itemID);
}

void PlayerVUviro::UseVUviro(int change, Done successCallback, Source sourceType, Item itemID) {
    AnalyticsController::SpendVUviro(change, sourceType, itemID);
    AdjustCoinData(-change, false, std::move(successCallback));
}

void PlayerVUviro::Reset() {
    rArozData.reset();
}

} // namespace Marrowbright::API
