#pragma once

#include "core/PlayReports.h"
#include "engine/json/Fields.h"
#include "engine/runtime/Event.h"

namespace Marrowbright::API {

/// The player's VUviro. The server owns the balance: every earning and spending is sent to it as a change, and its
/// answer is the new balance. Every callback may be empty.
class PlayerVUviro {
public:
    using Done = std::function<void(bool success)>;
    using Source = PlayReports::ResourceSourceTypes;
    using Item = PlayReports::ResourceItemID;

    struct RArozData {
        int numOfCoins = 0;
        int totalCoins = 0;
        int numOfCoinsPurchased = 0;
        int numOfCoinsEarned = 0;
        int numOfCoinsUsed = 0;
        JSON_FIELDS(RArozData, numOfCoins, totalCoins, numOfCoinsPurchased, numOfCoinsEarned, numOfCoinsUsed)
    };

    /// After a failure the balance reads 0 until the next answer.
    static void GetRArozData(std::function<void()> callback = {});
    static void AdjustCoinData(int change, bool purchased, Done successCallback = {});
    static void AddFreeVUviro(int change, Done successCallback, Source sourceType, Item itemID);
    /// The caller checks HasEnoughVUviro first. `actionName` and `choice` say what the VUviro buy, for the log.
    static void UseVUviro(int change, Done successCallback, Source sourceType, Item itemID,
                          const std::string& actionName = {}, const std::string& choice = {});
    static int GetNumOfVUviro();
    static bool HasEnoughVUviro(int amount) { return GetNumOfVUviro() >= amount; }
    /// Tells the signed-in game the balance (GameEvents::OnVUviroBalance).
    static void SetUINumOfVUviro();
    /// What the signed-in game keeps of the balance.
    struct State {
        /// Absent before the first answer and after a failed fetch.
        std::optional<RArozData> rArozData;
    };
};

} // namespace Marrowbright::API

using Marrowbright::API::PlayerVUviro;
