#include "social/friends/FriendPopupScript.h"

#include "api/AvatarMessage.h"
#include "core/Constants.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Numbers.h"
#include "hud/gates/ChallengeBuildings.h"
#include "hud/help/HelpfulErrorWindowScript.h"
#include "hud/rewards/RewardItemScript.h"
#include "scene/SceneManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"

using Common::BuildingType;

namespace {

constexpr auto NotLoaded = "This profile could not be loaded. Please try again later.";
constexpr float LoadingLimit = 10;
constexpr auto DefaultTaunt = "Think you can take down my haven? In your dreams!";

} // namespace

// A tile.

void LevelTile::SetData(const ItemsCollection::ItemData& building, int level) {
    thumb->SetBuildingSkin(building, "default", "default", std::max(level, 1));
    ShowLevel(level);
}

void LevelTile::SetData(const TroopCollection::ItemData& troop, int level) {
    thumb->SetTroopSkin(troop, "default", -1, -1, false);
    ShowLevel(level);
}

void LevelTile::ShowLevel(int level) {
    levelText->SetText(fmt::format("Lv {}", level));
    levelText->SetActive(level > 0);
    greyBG->SetActive(level == 0);
    thumb->SetAlpha(level == 0 ? 0.45f : 1);
}

// The popup.

void FriendPopupScript::OnAttach() {
    instance = this;
    closeButton->OnClick.Add(this, &FriendPopupScript::Close);
    acceptBtn->OnClick.Add(this, [this] { OnAccept.Raise(); });
    addFriendBtn->OnClick.Add(this, [this] {
        addFriendBtn->SetInteractable(false);
        OnAsk.Raise();
    });
    removeBtn->OnClick.Add(this, [this] {
        UIManager::ShowConfirm(fmt::format("Are you sure you want to remove {}?", friendName),
                               WhileAlive([this] { OnRemove.Raise(); }));
    });
    challengeBtn->OnClick.Add(this, &FriendPopupScript::ChallengeFriend);
    statsBtn->OnClick.Add(this, &FriendPopupScript::DisplayStats);
    troopsBtn->OnClick.Add(this, &FriendPopupScript::DisplayTroops);
    buildingsBtn->OnClick.Add(this, &FriendPopupScript::DisplayBuildings);
    rewardsBtn->OnClick.Add(this, &FriendPopupScript::DisplayRewards);
}

void FriendPopupScript::SetData(const FriendRequest& request, const std::string& name, bool profile, Offers offers) {
    friendName = name;
    // Nothing of the one looked at before may show while this one loads.
    friendData.reset();
    ClearItemsList();
    username->SetText(name);
    fullAvatar->ChangeAvatar(Constants::defaultHead, Constants::defaultCostume);
    for (Element* view : Views()) view->SetActive(false);
    tabs->SetActive(false);
    message->SetActive(true);
    acceptBtn->SetActive(offers.accept);
    removeBtn->SetActive(offers.remove);
    addFriendBtn->SetActive(offers.ask);
    addFriendBtn->SetInteractable(true);
    // Only a friend can be challenged, and only once the profile has said whether a shield is up.
    challengeBtn->SetActive(request.status == "accepted");
    challengeBtn->SetInteractable(false);
    shieldBlocker->SetActive(false);
    SetActive(true);
    if (!profile) {
        message->SetText(offers.accept ? "wants to be your friend." : "has not answered yet.");
        // Of a request, only the card: the other child's look.
        return FriendsList::GetFriendCardInfo(name, WhileAlive([this, asked = ++opened] {
                                                  const auto& card = FriendsList::Read().friendCardData;
                                                  if (asked != opened || !card || !card->avatarData) return;
                                                  AvatarData look = *card->avatarData;
                                                  look.FixCostumeIssues();
                                                  fullAvatar->ChangeAvatar(look.head, look.body);
                                              }));
    }
    message->SetText("Loading...");
    // The record is asked for only once, and a failure does not answer at all.
    After(LoadingLimit, [this, asked = opened + 1] {
        if (asked == opened && !friendData) message->SetText(NotLoaded);
    });
    FriendsList::GetFriendInfo(name, WhileAlive([this, asked = ++opened] {
                                   if (asked != opened) return;
                                   if (!FriendsList::Read().friendData) {
                                       Log::Error("FPScript: Friend data is null, cannot instantiate friend");
                                       return message->SetText(NotLoaded);
                                   }
                                   ShowProfile(*FriendsList::Read().friendData);
                               }));
}

void FriendPopupScript::ShowProfile(const FriendsList::FriendData& fetched) {
    friendData = fetched;
    if (friendData->avatarData) {
        friendData->avatarData->FixCostumeIssues();
        fullAvatar->ChangeAvatar(friendData->avatarData->head, friendData->avatarData->body);
    }
    message->SetActive(false);
    tabs->SetActive(true);
    shieldBlocker->SetActive(friendData->hasShield);
    challengeBtn->SetInteractable(!friendData->hasShield);
    DisplayStats();
}

void FriendPopupScript::Close() {
    ++opened;
    ClearItemsList();
    SetActive(false);
    OnClose.Raise();
}

std::array<Element*, 4> FriendPopupScript::Views() {
    return {&*statsLayout, &*troopsLayout, &*buildingsLayout, &*rewardsLayout};
}

void FriendPopupScript::DisplayLayout(Element& layout, Button& button) {
    ClearItemsList();
    for (Element* view : Views()) view->SetActive(view == &layout);
    for (Button* tab : {&*statsBtn, &*troopsBtn, &*buildingsBtn, &*rewardsBtn}) tab->SetSelected(tab == &button);
}

void FriendPopupScript::DisplayStats() {
    if (!friendData) return;
    DisplayLayout(*statsLayout, *statsBtn);
    SetInfo();
}

void FriendPopupScript::DisplayTroops() {
    if (!friendData) return;
    DisplayLayout(*troopsLayout, *troopsBtn);
    const int hatchLvl = GetHatchLevel(friendData->buildingLevels);
    for (const auto& troop : Items::AllTroops().list) {
        if (!troop.ShouldShowInShop()) continue;
        const auto tile = Templates::Create<LevelTile>("LevelTile", &troopsLayout->GetObject());
        tile->SetData(troop, TroopLevel(troop, friendData->troopLevels, hatchLvl));
        tiles.push_back(tile);
    }
}

void FriendPopupScript::DisplayBuildings() {
    if (!friendData) return;
    DisplayLayout(*buildingsLayout, *buildingsBtn);
    for (const auto* building : ProfileBuildings()) {
        const auto found = friendData->buildingLevels.find(building->id);
        const auto tile = Templates::Create<LevelTile>("LevelTile", &buildingsLayout->GetObject());
        tile->SetData(*building, found == friendData->buildingLevels.end() ? 0 : found->second);
        tiles.push_back(tile);
    }
}

void FriendPopupScript::DisplayRewards() {
    if (!friendData) return;
    DisplayLayout(*rewardsLayout, *rewardsBtn);
    for (int index = 0; const RewardPtr& reward : friendData->rewards) {
        if (!reward) continue;
        const auto tile = Templates::Create<RewardItemScript>("FriendRewardTile", &rewardItems->GetObject());
        tile->SetItemInfo(reward, index++);
        tile->RewardThumb->SetScale(0.6f);
        tiles.push_back(tile);
    }
    rewardsMessage->SetText(tiles.empty() ? friendName + " doesn't have any rewards yet!" : "");
}

void FriendPopupScript::SetInfo() {
    numShards->SetText(FormatN0(friendData->NumShards));
    zodevNum->SetText(FormatN0(friendData->zodev));
    ridiravurevNum->SetText(FormatN0(friendData->ridiravurev));
    // A friend whose base has no avatar yet is shown in the default look, saying the default taunt.
    const AvatarData avatar = friendData->avatarData.value_or(AvatarData{});
    avaHead->ChangeAvatar(avatar.head, avatar.body);
    avaHead->ShowAll(false, true, false);
    avaCostume->ChangeAvatar(avatar.head, avatar.body);
    avaCostume->ShowAll(false, false, false);
    avaDance->ChangeAvatar(avatar.head, avatar.body);
    avaDance->ShowAvatarDance(avatar.dance);
    avaMessage->SetText(DefaultTaunt);
    avaMessageContainer->SetActive(true);
    avaEmojiMessageContainer->SetActive(false);
    GetFullMessage(avatar, WhileAlive([this, id = avatar.message, asked = opened](const std::string& text) {
                       if (asked != opened) return;
                       // Taunts are written by other children: they are shown as plain text.
                       const std::string taunt = text.empty() ? DefaultTaunt : text;
                       const std::string sprite = Items::FindMessageItemSprite(id);
                       avaMessageContainer->SetActive(sprite.empty());
                       avaEmojiMessageContainer->SetActive(!sprite.empty());
                       avaMessage->SetText(taunt);
                       avaEmojiMessage->SetText(taunt);
                       if (!sprite.empty()) messageEmojiSprite->SetIcon(sprite);
                   }));
}

void FriendPopupScript::ClearItemsList() {
    for (const auto& tile : std::exchange(tiles, {})) tile->Destroy();
}

int FriendPopupScript::GetHatchLevel(const std::map<int, int>& buildingLevels) {
    const auto found = buildingLevels.find(Constants::HatchId);
    return found == buildingLevels.end() ? 1 : found->second;
}

int FriendPopupScript::TroopLevel(const TroopCollection::ItemData& troop, const std::map<int, int>& troopLevels,
                                  int hatchLvl) {
    if (const auto found = troopLevels.find(troop.id); found != troopLevels.end()) return found->second;
    return hatchLvl < troop.barracksLevelReq ? 0 : 1;
}

std::vector<const ItemsCollection::ItemData*> FriendPopupScript::ProfileBuildings() {
    std::vector<const ItemsCollection::ItemData*> buildings = Items::GetBuildingsOfType(BuildingType::Defenses);
    if (const auto* hall = Items::GetItem(Constants::ViziduVuziId)) buildings.push_back(hall);
    for (const BuildingType type : {BuildingType::Army, BuildingType::Resources, BuildingType::Decorations}) {
        for (const auto* building : Items::GetBuildingsOfType(type)) buildings.push_back(building);
    }
    std::erase_if(buildings, [](const auto* building) {
        return !building->ShouldShowInShop() && building->id != Constants::ViziduVuziId &&
               building->buildingType != BuildingType::Decorations;
    });
    return buildings;
}

/// The first want wins: the buildings that a battle needs, a figment to send, and a challenge to spend.
void FriendPopupScript::ChallengeFriend() {
    if (!friendData || friendData->hasShield) return;
    std::vector<int> missing;
    if (!ChallengeBuildings::IsAbleToChallenge(missing, true))
        return UIManager::ShowAlert(ChallengeBuildings::GetBuildChallengesBuildingsHelpString(missing), 5);
    if (Session::Read<SceneState>().totalTroopCount <= 0) return HelpfulErrorWindowScript::ShowNeedTroopsAlert();
    if (SceneManager::GetNumAttacks() <= 0) return HelpfulErrorWindowScript::ShowNeedNoAttacksAlert();
    SceneManager::EnterAttackMode(friendName, true);
}
