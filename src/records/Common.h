#pragma once

#include <boost/describe/enum.hpp>

/// The enumerations that the whole game shares. Their numbers are what the server, the catalogues and the saved base
/// carry, so members are never reordered. Those whose names reach a player or a service are described for Boost.
namespace Common {

BOOST_DEFINE_ENUM_CLASS(APIConfig, LOCAL, DEV, PROD, BETA)
BOOST_DEFINE_ENUM_CLASS(GameMode, NORMAL, ATTACK, REPLAY)

/// Players know Gold as Zodev, Elixir as Ridiravurev and RAroz as VUviro.
BOOST_DEFINE_ENUM_CLASS(Resource, None, Gold, Elixir, GoldAndElixir, Vevada, RAroz)

BOOST_DEFINE_ENUM_CLASS(HeroType, Balanced, Guardian, Mage, Sweeper, Pet)
BOOST_DEFINE_ENUM_CLASS(SpellType, Lightning, Fire, Freeze, Rage, None)
BOOST_DEFINE_ENUM_CLASS(State, CONSTRUCTION, IDLE, WALK, ATTACK, DESTROYED, DANCING)
BOOST_DEFINE_ENUM_CLASS(Direction, BOTTOM, BOTTOM_RIGHT, RIGHT, TOP_RIGHT, TOP, TOP_LEFT, LEFT, BOTTOM_LEFT)

/// Which of an item's two skeletons faces the camera.
enum class Skeleton { UP, DOWN };
enum class RenderingLayer { GROUND, SHADOW, SPRITE };

BOOST_DEFINE_ENUM_CLASS(TroopType, None, Builder, Range, Melee, Splash, Kamikaze)
BOOST_DEFINE_ENUM_CLASS(TroopLocationType, None, Ground, Air, GroundAndAir)
BOOST_DEFINE_ENUM_CLASS(DamageType, None, SingleTarget, Splash, SingleAndSplash)
BOOST_DEFINE_ENUM_CLASS(KeyBuildingType, None, TownHall, BuildingHut, Mine, Storage, Barracks, Lab, Camp, Wall, Trap,
                        Range, Decoration, Hub, RewardBox, ClanBuilding, Obstacle, HeroHub)
BOOST_DEFINE_ENUM_CLASS(BuildingType, None, Defenses, Resources, Army, Decorations, Avatar, Skin, Obstacle)
BOOST_DEFINE_ENUM_CLASS(ItemOptions, None, Add, Upgrade, Train)
BOOST_DEFINE_ENUM_CLASS(AvatarItemType, Heads, Costumes, Dances, Messages, None, Powers)
BOOST_DEFINE_ENUM_CLASS(RewardCategory, Avatar, Troop, Building, Consumable, World, LootBox, None, Pet)
BOOST_DEFINE_ENUM_CLASS(RewardType, Alt, Message, Dance, Head, Costume, NumAttack, NumTroops, ResourcePercent,
                        SpineSkin, NumVevada, World, Power, LootBox, DecorationConsumable, Unlock, Skill, None, PetXP,
                        SeasonAmulets, NumRAroz, Pet, WickAvatar)

enum class ShopCategory {
    None,
    Defenses,
    Resources,
    Army,
    Avatar,
    BuildingSkin,
    RewardBoxes,
    Decorations,
    World = 9,
    Treasures,
    Pets,
    Buildings,
    Reward,
    VUviro,
    Heroes,
};
BOOST_DESCRIBE_ENUM(ShopCategory, None, Defenses, Resources, Army, Avatar, BuildingSkin, RewardBoxes, Decorations,
                    World, Treasures, Pets, Buildings, Reward, VUviro, Heroes)

enum class QuestionType { MultipleChoice, SelectAll, Highlight, DragAndDrop, DragAndDropVenn };

/// What the button of a news prompt does.
enum class NotificationActions {
    OpenShop = 1,
    OpenAttack,
    OpenAvatarHub,
    OpenAvatarShop,
    OpenRewardBoxes,
    OpenDecorations,
    OpenFriendsList,
    OpenSkinShop,
    Close,
};
BOOST_DESCRIBE_ENUM(NotificationActions, OpenShop, OpenAttack, OpenAvatarHub, OpenAvatarShop, OpenRewardBoxes,
                    OpenDecorations, OpenFriendsList, OpenSkinShop, Close)

/// What the button of a helpful alert, or a tap on a toast, does.
enum class HelpActions {
    OpenTrainTroops,
    UpgradeBuilding,
    OpenQuestionWindow,
    Close,
    OpenSeason,
    BuildBuilding,
    EarnVevada,
    HourGlass,
    OpenLoginReward,
};

/// The topics that a helpful alert explains step by step.
BOOST_DEFINE_ENUM_CLASS(StepSets, CollectZodev, CollectRidi, TrainTroops, BuildBuildings, UpgradeBuildings,
                        UpgradeTroops, Challenge, Time, OverallGoal, Reward, Vevada, NONE, RAroz, Shield)

enum class ChallengeType { Streak };
BOOST_DEFINE_ENUM_CLASS(ChallengeTimeRange, Daily, Weekly, Seasonly)

/// The window that opened the skin chooser.
enum class GameWindow { None, BuildingSkin, TroopSkin, BGSkin, RewardMenu };
enum class Menu { None, TrainTroops };

/// Where the child says they are playing.
enum class TimeOfDay { None, School, Home };
enum class TutImage { Vuzad, NightmareVuzad, Queen };
enum class Link { Chronicle = 0, Terms = 2, PrivacyPolicy, Help };

} // namespace Common
