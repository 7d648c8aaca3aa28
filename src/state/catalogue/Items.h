#pragma once

#include "engine/runtime/Ref.h"
#include "records/ItemsCollection.h"
#include "records/TroopCollection.h"
#include "records/TroopData.h"
#include "state/catalogue/AvatarItemsCollection.h"

class BaseView;

/// The game's design data: three catalogues that are downloaded in one bundle at every sign-in, and kept for the run
/// (see GameRun). A lookup of an unknown id logs it and gives null, as does every lookup before the game has started.
/// The records stay where they are until the next load, so the base scene may keep pointers.
class Items {
public:
    /// Downloads the catalogues, telling its progress on the loading screen, then has the base enter normal mode. A
    /// failure shows a message and a button that tries again; giving up signs the base out.
    static void LoadItemAssetBundle(Ref<BaseView> base);
    /// Fills the registry from the catalogues installed with the game, for a base scene that runs on its own.
    static void Initialize();
    /// Gives up a load that is still under way, and forgets the news.
    static void UnloadAssetBundle();

    /// Each takes over one catalogue and indexes it. Records without any level are left out.
    static void LoadItems(ItemsCollection catalogue);
    static void LoadTroops(TroopCollection catalogue);
    static void LoadAvatarItems(AvatarItemsCollection catalogue);
    static void LoadNotifications(bool newAssetBundle);

    static const ItemsCollection::ItemData* GetItem(int itemId);
    static Common::KeyBuildingType GetKeyBuildingType(int itemId);
    /// In catalogue order. Only the types that the shop sells have any.
    static std::vector<const ItemsCollection::ItemData*> GetBuildingsOfType(Common::BuildingType type);

    static const TroopCollection::ItemData* GetTroop(int itemId);
    static std::vector<const TroopCollection::ItemData*> GetPetTroops();
    /// Whether the troop is the avatar or a pet.
    static bool IsHero(int troopId);
    static bool ReadyForSecondPet();
    /// Army entries for the counts, each at the level the player has for it.
    static std::vector<TroopData> TroopDictionaryToList(const TroopCounts& troopQuantities);

    static const AvatarItemsCollection::ItemData* GetAvatarItem(const std::string& itemId);
    static std::vector<const AvatarItemsCollection::ItemData*> GetItemsOfType(Common::AvatarItemType type);
    /// The name of a taunt's speech bubble, or the empty text.
    static std::string FindMessageItemSprite(const std::string& id);

    static const ItemsCollection& AllItems();
    static const TroopCollection& AllTroops();
    static const AvatarItemsCollection& AllAvatarItems();

    /// The news that the last load brought, for the base scene to offer once: the first page, or nothing once it has
    /// been taken. The sign-out forgets it.
    static std::optional<AvatarItemsCollection::Notification> TakeNotification();
};
