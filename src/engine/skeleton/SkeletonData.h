#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Drawing.h"

struct Bundle;

/// How one number of a bone changes over one turn of an animation.
struct AnimationTrack {
    enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };
    enum class Easing { Smooth, Linear, Step };
    struct Key {
        /// From 0 to 1.
        float time = 0;
        float value = 0;
    };

    /// A bone's name, or the start of names followed by "*".
    std::string bones;
    Channel channel = Channel::X;
    Easing easing = Easing::Smooth;
    /// Never empty, and in order of time.
    std::vector<Key> keys;
    /// How often the keys are run through in a turn; for a bone's own motion, in a second.
    float rate = 1;
    float shift = 0;
    /// How much later each further bone that matches runs.
    float stagger = 0;

    bool Matches(std::string_view bone) const;
    float ValueAt(float phase) const;
};

struct SkeletonAnimation {
    std::string name;
    float duration = 1;
    std::vector<AnimationTrack> tracks;
};

/// One complete look of a skeleton: its bones, parents first, and the slots that they carry, hindmost first.
struct SkeletonSkin {
    struct Bone {
        std::string name;
        /// The first bone has none, and its number here means nothing.
        size_t parent = 0;
        ArtPoint pivot;
        float alpha = 1;
        /// These run for ever, on top of any animation.
        std::vector<AnimationTrack> motions;
    };
    struct Slot {
        size_t bone = 0;
        DrawingPtr drawing;
    };

    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> pieces;
};

/// A rig as the artist made it (see docs/art.md), shared by every `Skeleton` that shows it. Animations find bones by
/// name, so they serve every skin, and every texture that is laid over the rig.
struct SkeletonData {
    static constexpr std::string_view EntryKind = "skeleton";

    std::string name;
    /// Never empty. The first also answers to "default".
    std::vector<SkeletonSkin> skins;
    std::vector<SkeletonAnimation> animations;
    /// When not empty, only these bones and those inside them are drawn.
    std::vector<std::string> only;
    std::vector<std::string> except;

    const SkeletonSkin* FindSkin(std::string_view skin) const;
    const SkeletonAnimation* FindAnimation(std::string_view animation) const;
    bool HasSkin(std::string_view skin) const { return FindSkin(skin); }
    bool HasAnimation(std::string_view animation) const { return FindAnimation(animation); }

    std::string Encode() const;
    /// Null when the data is not a sound rig.
    static std::shared_ptr<const SkeletonData> Decode(std::string_view data);
    /// The bundle's first skeleton; null when it has none that can be read.
    static std::shared_ptr<const SkeletonData> FromBundle(const Bundle& bundle);
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;
