#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "hud/thumbnails/AvatarThumb.h"
#include "records/ItemsCollection.h"
#include "records/TroopCollection.h"
#include "state/assets/AssetController.h"

/// Draws any catalogue item or reward inside a window (AssetThumbnail.qml): as a skeleton, a picture, an avatar or a
/// speech bubble. The loading skeleton stands in while art is fetched. A thumbnail can be reused, shown or hidden: each
/// drawing starts afresh, and art that arrives for an earlier one is ignored.
class AssetThumbnail : public Element {
public:
    using Loaded = std::function<void(bool)>;

    /// Completes a sparse reward first. `lvl` is the level at which a building skin is shown.
    void SetInfoFromReward(const RewardPtr& reward, int lvl = 1);
    /// A troop bundle as its troop, any other consumable as its icon.
    void PresentStandardReward(const Reward& reward);
    void PresentBuildingReward(const Reward& reward, int lvl);
    void PresentPetReward(int petId);
    void PresentAvatarReward(const Reward& reward);

    void SetTroopSkin(const TroopCollection::ItemData& troop, const std::string& skin, int quantity = -1,
                      int level = -1, bool makeGray = false, Loaded callback = {});
    void SetTroopSkeleton(const std::string& skinId, int troopId, bool makeGray = false, Loaded callback = {});
    void SetPetSkinById(int petId, const std::string& evolution, bool makeGray = false, Loaded callback = {});
    /// `skinId` names the look, and `skeletonSkin` the variant within the rig, such as an obstacle's kind.
    void SetBuildingSkin(const ItemsCollection::ItemData& building, const std::string& skinId = "default",
                         const std::string& skeletonSkin = "default", int level = 1);
    void SetHero(int heroId);
    /// The player's avatar; in a replay, the attacker's.
    void SetAvatarCurrentSkin();
    void SetLootBox(const std::string& skin);

    /// With `load`, the skeleton on show first plays its "outro".
    void SetSkeleton(SkeletonDataPtr data, bool load = false, Loaded callback = {});
    /// Nothing is drawn for a null sprite or an empty name.
    void SetImage(const SpritePtr& sprite);
    void SetIcon(const std::string& icon);

    /// These two act on the skeleton that is in place.
    void ChangeSkinByName(const std::string& skin);
    void SetAnimation(const std::string& animation, bool loop);
    /// Holds for later skeletons too.
    void SetSkeletonTimeScale(float scale);
    /// Holds until the next drawing, also for art that is still on its way.
    void GrayOutAsset() { SetGrey(true); }

    void SetNameIfExists(const std::string& name) { Set("name", name); }
    void SetQuantityIfExists(int quantity);
    void SetLvlIfExists(int level, const std::string& prefix = {});

    /// -1 unless a building, or a troop, is shown.
    int GetBuildingID() const { return buildingId; }
    int GetTroopID() const { return troopId; }

    Child<AvatarThumb> AvatarThumbnail{this, "ThumbAvatar"};
    /// A new skeleton stands still.
    bool dontSetAnim = false;

private:
    /// What a skeleton wears once it is in place.
    struct Dress {
        std::string skin = "default";
        TexturePtr texture;
    };

    void Begin(const Element& view);
    void BeginLoading();
    template <class Callback>
    auto WhileCurrent(Callback callback);
    void Draw(const Reward& reward, int lvl);
    void PresentWorldReward(const Reward& reward);
    void SetLandscape(const SpritePtr& sprite);
    void LoadBuilding(const AssetConfigPtr& config, int level, std::optional<std::string> forcedSkin = {});
    AssetController::SkeletonCallback OnPlainSkeleton(Loaded callback = {});
    void Arrive(SkeletonDataPtr data, Dress dress, Loaded callback = {});
    Routine Replace(SkeletonDataPtr data, Dress dress, bool afterOutro, Loaded callback);

    Child<SkeletonView> skeleton{this, "ThumbSkeleton"};
    Child<Image> image{this, "ThumbImage"};
    Child<Label> message{this, "ThumbMessage"};
    int drawing = 0;
    int buildingId = -1;
    int troopId = -1;
    float timeScale = 1;
    /// Set once the loading skeleton has been on show long enough to be noticed.
    bool waitNoticed = false;
};
