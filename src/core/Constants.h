/*
 * Collects compile-time values that the rest of the client reads by name: numbers, grid vectors,
 * catalogue ids, display texts, keys and colours. They are inline constexpr, so every file that
 * includes this header shares one definition and nothing here changes while the game runs. Most of
 * the work is plain lookup; only the BuildingSkin table and GetTroopSkinTier() add structure. The
 * same text can serve separate vocabularies, as "building" does for assets and for analytics, so
 * pick the constant by its use and not by its value.
 */
#pragma once

#include "engine/math/Vector.h"
#include "records/Common.h"

#include <array>
#include <string_view>

/// Fixed catalogue ids, texts and keys. Links and video addresses are settings (see Config), and the tunables that
/// the server's version document may replace are the signed-in game's Rules.
namespace Constants {

// A float number of seconds: 300 is five minutes.
inline constexpr float secondsToCheckRewards = 300;
inline constexpr int clanSizeMax = 10;
inline constexpr int overallChunkSize = 50;
inline constexpr int halfWorldBadges = 48;
inline constexpr int allWorldBadges = 72;
/// Correct answers in a row that earn a reward box.
inline constexpr int reward_q_streak = 5;
// Multiplying an int price by this gives a float. A price of 75 becomes 18.75, and a conversion
// back to int drops the fraction and leaves 18.
inline constexpr float saleMultiplier = 0.25f;

// The grid lies in the x and z axes, with y at 0. Left is towards greater x and top towards
// greater z, so one cell to the left of the centre is {21, 0, 20}. Left and right cancel out, as
// do top and bottom.
inline constexpr Vector3 centerOfGrid{20, 0, 20};
inline constexpr Vector3 cellToLeft{1, 0, 0};
inline constexpr Vector3 cellToRight{-1, 0, 0};
inline constexpr Vector3 cellToTop{0, 0, 1};
inline constexpr Vector3 cellToBottom{0, 0, -1};

// An aggregate that is filled by position, so reordering its members changes the meaning of every
// row in buildingSkins. A row may stop early, and the members it leaves out take the defaults
// given here.
struct BuildingSkin {
    int id = 0;
    const char* name = "";
    bool showInShop = true;
    int price = 75;
    Common::Resource costResource = Common::Resource::Vevada;
};

// Each id equals the row's index, 0 to 8. No row gives a price, so each skin costs 75 Vevada. The
// size is written out: a tenth row does not compile, but a missing row does, and leaves a last
// skin with id 0, an empty name and showInShop true.
inline constexpr std::array<BuildingSkin, 9> buildingSkins{{
    {0, "Nightshade", true},
    {1, "Fire", false},
    {2, "Viking", false},
    {3, "Purple", false},
    {4, "Black + White", false},
    {5, "Rainbow", false},
    {6, "Floral", true},
    {7, "Red + Blue", false},
    {8, "Ice", false},
}};

/// 0 for a skin that has no tier.
constexpr int GetTroopSkinTier(std::string_view skinName) {
    // The match is on the exact text, not on a number: "1" gives 3, while "01" and "25" run
    // through the whole list and give 0. The tiers listed go from 2 to 4, so 0 cannot be mistaken
    // for one of them.
    constexpr std::pair<std::string_view, int> troop_skin_tiers[] = {{"0", 4}, {"1", 3}, {"2", 2}, {"3", 2}, {"4", 3}};
    for (const auto& [name, tier] : troop_skin_tiers)
        if (name == skinName) return tier;
    return 0;
}

// Catalogue ids.
inline constexpr int ViziduVuziId = 2496;
inline constexpr int ZodevTreeId = 3265;
inline constexpr int ZodevStorageId = 9074;
inline constexpr int RidiravurevWellId = 4856;
inline constexpr int RidiravurevTankId = 2090;
inline constexpr int TaleWeaverId = 3635;
inline constexpr int SnakerootId = 1502;
inline constexpr int CrystalTowerId = 54;
inline constexpr int HatchId = 8833;
inline constexpr int GrumbolId = 1712;
inline constexpr int FigmentPoolId = 2728;
inline constexpr int TempleId = 4;
inline constexpr int WallId = 7666;
inline constexpr int BulbId = 2112;
inline constexpr int BlorpId = 2113;
inline constexpr int OppiId = 48;
inline constexpr int AvatarLodgeId = 5;
inline constexpr int avatarId = 7;
inline constexpr int burrowerId = 10;
inline constexpr int builderId = 0;
inline constexpr int smallObstacleId = 46;
inline constexpr int largeObstacleId = 47;
inline constexpr int dayBoxId = 1000;
inline constexpr int nightBoxId = 1001;
inline constexpr int baseHeroId = 100;
// Skin ids are texts, unlike the int ids above. The type is const char*, so compare them through
// std::string or std::string_view; == between two plain pointers compares addresses.
inline constexpr auto vuzadSkinId = "25";
inline constexpr auto nightmareSkinId = "28";
// Has to stay outside the range of real ids. 0 would not do, because builderId is 0.
inline constexpr int noRestrictedItem = -1;
// A step that is merely zero-initialised compares equal to this one.
inline constexpr int doneTutorialStep = 0;

// What a new base starts with; counts and stores not named here start at 0.
inline constexpr int townHallLvl = 1;
inline constexpr int barracksLvl = 1;
inline constexpr int labLvl = 1;
inline constexpr int buildingCapacity = 13;
inline constexpr int maxObstacles = 15;
inline constexpr int startingLevel = 1;
inline constexpr int nightmareVuzadFrequency = 5;
inline constexpr int singlePlayerCorrectInARow = 1;

inline constexpr auto defaultAvatarText = "avatartext-0";
inline constexpr auto defaultHead = "head 0";
inline constexpr auto defaultCostume = "body 0";
inline constexpr auto defaultDance = "Friendly Wave";
inline constexpr auto defaultMessage = "Think you can take down my haven? In your dreams!";
/// What the tutorial's opponent says before the first battle.
inline constexpr auto vuzadMessage = "They don’t call me Radivizaz Ozedi for nothin’. My haven is dope– and if you "
                                     "think you’re gonna beat it, you’re dreaming, kid.";
// Defaults as numbers, beside the texts above. The 0 of the head and of the costume also ends
// "head 0" and "body 0", so a change to one form needs the same change in the other. The dance and
// the message carry no number in their texts.
inline constexpr int defaultHeadInt = 0;
inline constexpr int defaultCostumeInt = 0;
inline constexpr int defaultDanceInt = 4;
inline constexpr int defaultMessageInt = 1;
inline constexpr int defaultPowerInt = 1;

inline constexpr int maxPetLevel = 120;
inline constexpr int maxPetXpPerChallenge = 200;
// At this rate 8000 points of damage come to 200, the value of maxPetXpPerChallenge.
inline constexpr float petDamangeToXPMultiplier = 0.025f;

// Asset types are written with hyphens, as in "avatar-head", while the analytics item types
// further down use underscores, as in "avatar_head". The two sets are not interchangeable, even
// where a text such as "troop" is the same in both.
inline constexpr auto assetTypeBuilding = "building";
inline constexpr auto assetTypeTroop = "troop";
inline constexpr auto assetTypeWorld = "world";
inline constexpr auto assetTypeAvatarHead = "avatar-head";
inline constexpr auto assetTypeAvatar = "avatar-body";
inline constexpr auto assetFileTypeSpine = "spine";
inline constexpr auto assetFileTypeSprite = "sprite";
inline constexpr auto assetDefaultSkin = "default";
inline constexpr auto assetIdleAnimation = "idle";
inline constexpr auto assetIntroAnimation = "intro";
inline constexpr auto assetOpenAnimation = "open";
inline constexpr auto assetLockedAnimation = "locked";
inline constexpr auto assetDissapearAnimation = "dissapear";
inline constexpr auto assetOutroAnimation = "outro";

// Keys of local settings, and of one-shot flags in the saved base.
inline constexpr auto authTokenKey = "auth_token";
// A separate key from authTokenKey, so the two tokens can be stored side by side. Changing the
// text of a key leaves whatever was saved under the old text unread.
inline constexpr auto authTokenParentKey = "auth_token_parent";
inline constexpr auto educationUserId = "education_user_id";
inline constexpr auto queue_season_trailer = "season_trailer";
inline constexpr auto queue_season_arrived = "season_arrived";
inline constexpr auto queue_rate_request = "rate_request";

inline constexpr auto textNoInternetDescription = "No Internet";
inline constexpr auto textFailSaveScene =
    "Can’t connect to server, your progress will not be saved! Click retry to try to connect again.";
inline constexpr auto textTryAgain = "Try Again";
inline constexpr auto textUpdating = "Saving scene...";
inline constexpr auto textUpdateSuccess = "All good. Your progress has been saved!";
// The line break is part of the text, so a label that shows it needs room for two lines.
inline constexpr auto maxBuildingsMsg =
    "You’ve built the maximum amount of total buildings. \nUpgrade your Vizidu Vuzi!";
inline constexpr auto maxKeyBuildingsMsg =
    "You’ve already built the maximum amount of these buildings. \nUpgrade your Vizidu Vuzi!";
inline constexpr auto maxDecorationsMsg = "You’ve already built the maximum amount of these decorations.";
inline constexpr auto notHighEnough = "Your Vizidu Vuzi is not a high enough level to build that!";
// Gold and elixir are names in the code only; the player reads Zodev here and Ridiravurev in the
// next text.
inline constexpr auto notEnoughGold = "You don't have enough Zodev to build that!";
inline constexpr auto notEnoughElixir = "You don't have enough Ridiravurev to build that!";
inline constexpr auto buildersBusyCanBuyOne = "All your Tale Weavers are busy - Go to the shop to purchase another!";
inline constexpr auto surrenderBtnText = "Surrender";
inline constexpr auto tod_home = "Home";
inline constexpr auto tod_school = "School";
// Turns an index from 0 to 25 into its letter: index 2 is C. Index 26 is the terminating null, not
// a letter.
inline constexpr auto alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr auto voiceName = "cmu-rms-hsmm";

// Screens, item types and ways of acquiring an item, as analytics names them.
inline constexpr auto screen_notification = "notification";
// Analytics sees the value and not the constant's name, so an edited text counts as a different
// screen there.
inline constexpr auto screen_shop = "shop";
inline constexpr auto screen_base = "base";
inline constexpr auto screen_season = "season";
inline constexpr auto screen_season_challenges = "season_challenges";
inline constexpr auto screen_login_challenges = "login_challenge";
inline constexpr auto screen_player_menu = "player_menu";
inline constexpr auto screen_friends_list = "friends_list";
inline constexpr auto screen_chronicle = "chronicle";
inline constexpr auto screen_avatar_shop = "avatar_shop";
inline constexpr auto screen_avatar_menu = "avatar_menu";
inline constexpr auto screen_choose_building_skin = "choose_building_skin";
inline constexpr auto screen_train_troops = "train_troops";
inline constexpr auto screen_single_player = "single_player";
// Name and value differ here: look for "battle_reward" in the analytics, not "reward_window".
inline constexpr auto screen_reward_window = "battle_reward";
inline constexpr auto screen_reward_box_shop = "reward_box_shop";
inline constexpr auto screen_reward_shop = "reward_shop";
inline constexpr auto screen_leaderboard = "leaderboard";
inline constexpr auto screen_attack_log = "attack_log";
inline constexpr auto screen_building_skin_shop = "building_skin_shop";
inline constexpr auto screen_season_reward = "season_reward";
inline constexpr auto screen_create_clan = "create_clan";
inline constexpr auto screen_join_clan = "join_clan";
inline constexpr auto screen_my_clan = "my_clan";

// Item types come in pairs: a key in lower case with underscores, and a `_description` with the
// words for it. The words can differ from the key: "troop" is described as "Figment", "loot_box"
// as "Reward Box" and "attack" as "Free Challenge".
inline constexpr auto itemtype_building = "building";
inline constexpr auto itemtype_building_description = "Building";
inline constexpr auto itemtype_troop = "troop";
inline constexpr auto itemtype_troop_description = "Figment";
inline constexpr auto itemtype_building_skin = "building_skin";
inline constexpr auto itemtype_building_skin_description = "Building Skin";
inline constexpr auto itemtype_troop_skin = "troop_skin";
inline constexpr auto itemtype_troop_skin_description = "Figment Skin";
inline constexpr auto itemtype_avatar_head = "avatar_head";
inline constexpr auto itemtype_avatar_head_description = "Avatar Head";
inline constexpr auto itemtype_avatar_power = "avatar_power";
inline constexpr auto itemtype_avatar_power_description = "Avatar Power";
inline constexpr auto itemtype_avatar_costume = "avatar_costume";
inline constexpr auto itemtype_avatar_costume_description = "Avatar Costume";
inline constexpr auto itemtype_avatar_msg = "avatar_msg";
inline constexpr auto itemtype_avatar_msg_description = "Avatar Message";
inline constexpr auto itemtype_avatar_dance = "avatar_dance";
inline constexpr auto itemtype_avatar_dance_description = "Avatar Dance";
inline constexpr auto itemtype_resource_percent = "resource_percent";
inline constexpr auto itemtype_resource_percent_description = "Resources";
inline constexpr auto itemtype_attack = "attack";
inline constexpr auto itemtype_attack_description = "Free Challenge";
inline constexpr auto itemtype_world = "world";
inline constexpr auto itemtype_world_description = "World";
inline constexpr auto itemtype_vevada = "vevada";
inline constexpr auto itemtype_vevada_description = "Vevada";
inline constexpr auto itemtype_troop_bundle = "troop_bundle";
inline constexpr auto itemtype_troop_bundle_description = "Figment Bundle";
inline constexpr auto itemtype_lootbox = "loot_box";
inline constexpr auto itemtype_lootbox_description = "Reward Box";
inline constexpr auto itemtype_decoration = "decoration";
inline constexpr auto itemtype_decoration_description = "Decoration";

inline constexpr auto itemacquire_store = "store_purchase";
// The same text as screen_train_troops, but it says how an item was acquired and not where the
// player was.
inline constexpr auto itemacquire_train_troops = "train_troops";
inline constexpr auto itemacquire_single_player = "single_player_reward";

/// By reward tier, as #RRGGBB.
inline constexpr std::array tierColors{"#efefef", "#7de1a5", "#fa3f94", "#cf67ff", "#ffce06"};

// Colours of rich text, as #RRGGBBAA.
inline constexpr auto purple = "#4513acff";
// The last two digits are the alpha, and ff is fully opaque. tierColors has no alpha digits, so
// the two formats differ in length, nine characters against seven.
inline constexpr auto yellow = "#f9d22dff";
inline constexpr auto blue = "#6cbcffff";
inline constexpr auto red = "#e43e80ff";
inline constexpr auto green = "#49c67eff";

// What DebugLogging lets through: every level and every type but None.
inline constexpr unsigned debugLevels = 0x1110;
// Each hex digit holds one flag. This mask sets bits 4, 8 and so on up to 28, which makes seven
// types; debugLevels sets bits 4, 8 and 12, which makes three levels. The lowest digit stays 0 in
// both.
inline constexpr unsigned debugTypes = 0x11111110;

} // namespace Constants
