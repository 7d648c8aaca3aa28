/*
 * Keeps the unread count for the current sign-in and moves rewards from the mailbox service into
 * the player's saved data. Init fetches the count, then retries rewards left over from earlier and
 * claims those marked as automatic. A claim, automatic or by the player, follows one path: the
 * items are written to a stored list by Keep, Grant hands them to GrantOne, and each leaves the
 * list through Forget once it is granted. Answers may arrive after the player has changed, so the
 * sign-in token is compared before they are used.
 */
#include "social/mailbox/MailboxManager.h"

#include "core/QHEventManger.h"
#include "social/mailbox/NewMessageNotification.h"

#include "api/Player.h"
#include "api/PlayerVUviro.h"
#include "api/endpoints/RewardBoxAPI.h"
#include "core/Config.h"
#include "core/Session.h"
#include "engine/json/Records.h"
#include "engine/runtime/Templates.h"
#include "hud/HudState.h"
#include "hud/popups/RewardOverlayScript.h"
#include "net/APIUtils.h"
#include "net/QuillhavenResponseProxy.h"
#include "net/SocketIOWrapper.h"
#include "state/DataBaseManager.h"

using Category = Common::RewardCategory;
using Type = Common::RewardType;

namespace {

/// Rewards that were claimed on the service and are not in the saved base yet.
constexpr auto Ungranted = "mailbox_ungranted";

/// What the manager keeps for the signed-in game, as a part of its Session.
struct Mailbox {
    /// The sign-in that the manager was set up for; empty until its unread count has arrived.
    std::string initializedFor;
    // The sign-in whose count is being fetched. It stops a second Init from sending the same
    // request, and is cleared on success or failure so that a failed one can be tried again.
    std::string initializing;
};

/// Null while nobody is signed in, when there is no mailbox to follow.
Mailbox* State() {
    return Session::CurrentPart<Mailbox>();
}

// A list that is missing or cannot be read counts as empty.
std::vector<DatabaseReward> LoadUngranted() {
    return ReadTyped<std::vector<DatabaseReward>>(DataBaseManager::GetStringQueue(Ungranted).value_or(""))
        .value_or(std::vector<DatabaseReward>{});
}

void SaveUngranted(const std::vector<DatabaseReward>& items) {
    DataBaseManager::SetStringQueue(Ungranted, WriteTyped(items), true);
}

void Keep(const std::vector<DatabaseReward>& items) {
    // Adds to what is stored instead of replacing it, since items of other claims may still be
    // waiting. Equal items stay as separate entries.
    auto kept = LoadUngranted();
    kept.insert(kept.end(), items.begin(), items.end());
    SaveUngranted(kept);
}

void Forget(const DatabaseReward& item) {
    auto kept = LoadUngranted();
    // Removes one entry only, because equal items are separate rewards: if the same item was kept
    // twice, granting it once must leave the other. An item that is not in the list changes
    // nothing.
    if (const auto found = std::ranges::find(kept, item); found != kept.end()) kept.erase(found);
    SaveUngranted(kept);
}

bool IsCurrentSignIn(const std::string& token) {
    return token == APIUtils::getCurrentAuthToken();
}

// Builds the reward from the mailbox item alone, without asking the reward service for its full
// data.
RewardPtr Sparse(const DatabaseReward& item) {
    return MakeReward({.type = static_cast<Type>(item.type),
                       .id = item.id,
                       .name = item.name,
                       .spineSkin = item.spineSkin,
                       .category = static_cast<Category>(item.category),
                       .quantity = item.quantity});
}

} // namespace

// Meant to be called once: a second call would add the handlers again and count each new letter
// twice.
void MailboxManager::Register() {
    DataBaseManager::Events().OnMailboxWanted.AddForever([] {
        Init();
        NewMessageNotification::EnsureShown();
    });
    // The event says nothing of the letter, so each counts, whatever game it is for.
    SocketIOWrapper::OnMailReceived().AddForever([] {
        // Before the first count has arrived a letter is not added, as that count will overwrite
        // the number anyway.
        if (isInitialized()) SetUnreadMessageCount(GetUnreadMessageCount() + 1);
    });
}

bool MailboxManager::isInitialized() {
    const Mailbox& mailbox = Session::Read<Mailbox>();
    // The empty case is tested by itself, or a mailbox that was never set up would match an empty
    // current token. A new sign-in with another token makes this false again until its own count
    // arrives.
    return !mailbox.initializedFor.empty() && IsCurrentSignIn(mailbox.initializedFor);
}

int MailboxManager::GetUnreadMessageCount() {
    return Session::Read<MailboxCount>().unreadMessageCount;
}

void MailboxManager::SetUnreadMessageCount(int count) {
    MailboxCount* unread = Session::CurrentPart<MailboxCount>();
    if (!unread) return;
    // Never drops below zero, even if more letters are marked as read than were counted. Listeners
    // are told on every call, also when the number stays the same.
    unread->unreadMessageCount = std::max(0, count);
    QHEventManger::Raise<&GameEvents::OnMailcountUpdated>(unread->unreadMessageCount);
}

void MailboxManager::Init() {
    const std::string token = APIUtils::getCurrentAuthToken();
    Mailbox* mailbox = State();
    // Makes repeated calls harmless: nothing happens when nobody is signed in, when this sign-in
    // is already set up or when its request is under way. After a failure neither holds, so the
    // next call tries again.
    if (!mailbox || isInitialized() || mailbox->initializing == token) return;
    mailbox->initializing = token;
    // Clears the number of an earlier sign-in while the new one is being fetched. It is written
    // directly, so OnMailcountUpdated is not raised here.
    if (mailbox->initializedFor != token) Session::CurrentPart<MailboxCount>()->unreadMessageCount = 0;
    MailboxAPI::GetInstance()->Init(token, Config::GetSelectedEnvionment(), QuillhavenResponseProxy::GetInstance());
    const int player = Player::GetEducationUserId();
    MailboxAPI::GetInstance()
        ->GetUnreadMessageCount(player, game)
        .Then([token, player](int count) {
            // The state is looked up afresh instead of being captured, because the session may
            // have ended or changed during the request.
            Mailbox* mailbox = State();
            if (!IsCurrentSignIn(token) || !mailbox) return;
            // Set before the count is published, so that a listener asking isInitialized during
            // the event is told yes.
            mailbox->initializedFor = token;
            mailbox->initializing.clear();
            SetUnreadMessageCount(count);
            // Each is forgotten as it is granted.
            if (const auto kept = LoadUngranted(); !kept.empty()) Grant(kept, false);
            CheckForAutoClaim(player);
        })
        .Catch([token](const Error& error) {
            if (Mailbox* mailbox = State(); mailbox && mailbox->initializing == token) mailbox->initializing.clear();
            Log::Info("Error getting message count: {}", error.what());
        });
}

void MailboxManager::CheckForAutoClaim(int educationUserId) {
    MailboxAPI::GetInstance()->GetMessages(educationUserId, game).Then([](const std::vector<MailboxMessage>& messages) {
        for (const MailboxMessage& message : messages) {
            // Letters without a reward, those that wait for the player's own claim and those
            // already claimed are passed over. The rest are claimed one by one, each with its own
            // Catch, so one failure does not stop the others.
            if (!message.HasReward() || !message.reward->autoClaim || message.reward->claimed) continue;
            MailboxAPI::GetInstance()
                ->ClaimReward(Player::GetEducationUserId(), message.reward->rewardClaimableId, game)
                .Then([](const std::vector<DatabaseReward>& items) {
                    // Has to come before Grant: Forget would otherwise find nothing to remove, and
                    // the item kept afterwards would be granted a second time.
                    Keep(items);
                    Grant(items, true).Then([](const std::vector<RewardPtr>& granted) {
                        // With nothing granted there is nothing to show, and whatever failed is
                        // still in the stored list.
                        if (granted.empty()) return;
                        Templates::Create<RewardOverlayScript>("RewardOverlay", {})->DisplayRewardOverlay(granted);
                    });
                })
                .Catch([](const Error& error) { Log::Info("Automatic claim failed: {}", error.what()); });
        }
    });
}

void MailboxManager::Open() {
    UIManager::Open("MailboxWindow");
}

Promise<std::vector<RewardPtr>> MailboxManager::Claim(const std::string& rewardClaimableId) {
    return MailboxAPI::GetInstance()
        ->ClaimReward(Player::GetEducationUserId(), rewardClaimableId, game)
        .Then([](const std::vector<DatabaseReward>& items) {
            // Spent on the service now: kept until granted, so that no failure below loses it.
            Keep(items);
            return Grant(items, false);
        });
}

Promise<std::vector<RewardPtr>> MailboxManager::Grant(const std::vector<DatabaseReward>& items, bool automatic) {
    Promise<std::vector<RewardPtr>> done;
    auto granted = std::make_shared<std::vector<RewardPtr>>();
    // Starts at the full number of items, so the count is right even if a grant finishes while the
    // loop is still running. With three items of which one fails, the promise resolves after the
    // third answer with two rewards, in the order in which they finished.
    auto left = std::make_shared<std::size_t>(items.size());
    // The loop does not run for an empty list, so without this the promise would never settle.
    if (items.empty()) done.Resolve({});
    for (const DatabaseReward& item : items) {
        GrantOne(item, automatic).Then([=](const RewardPtr& reward) {
            if (reward) granted->push_back(reward);
            if (--*left == 0) done.Resolve(*granted);
        });
    }
    return done;
}

/// Resolves with the reward once it is in the saved base, or with null when it stays kept for a later try.
Promise<RewardPtr> MailboxManager::GrantOne(const DatabaseReward& item, bool automatic) {
    Promise<RewardPtr> done;
    const std::string token = APIUtils::getCurrentAuthToken();
    // Only this currency, and only from an automatic claim, is added straight to the balance;
    // everything else goes through the reward service below.
    if (automatic && item.category == int(Category::Consumable) && item.type == int(Type::NumRAroz)) {
        PlayerVUviro::AdjustCoinData(item.quantity, false, [=](bool success) {
            if (!success || !IsCurrentSignIn(token)) {
                Log::Error("Error Adjusting RAroz Data");
                return done.Resolve(nullptr);
            }
            Log::Info("RAroz Data Adjusted");
            Forget(item);
            done.Resolve(Sparse(item));
        });
        return done;
    }
    RewardBoxAPI::GetFullReward(item.category, item.type, "", std::to_string(item.id),
                                [=](int status, const std::string& text) {
                                    const auto full = status == 200 ? ReadFlat<Reward>(text) : std::nullopt;
                                    if (!full || !IsCurrentSignIn(token)) {
                                        Log::Error("Error Getting Skins By Type & ID{} code: {}", text, status);
                                        return done.Resolve(nullptr);
                                    }
                                    const RewardPtr reward = MakeReward(*full);
                                    // Saved first and forgotten after, so that a stop between the
                                    // two leaves the item in the list instead of losing it.
                                    DataBaseManager::AddRewards(reward->GetSceneRewardData(), true);
                                    Forget(item);
                                    done.Resolve(reward);
                                });
    return done;
}
