#include "social/RegisterSocial.h"

#include "engine/runtime/Templates.h"
#include "social/friends/FriendsListController.h"
#include "social/leaderboards/LeaderboardWindow.h"
#include "social/mailbox/MailboxManager.h"
#include "social/mailbox/MailboxWindow.h"

void RegisterSocial() {
    using Templates::Register;
    Register<MailboxWindow>("MailboxWindow", "social/mailbox/MailboxWindow.qml");
    Register<MessageEntry>("MailboxRow", "social/mailbox/MailboxRow.qml");
    Register<FriendsListController>("FriendsListController", "social/friends/FriendsListController.qml");
    Register<FriendCardController>("FriendCard", "social/friends/FriendCard.qml");
    Register<LevelTile>("LevelTile", "social/friends/LevelTile.qml");
    Register<LeaderboardWindow>("LeaderboardWindow", "social/leaderboards/LeaderboardWindow.qml");
    Register<LeaderboardRowView>("LeaderboardRow", "social/leaderboards/LeaderboardRow.qml");
    MailboxManager::Register();
}
