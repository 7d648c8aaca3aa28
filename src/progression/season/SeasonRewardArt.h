#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/Element.h"
#include "gamedata/Reward.h"
#include "state/assets/AssetController.h"

/// How the season's previews, the cards of the season window and the HUD's season button, draw a reward: by its type
/// first, then by its category, and otherwise as its fixed picture.
enum class SeasonRewardArt {
    TroopBundle,
    BuildingSkin,
    Decoration,
    Message,
    Avatar,
    Troop,
    Building,
    World,
    Pet,
    Picture,
};

SeasonRewardArt ChooseSeasonRewardArt(const Reward& reward);
/// Whether the reward was told by its type, not its category.
bool IsDrawnByType(SeasonRewardArt art);
/// Loads the rig of a decoration, troop or building. Without an asset configuration it logs why and gives false, and
/// the caller draws the fixed picture instead.
bool LoadSeasonRewardRig(const Reward& reward, SeasonRewardArt art, AssetController::SkeletonCallback callback);
/// Puts a taunt into a speech bubble (MessageBubble.qml), in the catalogue's own bubble where it names one.
void ShowSeasonMessage(Element& bubble, const Reward& reward);
/// The skin in which such a rig is shown: a levelled rig's first level.
std::string SeasonRigSkin(const AssetConfigPtr& config);
/// The size at which a picture of `natural` size is shown in a frame `frame` wide: its own while narrower, otherwise
/// `margin` less than the frame, in proportion.
Vector2 FitSeasonPicture(Vector2 natural, float frame, float margin);
