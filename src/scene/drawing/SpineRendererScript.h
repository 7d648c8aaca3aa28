#pragma once

#include "engine/runtime/Component.h"
#include "engine/skeleton/SkeletonData.h"
#include "gamedata/AssetConfig.h"
#include "records/Common.h"

class BaseItemScript;
class Skeleton;
class SkeletonRenderer;

/// Draws a building, a figment or a pet. It fetches the item's art by type, id, skin and level, shows its front or its
/// back and mirrors it as the item turns, and plays the animation that belongs to the item's state. Until the art
/// arrives a building is a little cloud.
class SpineRendererScript : public Component {
public:
    explicit SpineRendererScript(Ref<BaseItemScript> item) : baseItem(std::move(item)) {}

    /// Battle code sets these to take the choice of animation over.
    std::string animationToSet;
    bool forceSetAnimation = false;
    bool disableAutoUpdateAnimation = false;

    /// A `level` of -1 means that the art has no levels.
    void SetAsset(const std::string& type, int id, std::string skinId, int level);
    /// The skeleton on view.
    Skeleton& CurrentSkeleton() const;
    /// How far the art reaches above the point it stands on, in cells of the screen.
    float Height() const;

    /// Redraws when the item's direction or state, or the fill of a store, has changed.
    void Refresh();
    void UpdateRenderer();
    /// One that does not loop is followed by the state's own. A name that the art lacks is skipped.
    void SetAnimation(const std::string& animation, bool loop, float timeMult = 1);
    void SetAnimationLoop(const std::string& animation) { SetAnimation(animation, true); }
    std::string GetRangeAttackString() const;
    /// Which neighbours a wall joins: 1 for +z, 2 for +x, 3 for both.
    void SetFrame(int frame) { SetSkeletonSkin(std::to_string(frame)); }
    /// The skeleton's own skin, worn as soon as the art is there: an obstacle's kind.
    void SetSkeletonSkin(std::string skin);
    void EnableItemRenderer(bool active);

    /// Draws the art over all that stands, so that what is being placed is never lost behind a neighbour.
    void SetRaised(bool raised);
    /// Reddens it.
    void SetBlocked(bool blocked);
    /// The patch of earth under a building, which would hide a footprint drawn there.
    void ShowPlot(bool shown);
    /// Breathes in and out to draw the eye.
    void SetPulsing(bool on);
    /// The answer to a tap.
    void Squash();

private:
    struct Request {
        std::string type;
        std::string id;
        std::string skinId;
        int level = -1;

        bool operator==(const Request&) const = default;
    };

    void OnAttach() override;
    void RequestBySkin(const Request& request);
    bool Accepts(const Request& request, const SkeletonDataPtr& data, const AssetConfigPtr& config);
    Routine Install(Request request, SkeletonDataPtr data, AssetConfigPtr config);
    void InstallBack(const Request& request);
    void Dress(const Request& request);
    void Face();
    float RestScale() const;
    void Place();
    void ShowDestroyed();
    bool HasAltSkin() const;
    std::string GetCurrentAnimationString() const;

    Ref<BaseItemScript> baseItem;
    Ref<SkeletonRenderer> down;
    Ref<SkeletonRenderer> up;
    Ref<Object> remains;
    AssetConfigPtr assetConfig;
    /// A late answer to any earlier request is dropped.
    Request requested;
    /// The frame since which the art has been on view.
    std::int64_t shownSince = 0;
    std::string skeletonSkin;
    std::string stateAnimation;
    Common::Direction oldDirection = Common::Direction::BOTTOM;
    Common::State oldState = Common::State::IDLE;
    bool mirrored = false;
    bool introNotPlayed = true;
    float pulse = 1;
    float squash = 0;
    RoutineHandle installing;
    RoutineHandle pulsing;
    RoutineHandle squashing;
};
