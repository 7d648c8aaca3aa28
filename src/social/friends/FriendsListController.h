#pragma once

#include "api/FriendsList.h"
#include "core/windows/ITrackableWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "hud/thumbnails/AvatarThumb.h"
#include "social/friends/FriendPopupScript.h"

/// One friend, request or classmate of the friends page. A tap opens the matching popup.
class FriendCardController : public Button {
public:
    void SetData(const FriendRequest& request);
    void SetData(const Leaderboard::RowData& classmate);

    /// Empty on a classmate's card.
    FriendRequest reqData;
    /// The other player's username.
    std::string friendName;

private:
    void ShowCard();

    Child<Label> username{this, "Username"};
    Child<Label> numShards{this, "NumShards"};
    Child<Element> pendingBG{this, "PendingBG"};
    Child<AvatarThumb> avaThumb{this, "AvaThumb"};
};

/// The friends page of the player menu. A list answers only the tab that asked for it, and every change of a
/// friendship reloads the list once the server has answered.
class FriendsListController : public Component, public ITrackableWindow {
public:
    static constexpr int MaxFriends = 50;
    enum class Tab { Friends, Requests, Classmates, Invite };

    static inline Ref<FriendsListController> instance;

    std::string WindowID() const override { return "FriendsWindow"; }

    void ShowPopup(const FriendRequest& request, const std::string& name);
    /// Received requests that were accepted, and every request sent.
    static int CountFriends(const FriendsList::Requests& requests);
    /// The refusal of a typed username, or empty when it may be sent.
    std::string CheckInvite(const std::string& typed) const;

private:
    void Awake() override;
    void SelectTab(Tab tab);
    void ClickFriends();
    void ClickRequests();
    void ClickClassmates();
    void ClickInvite();
    void InviteFriend();
    /// Sends a friend request to the username.
    void Ask(const std::string& username);
    /// The request between the player and that child, or an empty one.
    FriendRequest RequestWith(const std::string& name) const;
    void CloseInviteWindow();
    void StartLoading();
    void FinishLoading(const std::string& emptyText);
    template <class Record>
    void AddCard(const Record& record);
    void AcceptFriend();
    void RemoveFriend();

    Child<Button> friendsBtn{this, "FriendsBtn"};
    Child<Button> requestsBtn{this, "RequestsBtn"};
    Child<Button> classmatesBtn{this, "ClassmatesBtn"};
    Child<Button> inviteBtn{this, "InviteBtn"};
    Child<ScrollView> itemsContainer{this, "ItemsContainer"};
    Child<Label> message{this, "Message"};
    Child<Element> loading{this, "Loading"};
    Child<Element> inviteWindow{this, "InviteWindow"};
    Child<InputField> inputField{this, "InputField"};
    Child<Button> sendInvite{this, "SendInvite"};
    Child<Button> closeInvite{this, "CloseInvite"};
    Child<FriendPopupScript> popup{this, "FriendPopup"};

    Tab tab = Tab::Friends;
    /// Counts the lists asked for; an answer for an older one is dropped.
    int load = 0;
    int numFriends = 0;
    std::vector<std::string> classmateNames;
    std::vector<Ref<FriendCardController>> cards;
    /// As the last recount fetched them.
    FriendsList::Requests requests;
    FriendRequest requestData;
    std::string popupName;
};
