#pragma once

#include "core/windows/UIManager.h"
#include "gamedata/Reward.h"
#include "social/mailbox/MailboxAPI.h"

/// Joins the game to the mailbox: the unread count of the HUD's badge, new mail from the realtime channel, automatic
/// claims, and the grant of every claimed reward. A grant belongs here, so that it happens whether or not the window
/// that asked is still open; a reward that could not be granted is kept in the saved base and tried again.
class MailboxManager {
public:
    static constexpr GameAudience game = GameAudience::Quillhaven;

    /// Listens to the player's loaded base and to the realtime channel, once for the whole run.
    static void Register();
    /// Asks for the unread count, claims what claims itself, and retries kept grants. Once per sign-in.
    static void Init();
    static bool isInitialized();
    /// The signed-in game's; 0 while nobody is signed in.
    static int GetUnreadMessageCount();
    static void SetUnreadMessageCount(int count);

    /// The window sets the mailbox up if it is not yet.
    static void Open();

    /// Claims a reward on the service and grants what it hands out. Resolves with the rewards that were granted,
    /// which may be fewer; rejects when the claim itself failed.
    static Promise<std::vector<RewardPtr>> Claim(const std::string& rewardClaimableId);

private:
    static void CheckForAutoClaim(int educationUserId);
    static Promise<std::vector<RewardPtr>> Grant(const std::vector<DatabaseReward>& items, bool automatic);
    static Promise<RewardPtr> GrantOne(const DatabaseReward& item, bool automatic);
};
