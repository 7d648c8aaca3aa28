#pragma once

#include "api/Leaderboard.h"
#include "gamedata/Reward.h"
#include "records/AvatarData.h"

#include <map>

struct FriendRequest {
    std::string toUsername;
    std::string fromUsername;
    int toID = 0;
    int fromID = 0;
    /// "pending" until it is answered.
    std::string status;
    JSON_FIELDS(FriendRequest, toUsername, fromUsername, toID, fromID, status)
};

/// The player's friend requests, and the friend who is being looked at. Whatever reads calls back on success only;
/// whatever changes a friendship always calls back, with the status.
class FriendsList {
public:
    using FriendRequest = ::FriendRequest;
    using StatusCallback = std::function<void(int status)>;

    struct Requests {
        std::vector<FriendRequest> received;
        std::vector<FriendRequest> sent;
        JSON_FIELDS(Requests, received, sent)
    };

    struct FriendData {
        std::map<int, int> troopLevels;
        /// The highest level of each kind of building.
        std::map<int, int> buildingLevels;
        std::optional<AvatarData> avatarData;
        std::vector<RewardPtr> rewards;
        int NumShards = 0;
        int vevada = 0;
        int ridiravurev = 0;
        int zodev = 0;
        bool hasShield = false;
    };

    static void GetFriendRequests(std::function<void(const Requests&)> callback);
    static void GetClassmates(Leaderboard::Callback callback);
    /// These two fill `friendData` and `friendCardData`, or empty them when they fail.
    static void GetFriendInfo(const std::string& username, std::function<void()> callback);
    static void GetFriendCardInfo(const std::string& username, std::function<void()> callback);
    static int GetPendingRequestsNum();

    static void SendRequest(const FriendRequest& request, StatusCallback callback);
    static void AcceptFriend(const FriendRequest& request, StatusCallback callback);
    static void DeleteFriend(const FriendRequest& request, StatusCallback callback);

    /// What the game keeps of the player's friends, until the sign-out.
    struct State {
        /// Only `received` is kept.
        Requests friendRequests;
        std::optional<FriendData> friendData;
        std::optional<FriendData> friendCardData;
    };

    /// The signed-in player's, or nothing while nobody is signed in.
    static const State& Read();
};
