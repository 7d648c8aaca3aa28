#include "social/RegisterSocial.h"

#include "core/Config.h"
#include "engine/runtime/Templates.h"
#include "hud/rewards/RewardItemScript.h"
#include "social/clans/ClanWindowScript.h"
#include "social/friends/FriendsListController.h"
#include "social/leaderboards/LeaderboardWindow.h"
#include "social/leaderboards/LeaderboardWindowScript.h"
#include "social/mailbox/MailboxManager.h"
#include "social/mailbox/MailboxWindow.h"
#include "social/mailbox/NewMessageNotification.h"

void RegisterSocial() {
    using Templates::Register;
    Register<MailboxWindow>("MailboxWindow", "social/mailbox/MailboxWindow.qml");
    Register<MessageEntry>("MailboxRow", "social/mailbox/MailboxRow.qml");
    Register<NewMessageNotification>("NewMessageNotification", "social/mailbox/NewMessageNotification.qml");
    Register<FriendsListController>("FriendsListController", "social/friends/FriendsListController.qml");
    Register<FriendCardController>("FriendCard", "social/friends/FriendCard.qml");
    Register<LevelTile>("LevelTile", "social/friends/LevelTile.qml");
    Register<RewardItemScript>("FriendRewardTile", "social/friends/FriendRewardTile.qml");
    // The HUD opens one leaderboard window: the fortnight's boards, or with "leaderboard": "older" the older board
    // of shards with the popup that points to it once.
    if (Config::Get("leaderboard") == "older") {
        Register<LeaderboardWindowScript>("LeaderboardWindow", "social/leaderboards/LeaderboardWindowScript.qml");
        Register<LeaderboardPopupScript>("LeaderboardPopup", "social/leaderboards/LeaderboardPopup.qml");
    } else {
        Register<LeaderboardWindow>("LeaderboardWindow", "social/leaderboards/LeaderboardWindow.qml");
    }
    // The challenge window's rankings are the shards of all players, which the older board ranks.
    Register<LeaderboardWindowScript>("ShardRankingsWindows", "social/leaderboards/LeaderboardWindowScript.qml");
    Register<LeaderboardRowView>("LeaderboardRow", "social/leaderboards/LeaderboardRow.qml");
    Register<LeaderRowController>("LeaderRow", "social/leaderboards/LeaderRow.qml");
    Register<ClanWindowScript>("ClanWindow", "social/clans/ClanWindow.qml");
    Register<ClanRowController>("ClanRow", "social/clans/ClanRow.qml");
    MailboxManager::Register();
}
