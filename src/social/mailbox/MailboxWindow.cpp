/*
 * Shows the player's letters as rows and lets the player read, claim and delete them. Awake wires
 * the buttons and asks the service for the letters; a press on a row makes it current, the letter
 * that the claim and delete buttons act on. Each row holds its own copy of the message, so a
 * change to it must be followed by refreshing the row, the claim button or the unread count.
 * Granted rewards wait in rewardsToShow until the popup has shown them one by one.
 */
#include "social/mailbox/MailboxWindow.h"

#include "api/Player.h"
#include "engine/runtime/Templates.h"
#include "social/mailbox/MailboxManager.h"
#include "telemetry/AnalyticsDispatcher.h"

namespace {

constexpr auto NoMessages = "There are no messages to display right now. Check back later!";
constexpr auto LoadFailed = "There was an error loading your messages. Please try again later.";

void Track(const char* event) {
    AnalyticsDispatcher::SendEvent(event);
}

void TrackError(const char* event, const Error& error) {
    AnalyticsDispatcher::SendErrorEvent(event, Brimwold::Analytics::SeverityLevel::Error, error.what());
}

int PlayerId() {
    return Player::GetEducationUserId();
}

} // namespace

void MessageEntry::Init(MailboxMessage newMessage) {
    message = std::move(newMessage);
    title->SetText(message.title);
    UpdateUI();
}

// Nothing watches the message, so whoever changes isRead or claimed calls this afterwards.
void MessageEntry::UpdateUI() {
    status->SetActive(message.HasReward());
    if (message.HasReward()) {
        status->Set("text", message.reward->claimed ? "CLAIMED" : "REWARD");
        status->Set("color",
                    message.reward->claimed ? Color{0.7176F, 0.7176F, 0.7176F} : Color{1, 0.7333333F, 0.2509804F});
    }
    unreadIcon->SetActive(!message.isRead);
    readIcon->SetActive(message.isRead);
}

// Both ways of deleting ask this first. A reward whose claim is still on its way counts as
// unclaimed, so its row stays until the answer has come.
bool MailboxWindow::HoldsUnclaimedReward(const MailboxMessage& message) {
    return message.HasReward() && !message.reward->claimed;
}

void MailboxWindow::Awake() {
    // Opened before the count has come, the mailbox sets itself up first.
    if (!MailboxManager::isInitialized()) MailboxManager::Init();
    Log::Info("Mailbox opened for {}", Player::GetEducationUserId());
    isMenu = true;
    claimButton->OnClick.Add(this, &MailboxWindow::ClaimCurrentReward);
    deleteButton->OnClick.Add(this, &MailboxWindow::DeleteCurrentMessage);
    markAllReadButton->OnClick.Add(this, &MailboxWindow::MarkAllRead);
    claimAllButton->OnClick.Add(this, &MailboxWindow::ClaimAllRewards);
    deleteAllButton->OnClick.Add(this, &MailboxWindow::DeleteAllClaimed);
    noticeButton->OnClick.Add(this, [this] { notice->SetActive(false); });
    rewardNext->OnClick.Add(this, &MailboxWindow::CloseOrNext);
    // Kept before an animation can change it, because DisplayNextReward grows the card back to
    // this size.
    cardScale = rewardCard->Scale();
    Track("Mailbox_Open");

    ShowPlaceholder("Loading messages...");
    MailboxAPI::GetInstance()
        ->GetMessages(PlayerId(), MailboxManager::game)
        .Then(WhileAlive([this](const std::vector<MailboxMessage>& messages) { ShowMessages(messages); }))
        .Catch(WhileAlive([this](const Error& error) {
            ShowPlaceholder(LoadFailed);
            Log::Error("err loading messages: {}", error.what());
        }));
}

void MailboxWindow::ShowPlaceholder(const std::string& text) {
    content->SetActive(false);
    placeholder->SetText(text);
    placeholder->SetActive(true);
}

// Walking the list backwards puts the newest letter on top: letters 1, 2, 3 become rows 3, 2, 1.
void MailboxWindow::ShowMessages(const std::vector<MailboxMessage>& messages) {
    // The service lists the oldest first.
    for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
        const auto entry = Templates::Create<MessageEntry>("MailboxRow", &entryList->GetObject());
        entry->Init(*message);
        entry->OnClick.Add(this, [this, entry] { LoadMessage(entry); });
        entries.push_back(entry);
    }
    ShowPlaceholder(entries.empty() ? NoMessages : "Choose a message to read it.");
    ReportUnreadCount();
}

void MailboxWindow::LoadMessage(const Ref<MessageEntry>& entry) {
    if (current) current->SetSelected(false);
    // Has to change before ShowClaimButton, which reads the open letter from it.
    current = entry;
    entry->SetSelected(true);
    placeholder->SetActive(false);
    content->SetActive(true);
    messageTitle->SetText(entry->message.title);
    messageBody->SetText(entry->message.body);
    ShowClaimButton();
    MarkRead(entry);
}

// Needs an open letter. Claimed wins over pending, and the button can be pressed only when neither
// holds.
void MailboxWindow::ShowClaimButton() {
    const MailboxMessage& message = current->message;
    claimButton->SetActive(message.HasReward());
    if (!message.HasReward()) return;
    const bool claimed = message.reward->claimed;
    const bool pending = claiming.contains(message.messageId);
    claimButton->SetText(claimed ? "REWARD CLAIMED!" : pending ? "CLAIMING..." : "CLAIM REWARD");
    claimButton->SetInteractable(!claimed && !pending);
}

// The row turns read before the service answers, and a failure is logged without turning it back.
// The early return spares a request for letters already read, which MarkAllRead relies on.
void MailboxWindow::MarkRead(const Ref<MessageEntry>& entry) {
    if (entry->message.isRead) return;
    entry->message.isRead = true;
    entry->UpdateUI();
    ReportUnreadCount();
    MailboxAPI::GetInstance()
        ->ReadMessage(PlayerId(), entry->message.messageId)
        .Then([](const std::string&) { Track("Mailbox_Message_Read"); })
        .Catch([](const Error& error) {
            TrackError("Mailbox_Message_Read", error);
            Log::Error("error reading msg: {}", error.what());
        });
}

void MailboxWindow::MarkAllRead() {
    for (const auto& entry : entries) MarkRead(entry);
}

int MailboxWindow::GetLocalUnreadMessageCount() const {
    // Counted as the badge counts, so that opening the window does not change it.
    std::vector<MailboxMessage> messages;
    for (const auto& entry : entries) messages.push_back(entry->message);
    return MailboxAPI::CountUnread(messages, MailboxManager::game);
}

// Replaces the manager's count with one taken from the rows, so it must follow every change to
// entries or isRead.
void MailboxWindow::ReportUnreadCount() const {
    MailboxManager::SetUnreadMessageCount(GetLocalUnreadMessageCount());
}

void MailboxWindow::ClaimCurrentReward() {
    if (!current || !current->message.HasReward()) return;
    // Another letter may be open when the answer comes, so the answer works on this row and
    // touches the claim button only if the row is still current.
    const Ref<MessageEntry> entry = current;
    if (entry->message.reward->claimed) return Log::Info("Reward already claimed");
    // A second press while the first is on its way would claim again.
    if (!claiming.insert(entry->message.messageId).second) return;
    ShowClaimButton();
    MailboxManager::Claim(entry->message.reward->rewardClaimableId)
        .Then(WhileAlive([this, entry](const std::vector<RewardPtr>& granted) {
            claiming.erase(entry->message.messageId);
            // The list of granted rewards may be short or empty; the letter is claimed all the
            // same, and the manager keeps what it could not grant.
            entry->message.reward->claimed = true;
            entry->UpdateUI();
            if (current == entry) {
                ShowClaimButton();
                claimButton->SetText("Reward claimed!");
            }
            Track("Mailbox_Reward_Claim");
            ShowRewards(granted);
        }))
        .Catch(WhileAlive([this, entry](const Error& error) {
            // The id goes first: ShowClaimButton would otherwise still find the claim pending and
            // keep the button locked.
            claiming.erase(entry->message.messageId);
            if (current == entry) ShowClaimButton();
            TrackError("Mailbox_Reward_Claim", error);
            Log::Error("error in claiming reward: {}", error.what());
        }));
}

void MailboxWindow::ClaimAllRewards() {
    auto granted = std::make_shared<std::vector<RewardPtr>>();
    // Starts at 1 on behalf of the loop, so that no early answer reaches 0 while claims are still
    // being sent. With two claims it climbs to 3, the done() at the end makes it 2, and the two
    // answers bring it to 0, when all rewards are shown together. With nothing to claim it drops
    // from 1 to 0 at once, and the empty list opens no popup.
    auto left = std::make_shared<int>(1);
    // Runs after failed claims too, so one failure does not hold back the rewards of the others.
    auto done = [left, finish = WhileAlive([this, granted] { ShowRewards(*granted); })]() mutable {
        if (--*left == 0) finish();
    };
    for (const auto& entry : entries) {
        // The order of the two tests matters: a letter with nothing to claim must not enter
        // claiming, as no answer would take it out again. A failed insert means that its own
        // button is already claiming it.
        if (!HoldsUnclaimedReward(entry->message) || !claiming.insert(entry->message.messageId).second) continue;
        ++*left;
        MailboxManager::Claim(entry->message.reward->rewardClaimableId)
            .Then(WhileAlive([this, entry, granted](const std::vector<RewardPtr>& rewards) {
                claiming.erase(entry->message.messageId);
                entry->message.reward->claimed = true;
                entry->UpdateUI();
                granted->insert(granted->end(), rewards.begin(), rewards.end());
                Track("Mailbox_Reward_Claim");
            }))
            .Catch(WhileAlive([this, entry](const Error& error) {
                claiming.erase(entry->message.messageId);
                TrackError("Mailbox_Reward_Claim", error);
                Log::Error("Error claiming reward: {}", error.what());
            }))
            .Finally(done);
    }
    if (current) ShowClaimButton();
    done();
}

void MailboxWindow::DeleteCurrentMessage() {
    if (!current) return;
    // The answer acts on the message that was open when it was asked for.
    const Ref<MessageEntry> entry = current;
    if (HoldsUnclaimedReward(entry->message)) return notice->SetActive(true);
    MailboxAPI::GetInstance()
        ->DeleteMessage(PlayerId(), entry->message.messageId)
        .Then(WhileAlive([this, entry](const std::string&) {
            Remove(entry);
            Track("Mailbox_Message_Deleted");
        }))
        .Catch([](const Error& error) {
            TrackError("Mailbox_Message_Deleted", error);
            Log::Error("Error deleting msg: {}", error.what());
        });
}

// Letters without a reward go as well as claimed ones; a single unclaimed reward is enough to
// raise the notice. Rows vanish without waiting for the service, while DeleteCurrentMessage waits
// for its answer.
void MailboxWindow::DeleteAllClaimed() {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (HoldsUnclaimedReward((*entry)->message)) notice->SetActive(true);
    }
    // Remove erases from entries, which would invalidate a loop over entries itself, so the loop
    // walks a copy.
    for (const Ref<MessageEntry>& entry : std::vector(entries)) {
        if (HoldsUnclaimedReward(entry->message)) continue;
        MailboxAPI::GetInstance()->DeleteMessage(PlayerId(), entry->message.messageId).Catch([](const Error& error) {
            TrackError("Mailbox_Message_Deleted", error);
            Log::Error("Error deleting msg: {}", error.what());
        });
        Remove(entry);
    }
    Track("Mailbox_Delete_All_Claimed");
}

// The reference must not point into entries: erasing shifts the elements and would change what it
// refers to midway.
void MailboxWindow::Remove(const Ref<MessageEntry>& entry) {
    std::erase(entries, entry);
    if (current == entry) {
        current = nullptr;
        ShowPlaceholder(entries.empty() ? NoMessages : "Choose a message to read it.");
    }
    entry->Destroy();
    ReportUnreadCount();
}

// While the popup is up, new rewards only join the queue; CloseOrNext or the end of ClosePopup
// brings them forward.
void MailboxWindow::ShowRewards(const std::vector<RewardPtr>& rewards) {
    rewardsToShow.insert(rewardsToShow.end(), rewards.begin(), rewards.end());
    if (!rewardPopup->GetObject().IsActive() && !isAnimating) InitPopup();
}

// The scale is reset because ClosePopup leaves the panel at 0. The reward on show has already left
// the queue: of three rewards two remain, two presses show them and a third closes the popup.
void MailboxWindow::InitPopup() {
    if (rewardsToShow.empty()) return;
    rewardPanel->SetScale(1);
    rewardPopup->SetActive(true);
    ShowReward(rewardsToShow.front());
    rewardsToShow.pop_front();
}

void MailboxWindow::ShowReward(const RewardPtr& reward) {
    rewardCard->Init(reward);
    rewardText->SetText("You earned: \n" + reward->name);
}

void MailboxWindow::CloseOrNext() {
    // A press while the panel moves would skip a reward unseen.
    if (isAnimating) return;
    Log::Info("CloseOrNext:: rewardCount: {}", rewardsToShow.size());
    // Set before the routine starts and cleared by the routine at its end, so presses in between
    // are ignored.
    isAnimating = true;
    StartRoutine(rewardsToShow.empty() ? ClosePopup() : DisplayNextReward());
}

namespace {

// Lasts for one half of a change, so going from one reward to the next takes 1 second. Card and
// panel share it, and so shrink and grow in step.
constexpr float TransitionSeconds = 0.5f;

Routine ShrinkAndGrow(Element& element, float size) {
    co_await element.ScaleTo(0, TransitionSeconds, Ease::InBack);
    co_await element.ScaleTo(size, TransitionSeconds, Ease::OutBack);
}

} // namespace

Routine MailboxWindow::DisplayNextReward() {
    const RewardPtr next = rewardsToShow.front();
    rewardsToShow.pop_front();
    Log::Info("CloseOrNext:: Removing reward: {}", next->name);
    rewardCard->StartRoutine(ShrinkAndGrow(*rewardCard, cardScale));
    co_await rewardPanel->ScaleTo(0, TransitionSeconds, Ease::InBack);
    // The panel is out of sight: the next reward takes the place of the last.
    ShowReward(next);
    co_await rewardPanel->ScaleTo(1, TransitionSeconds, Ease::OutBack);
    isAnimating = false;
}

// The queue is looked at again only after the popup is hidden, because ShowRewards opens nothing
// while it is active, and rewards arriving during the shrinking would stay unseen.
Routine MailboxWindow::ClosePopup() {
    co_await rewardPanel->ScaleTo(0, TransitionSeconds, Ease::InBack);
    rewardText->SetText("");
    rewardPopup->SetActive(false);
    isAnimating = false;
    // Rewards of a claim that answered meanwhile.
    InitPopup();
}
