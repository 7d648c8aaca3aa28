#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/skeleton/Sprite.h"

/// One showing of a rig: the skin it wears, the texture laid over it, and the animation it plays with those queued
/// after it. It only works out where each drawing goes; `SkeletonRenderer` draws it in the world, `SkeletonView` in a
/// window. Every call is safe while it has no data.
class Skeleton {
public:
    /// The loop that a rig plays while nothing else happens to it.
    static constexpr std::string_view Idle = "idle";

    struct PosedPiece {
        const DrawingPtr* drawing;
        Affine transform;
        float alpha;
    };

    explicit Skeleton(SkeletonDataPtr data = nullptr) { SetData(std::move(data)); }
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    /// Starts afresh: the default skin, no texture, no animation.
    void SetData(SkeletonDataPtr newData);
    const SkeletonDataPtr& Data() const { return data; }
    bool HasSkin(std::string_view name) const { return data && data->HasSkin(name); }
    bool HasAnimation(std::string_view name) const { return data && data->HasAnimation(name); }

    /// False, and no change, when there is no such skin.
    bool SetSkin(const std::string& name) { return CombineSkins({name}); }
    /// Wears the first skin, with every bone that a later one draws on taking that one's drawings.
    bool CombineSkins(const std::vector<std::string>& names);
    const std::string& SkinName() const { return skinNames.front(); }

    /// Null brings back the rig's own drawings. A texture stays through changes of skin.
    void SetTexture(TexturePtr newTexture);
    const TexturePtr& GetTexture() const { return texture; }

    /// Leaves out the bones of this name and those inside them, until another name, or none, is given.
    void HideBone(std::string name);

    /// Replaces the animation and the queue. False, and no change, when there is no such animation.
    bool Play(std::string_view name, bool loop, float speed = 1);
    /// Plays this once what is before it has ended, or has come to the end of its turn if it loops.
    bool Queue(std::string_view name, bool loop, float speed = 1);
    /// Empty when none was played.
    std::string_view CurrentAnimation() const;
    /// In seconds; 0 when there is no such animation.
    float Duration(std::string_view name) const;
    /// Slows or hastens everything, on top of each animation's own speed.
    void SetTimeScale(float scale) { timeScale = scale; }
    float TimeScale() const { return timeScale; }

    /// Without `fidgeting`, the `Idle` loop and the motions of bones that sway, breathe or blink hold where they
    /// are; those that drift, rise or spin at an even pace, as smoke or a wheel, go on, and so does any other
    /// animation, as one that calls for the player's eye.
    void Advance(float seconds, bool fidgeting = true);
    /// Differs whenever the pose may.
    unsigned Revision() const { return revision; }

    /// The visible drawings, hindmost first. Valid until the skeleton is next changed.
    const std::vector<PosedPiece>& Pose() const;
    std::vector<PosedPiece> RestPose() const;
    /// Around the rig at rest. It ignores the texture, and counts the bones that the rig leaves to other rigs, so that
    /// the rigs of one figure agree whatever they wear.
    const ArtBounds& Bounds() const;

private:
    struct Playing {
        const SkeletonAnimation* animation = nullptr;
        bool loop = false;
        float speed = 1;
    };
    struct BoundTrack {
        const AnimationTrack* track;
        size_t bone;
        float shift;
        /// Of a bone that flows on while the others hold.
        bool flows = false;
    };
    struct BoneState {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
        Affine world;

        void Apply(AnimationTrack::Channel channel, float value);
    };

    void Dress();
    void Start(const Playing& next);
    void BindAnimation();
    void Animate() const;

    SkeletonDataPtr data;
    TexturePtr texture;
    std::vector<std::string> hidden;
    std::vector<std::string> skinNames{"default"};
    const SkeletonSkin* skin = nullptr;
    SkeletonSkin combined;
    std::vector<const SkeletonSkin::Slot*> shownSlots;

    Playing playing;
    std::deque<Playing> queue;
    std::vector<BoundTrack> tracks, motions;
    bool tracksMove = false, flowing = false;
    float time = 0, timeScale = 1;
    /// Of the motions that hold while the skeleton rests, and of those that flow on.
    double age = 0, flowAge = 0;
    unsigned revision = 0;

    mutable std::vector<BoneState> bones;
    mutable std::vector<PosedPiece> pose;
    mutable std::optional<unsigned> posedRevision;
    mutable std::optional<ArtBounds> bounds;
};
