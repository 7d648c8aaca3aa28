/*
 * Keeps a local copy of the server's coin balance and raises an event when an answer updates it.
 * Earning and spending both go through one signed adjustment, whose answer replaces the copy. If
 * that request ends with status 0, the balance is fetched again to find out whether the change
 * took effect.
 */
#include "api/PlayerVUviro.h"

#include "api/endpoints/UserAPI.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "engine/json/Records.h"

namespace Marrowbright::API {

namespace {

// Replies look this up afresh, because the sign-in may have ended since the request; it is then
// null and the answer is not stored.
std::optional<PlayerVUviro::RArozData>* Balance() {
    auto* kept = Session::CurrentPart<PlayerVUviro::State>();
    return kept ? &kept->rArozData : nullptr;
}

} // namespace

int PlayerVUviro::GetNumOfVUviro() {
    const auto& balance = Session::Read<State>().rArozData;
    return balance ? balance->numOfCoins : 0;
}

void PlayerVUviro::SetUINumOfVUviro() {
    QHEventManger::Raise<&GameEvents::OnVUviroBalance>(GetNumOfVUviro());
}

void PlayerVUviro::GetRArozData(std::function<void()> callback) {
    UserAPI::GetRArozData([callback](int status, const std::string& text) {
        auto answer = status == 200 ? ReadFlat<RArozData>(text) : std::nullopt;
        Log::Info("***API: Player RAroz Data{}***", answer ? "" : " ERROR");
        // A failed fetch stores an empty balance here, unlike a failed adjustment, which leaves
        // the old one.
        if (auto* balance = Balance()) *balance = std::move(answer);
        SetUINumOfVUviro();
        Notify(callback);
    });
}

void PlayerVUviro::AdjustCoinData(int change, bool purchased, Done successCallback) {
    const auto accept = [](int status, const std::string& text) {
        const auto balance = status == 200 ? ReadFlat<RArozData>(text) : std::nullopt;
        if (!balance) return false;
        if (auto* kept = Balance()) *kept = balance;
        SetUINumOfVUviro();
        return true;
    };
    const auto finish = [successCallback](bool success) {
        Log::Info("{} Adjusting RAroz", success ? "Success" : "Error");
        Notify(successCallback, success);
    };
    UserAPI::AdjustRArozData(change, purchased, [=](int status, const std::string& text) {
        if (status != 0 || !Session::Read<State>().rArozData) return finish(accept(status, text));
        // Perhaps only the answer was lost. The balance tells, and a player who has paid must get what they paid for.
        const int expected = GetNumOfVUviro() + change;
        UserAPI::GetRArozData([=](int balanceStatus, const std::string& balance) {
            finish(accept(balanceStatus, balance) && GetNumOfVUviro() == expected);
        });
    });
}

void PlayerVUviro::AddFreeVUviro(int change, Done successCallback, Source sourceType, Item itemID) {
    AdjustCoinData(change, false, std::move(successCallback));
    PlayReports::Current().VUviroEarned(change, sourceType, itemID);
}

// `change` is the positive amount to spend: 20 is reported as 20 and sent to the server as -20.
void PlayerVUviro::UseVUviro(int change, Done successCallback, Source sourceType, Item itemID,
                             const std::string& actionName, const std::string& choice) {
    if (!actionName.empty()) Log::Info("Spending {} VUviro on {}: {}", change, actionName, choice);
    PlayReports::Current().VUviroSpent(change, sourceType, itemID);
    AdjustCoinData(-change, false, std::move(successCallback));
}

} // namespace Marrowbright::API
