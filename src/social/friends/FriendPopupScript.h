#pragma once

#include "api/FriendsList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "hud/thumbnails/AssetThumbnail.h"
#include "hud/thumbnails/AvatarThumb.h"

class RewardItemScript;

/// A building or figment of a friend's haven, at the friend's level; greyed when the friend has none.
class LevelTile : public Element {
public:
    void SetData(const ItemsCollection::ItemData& building, int level);
    void SetData(const TroopCollection::ItemData& troop, int level);

private:
    void ShowLevel(int level);

    Child<AssetThumbnail> thumb{this, "AssetThumb"};
    Child<Label> levelText{this, "Level"};
    Child<Element> greyBG{this, "GreyBG"};
};

/// The popup that a card of the friends page opens. For a friend or a classmate it is a profile in four views (stats
/// with the taunt, figments, buildings and rewards), read from the friend's saved base; for a request it says who
/// asked. Its buttons accept, remove, and challenge a friend to a battle; the page does the first two, since it
/// reloads its lists afterwards.
class FriendPopupScript : public Element {
public:
    /// What the popup's buttons offer besides a challenge, which is for friends.
    struct Offers {
        bool accept = false;
        bool remove = false;
        /// A classmate who is not a friend yet may be asked.
        bool ask = false;
    };

    static inline Ref<FriendPopupScript> instance;

    Event<> OnAccept;
    /// After the player has confirmed.
    Event<> OnRemove;
    Event<> OnAsk;
    Event<> OnClose;

    /// Without `profile`, the popup only says whether the request was received or sent.
    void SetData(const FriendRequest& request, const std::string& name, bool profile, Offers offers);
    void Close();

    /// The level of the friend's Hatch, which decides the figments the friend can have; 1 without one.
    static int GetHatchLevel(const std::map<int, int>& buildingLevels);
    /// A figment's level on the profile: its own, else 1, or 0 when the Hatch is too low for it.
    static int TroopLevel(const TroopCollection::ItemData& troop, const std::map<int, int>& troopLevels, int hatchLvl);
    /// The buildings that the profile lists, in its order: defences, the hall, army, resources, decorations.
    static std::vector<const ItemsCollection::ItemData*> ProfileBuildings();

private:
    void OnAttach() override;
    void ShowProfile(const FriendsList::FriendData& friendData);
    std::array<Element*, 4> Views();
    void DisplayLayout(Element& layout, Button& button);
    void DisplayStats();
    void DisplayTroops();
    void DisplayBuildings();
    void DisplayRewards();
    void SetInfo();
    void ClearItemsList();
    void ChallengeFriend();

    Child<Label> username{this, "PopupUsername"};
    Child<Button> closeButton{this, "ClosePopup"};
    Child<AvatarThumb> fullAvatar{this, "FullAvatar"};
    Child<Label> message{this, "ProfileMessage"};
    Child<Element> tabs{this, "ProfileTabs"};
    Child<Button> statsBtn{this, "StatsBtn"};
    Child<Button> troopsBtn{this, "TroopsBtn"};
    Child<Button> buildingsBtn{this, "BuildingsBtn"};
    Child<Button> rewardsBtn{this, "RewardsBtn"};
    Child<Element> statsLayout{this, "StatsLayout"};
    Child<ScrollView> troopsLayout{this, "TroopsLayout"};
    Child<ScrollView> buildingsLayout{this, "BuildingsLayout"};
    Child<Element> rewardsLayout{this, "RewardsLayout"};
    Child<ScrollView> rewardItems{this, "RewardItems"};
    Child<Label> rewardsMessage{this, "RewardsMessage"};
    Child<Label> numShards{this, "StatShards"};
    Child<Label> zodevNum{this, "ZodevNum"};
    Child<Label> ridiravurevNum{this, "RidiravurevNum"};
    Child<AvatarThumb> avaHead{this, "AvaHead"};
    Child<AvatarThumb> avaCostume{this, "AvaCostume"};
    Child<AvatarThumb> avaDance{this, "AvaDance"};
    Child<Element> avaMessageContainer{this, "AvaMessageContainer"};
    Child<Label> avaMessage{this, "AvaMessage"};
    Child<Element> avaEmojiMessageContainer{this, "AvaEmojiMessageContainer"};
    Child<Label> avaEmojiMessage{this, "AvaEmojiMessage"};
    Child<Image> messageEmojiSprite{this, "MessageEmojiSprite"};
    Child<Button> acceptBtn{this, "AcceptBtn"};
    Child<Button> removeBtn{this, "RemoveBtn"};
    Child<Button> addFriendBtn{this, "AddFriendBtn"};
    Child<Button> challengeBtn{this, "ChallengeBtn"};
    Child<Element> shieldBlocker{this, "ShieldBlocker"};

    std::string friendName;
    /// The friend's record as it was fetched for this opening; none until it has come.
    std::optional<FriendsList::FriendData> friendData;
    std::vector<Ref<Element>> tiles;
    /// Counts the openings; the answer for an older one is dropped.
    int opened = 0;
};
