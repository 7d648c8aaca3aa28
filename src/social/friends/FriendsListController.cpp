/*
 * Drives the friends page: three tabs that fill one list of cards, an invite box, and the popup of
 * the card last tapped. A tab click notes the tab and recounts the friendships, clears the list,
 * then fills it when the server answers. Two fields tie these steps together: the load counter,
 * which tells a current answer from a stale one, and the tab, which decides what the popup shows.
 * The popup only raises events; the request and name stored when it opened say whom they concern.
 * Accepting, removing and asking all end by clicking a tab again, which rebuilds the list.
 */
#include "social/friends/FriendsListController.h"

#include "api/Player.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "scene/SceneManager.h"
#include "state/DataBaseManager.h"
#include "telemetry/AnalyticsController.h"
#include "telemetry/AnalyticsDispatcher.h"

namespace {

constexpr auto NotLoaded = "This list could not be loaded. Please try again later.";
constexpr float LoadingLimit = 10;

bool IsMine(const std::string& username) {
    return username == Player::GetUsername();
}

} // namespace

// A card.

void FriendCardController::SetData(const FriendRequest& request) {
    reqData = request;
    // Marks only requests the player sent that are still unanswered. A pending request from
    // someone else is left unmarked, and its card shows the sender's name.
    pendingBG->SetActive(request.status == "pending" && IsMine(request.fromUsername));
    friendName = IsMine(request.fromUsername) ? request.toUsername : request.fromUsername;
    ShowCard();
}

void FriendCardController::SetData(const Leaderboard::RowData& classmate) {
    // reqData stays at its default here, so ShowPopup looks the request up by name for cards of
    // this kind.
    friendName = classmate.username;
    pendingBG->SetActive(false);
    ShowCard();
}

void FriendCardController::ShowCard() {
    username->SetText(friendName);
    // Blanked so that the card shows no number until its info has come. Without a card record in
    // the answer it stays blank, and only the name is shown.
    numShards->SetText("");
    FriendsList::GetFriendCardInfo(friendName, WhileAlive([this] {
                                       const auto& card = FriendsList::Read().friendCardData;
                                       if (!card) return;
                                       if (card->avatarData) avaThumb->ShowCompleteAvatar(*card->avatarData, true);
                                       numShards->SetText(FormatN0(card->NumShards));
                                   }));
}

// The page.

int FriendsListController::CountFriends(const FriendsList::Requests& requests) {
    // With two accepted and three pending requests received, and four sent, the count is 2 + 4 =
    // 6. ClickFriends lists the same set.
    return static_cast<int>(std::ranges::count(requests.received, "accepted", &FriendRequest::status) +
                            requests.sent.size());
}

void FriendsListController::Awake() {
    instance = this;
    friendsBtn->OnClick.Add(this, &FriendsListController::ClickFriends);
    requestsBtn->OnClick.Add(this, &FriendsListController::ClickRequests);
    classmatesBtn->OnClick.Add(this, &FriendsListController::ClickClassmates);
    inviteBtn->OnClick.Add(this, &FriendsListController::ClickInvite);
    sendInvite->OnClick.Add(this, &FriendsListController::InviteFriend);
    inputField->OnSubmit.Add(this, [this](const std::string&) { InviteFriend(); });
    closeInvite->OnClick.Add(this, &FriendsListController::CloseInviteWindow);
    popup->OnAccept.Add(this, &FriendsListController::AcceptFriend);
    popup->OnRemove.Add(this, &FriendsListController::RemoveFriend);
    popup->OnAsk.Add(this, [this] {
        AnalyticsDispatcher::TrackWindowEvent(*this, "ClickBtn:AddFriend");
        Ask(popupName);
    });
    // The handlers are all attached before the first list is requested. Requests waiting for an
    // answer take precedence over the friends tab.
    FriendsList::GetPendingRequestsNum() > 0 ? ClickRequests() : ClickFriends();
}

void FriendsListController::SelectTab(Tab newTab) {
    tab = newTab;
    numFriends = 0;
    // This recount is separate from the list the tab draws. It keeps the requests that RequestWith
    // searches and the number that the friend limit is checked against, so it runs on every tab,
    // including the one for classmates.
    FriendsList::GetFriendRequests(WhileAlive([this](const FriendsList::Requests& answer) {
        requests = answer;
        numFriends = CountFriends(requests);
        AnalyticsController::SetFriendData(int(requests.received.size()), int(requests.sent.size()), numFriends);
    }));
    FriendsList::GetClassmates(WhileAlive([this](const Leaderboard::Rows& rows) {
        classmateNames.clear();
        // Kept for CheckInvite, which refuses to invite a classmate by name.
        for (const auto& row : rows.rows) classmateNames.push_back(row.username);
    }));
    const std::pair<Tab, Button*> buttons[] = {
        {Tab::Friends, &*friendsBtn}, {Tab::Requests, &*requestsBtn}, {Tab::Classmates, &*classmatesBtn}};
    for (const auto& [each, button] : buttons) button->SetSelected(each == tab);
}

void FriendsListController::StartLoading() {
    // A new number makes every earlier answer and timer stale. The click handlers must therefore
    // call this before they capture load, or they would drop their own answer.
    ++load;
    for (const auto& card : std::exchange(cards, {})) card->Destroy();
    message->SetActive(false);
    loading->SetActive(true);
    // The lists call back only when they arrive, so a failure would otherwise spin for ever.
    After(LoadingLimit, [this, asked = load] {
        // Does nothing if another list was requested meanwhile or this one has already finished.
        // The counter is left alone, so a late answer still fills the list, and FinishLoading then
        // replaces the error text.
        if (asked != load || !loading->GetObject().IsActive()) return;
        loading->SetActive(false);
        message->SetText(NotLoaded);
        message->SetActive(true);
    });
}

void FriendsListController::FinishLoading(const std::string& emptyText) {
    loading->SetActive(false);
    message->SetText(emptyText);
    // Call this after the cards are added: the text is shown only when there are none.
    message->SetActive(cards.empty());
}

template <class Record>
void FriendsListController::AddCard(const Record& record) {
    const auto card = Templates::Create<FriendCardController>("FriendCard", &itemsContainer->GetObject());
    card->SetData(record);
    card->OnClick.Add(this, [this, card] {
        AnalyticsDispatcher::TrackWindowEvent(*this, "ClickBtn:FriendCard");
        Log::Info("Clicking: {}", card->friendName);
        // The card is read at the moment of the tap, and ShowPopup combines it with the tab then
        // selected.
        ShowPopup(card->reqData, card->friendName);
    });
    cards.push_back(card);
}

void FriendsListController::ClickFriends() {
    AnalyticsDispatcher::TrackWindowEvent(*this, "ClickBtn:Friends");
    SelectTab(Tab::Friends);
    StartLoading();
    FriendsList::GetFriendRequests(WhileAlive([this, asked = load](const FriendsList::Requests& requests) {
        // If the player taps Friends and then Requests, load has moved on from, say, 4 to 5, and
        // the answer that captured 4 adds no cards to the newer list.
        if (asked != load) return;
        for (const auto& request : requests.received) {
            if (request.status == "accepted") AddCard(request);
        }
        for (const auto& request : requests.sent) AddCard(request);
        FinishLoading("You don't have any friends yet.");
    }));
}

void FriendsListController::ClickRequests() {
    AnalyticsDispatcher::TrackWindowEvent(*this, "ClickBtn:Requests");
    SelectTab(Tab::Requests);
    StartLoading();
    FriendsList::GetFriendRequests(WhileAlive([this, asked = load](const FriendsList::Requests& requests) {
        if (asked != load) return;
        for (const auto& request : requests.received) {
            if (request.status == "pending") AddCard(request);
        }
        FinishLoading("You don't have any friend requests right now.");
    }));
}

void FriendsListController::ClickClassmates() {
    AnalyticsDispatcher::TrackWindowEvent(*this, "ClickBtn:Classmates");
    SelectTab(Tab::Classmates);
    StartLoading();
    FriendsList::GetClassmates(WhileAlive([this, asked = load](const Leaderboard::Rows& rows) {
        if (asked != load) return;
        for (const auto& row : rows.rows) {
            // The class list may hold the player too, who gets no card.
            if (row.username != Player::GetUsername()) AddCard(row);
        }
        FinishLoading("You do not belong to a class.");
    }));
}

void FriendsListController::ClickInvite() {
    AnalyticsDispatcher::TrackWindowEvent(*this, "ClickBtn:Invite");
    if (numFriends >= MaxFriends) return UIManager::ShowAlert("Sorry, you cannot have more than 50 friends.", 3);
    inviteWindow->SetActive(true);
    inputField->SetText("");
    inputField->Focus();
}

std::string FriendsListController::CheckInvite(const std::string& typed) const {
    // Classmates are compared exactly, while the player's own name below is compared without
    // regard to case: "KIM" is refused for a player called "Kim".
    if (std::ranges::count(classmateNames, typed) > 0) return "This player is already in your class!";
    if (typed.empty()) return "Please enter a username.";
    if (ToLower(typed) == ToLower(Player::GetUsername())) return "You can't be friends with yourself.";
    return "";
}

void FriendsListController::InviteFriend() {
    AnalyticsDispatcher::TrackWindowEvent(*this, "ClickBtn:InviteFriend");
    const std::string typed = inputField->Text();
    if (const std::string refusal = CheckInvite(typed); !refusal.empty()) {
        // Closing also reloads the friends tab. The accepted path below only hides the window,
        // because Ask reloads once the server has answered.
        CloseInviteWindow();
        return UIManager::ShowAlert(refusal, 3);
    }
    inviteWindow->SetActive(false);
    Ask(typed);
}

void FriendsListController::Ask(const std::string& username) {
    const FriendRequest request{.toUsername = username, .fromUsername = Player::GetUsername()};
    Log::Info("reqData: {} to {}", request.fromUsername, request.toUsername);
    AnalyticsController::SendFriendRequest(request.toUsername);
    // The server's refusal is shown by the request; the list is reloaded once it has answered.
    DataBaseManager::SendFriendRequest(request, WhileAlive([this](bool) {
                                           // Ask is reached both from the popup and from the
                                           // invite window, so the popup may not be open.
                                           if (popup->IsActive()) popup->Close();
                                           ClickFriends();
                                       }));
}

void FriendsListController::CloseInviteWindow() {
    inviteWindow->SetActive(false);
    ClickFriends();
}

FriendRequest FriendsListController::RequestWith(const std::string& name) const {
    for (const auto* list : {&requests.received, &requests.sent}) {
        for (const FriendRequest& request : *list) {
            // The player is on one side of these requests, so a match on either side finds the
            // other child. Received requests are searched first.
            if (request.fromUsername == name || request.toUsername == name) return request;
        }
    }
    return {};
}

void FriendsListController::ShowPopup(const FriendRequest& card, const std::string& name) {
    // A classmate's card carries no request: the one between the two children, if there is one, is looked up.
    const FriendRequest request = tab == Tab::Classmates ? RequestWith(name) : card;
    // Stored for AcceptFriend and RemoveFriend, whose events carry no arguments; the name serves
    // Ask in the same way.
    requestData = request;
    popupName = name;
    // Only the receiver can accept. For a classmate without a request the status is empty, so the
    // popup offers to ask and neither accept nor remove.
    const bool received = request.status == "pending" && !IsMine(request.fromUsername);
    const bool profile = (tab == Tab::Friends && request.status == "accepted") || tab == Tab::Classmates;
    popup->SetData(request, name, profile,
                   {.accept = received, .remove = !request.status.empty(), .ask = request.status.empty()});
}

void FriendsListController::AcceptFriend() {
    AnalyticsDispatcher::TrackWindowEvent(*this, "ClickBtn:AcceptFriend");
    // Accepting adds a friend, so the limit applies here as it does to invitations: at 50 the
    // popup closes and nothing is sent.
    if (numFriends >= MaxFriends) {
        UIManager::ShowAlert("Sorry, you cannot have more than 50 friends.", 3);
        return popup->Close();
    }
    AnalyticsController::AcceptFriendRequest(popupName);
    DataBaseManager::AcceptFriend(requestData, WhileAlive([this](bool) {
                                      popup->Close();
                                      SceneManager::UpdateFriendReqAlert();
                                      ClickRequests();
                                  }));
}

void FriendsListController::RemoveFriend() {
    AnalyticsDispatcher::TrackWindowEvent(*this, "ClickBtn:RemoveFriend");
    DataBaseManager::DeleteFriend(requestData, WhileAlive([this](bool) {
                                      popup->Close();
                                      SceneManager::UpdateFriendReqAlert();
                                      // Returns to the requests tab if the removal began there;
                                      // from the classmates tab it goes to friends.
                                      tab == Tab::Requests ? ClickRequests() : ClickFriends();
                                  }));
}
