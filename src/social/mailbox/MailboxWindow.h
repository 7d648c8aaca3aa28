#pragma once

#include <deque>
#include <set>

#include "core/windows/ITrackableWindow.h"
#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "hud/rewards/AssetCard.h"
#include "social/mailbox/MailboxAPI.h"

/// One message of the mailbox's list.
class MessageEntry : public Button {
public:
    void Init(MailboxMessage newMessage);
    void UpdateUI();

    MailboxMessage message;

private:
    Child<Label> title{this, "Title"};
    Child<Element> status{this, "Status"};
    Child<Element> unreadIcon{this, "Unread"};
    Child<Element> readIcon{this, "Read"};
};

/// The mailbox: the player's letters, the open one, and its reward. Claims go through the manager, which grants them
/// even when this window is closed before the answer; the window only shows what came of them.
class MailboxWindow : public WindowScript, public ITrackableWindow {
public:
    std::string WindowID() const override { return "MailboxWindow"; }

    int GetLocalUnreadMessageCount() const;

private:
    void Awake() override;
    void ShowMessages(const std::vector<MailboxMessage>& messages);
    void ShowPlaceholder(const std::string& text);
    void LoadMessage(const Ref<MessageEntry>& entry);
    void MarkRead(const Ref<MessageEntry>& entry);
    void MarkAllRead();
    void ClaimCurrentReward();
    void ClaimAllRewards();
    void DeleteCurrentMessage();
    void DeleteAllClaimed();
    void Remove(const Ref<MessageEntry>& entry);
    void ReportUnreadCount() const;
    void ShowClaimButton();
    void ShowRewards(const std::vector<RewardPtr>& rewards);
    void InitPopup();
    void ShowReward(const RewardPtr& reward);
    void CloseOrNext();
    Routine DisplayNextReward();
    Routine ClosePopup();

    static bool HoldsUnclaimedReward(const MailboxMessage& message);

    Child<ScrollView> entryList{this, "Entries"};
    Child<Label> placeholder{this, "Placeholder"};
    Child<Element> content{this, "Content"};
    Child<Label> messageTitle{this, "MessageTitle"};
    Child<Label> messageBody{this, "MessageBody"};
    Child<Button> claimButton{this, "Claim"};
    Child<Button> deleteButton{this, "Delete"};
    Child<Button> markAllReadButton{this, "MarkAllRead"};
    Child<Button> claimAllButton{this, "ClaimAll"};
    Child<Button> deleteAllButton{this, "DeleteAllClaimed"};
    Child<Element> notice{this, "Notice"};
    Child<Button> noticeButton{this, "NoticeOk"};
    Child<Element> rewardPopup{this, "RewardPopup"};
    /// Shrinks and grows back between two rewards, and shrinks away after the last.
    Child<Element> rewardPanel{this, "RewardPanel"};
    Child<Label> rewardText{this, "RewardText"};
    Child<AssetCard> rewardCard{this, "RewardCard"};
    Child<Button> rewardNext{this, "RewardNext"};

    std::vector<Ref<MessageEntry>> entries;
    Ref<MessageEntry> current;
    /// Messages whose claim has not answered yet.
    std::set<int> claiming;
    std::deque<RewardPtr> rewardsToShow;
    bool isAnimating = false;
    float cardScale = 1;
};
