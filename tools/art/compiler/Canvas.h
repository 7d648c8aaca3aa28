#pragma once

#include <set>

#include "art/compiler/Command.h"
#include "art/compiler/Paint.h"
#include "engine/skeleton/SkeletonData.h"

namespace art {

/// Collects the shapes, parts and animations of one skin of a rig. Shapes are written out as SVG in the coordinates
/// of the whole rig, so a bone at rest moves nothing.
class Canvas {
public:
    /// Merged shapes are drawn twice: all their outlines, then all their fills.
    enum class Pass { Whole, Outlines, Fills };

    /// What a block sets for the commands inside it.
    struct State {
        Affine transform;
        float opacity = 1;
        size_t bone = 0;
        Pass pass = Pass::Whole;
    };

    static bool IsShape(std::string_view command);
    static bool IsTrack(const Command& command);

    /// Applies the command's `at`, `rot`, `scale` and `opacity` to the state.
    void Place(Command& command);
    void AddShape(Command& command, const Materials& materials);
    void AddSvg(const std::string& elements);
    /// Makes the new bone the state's.
    void AddBone(Command& command);
    void AddMotion(Command& command);
    void StartAnimation(Command& command);
    void AddTrack(Command& command);

    /// A rig of the one skin.
    SkeletonData Finish(const std::string& skinName);

    State state;
    std::vector<std::string> only, except;

private:
    struct Layer {
        size_t bone;
        std::set<std::string> gradients;
        std::string elements;
    };

    Layer& CurrentLayer();
    std::string PaintAttributes(const char* role, const Paint& paint);
    void Draw(const std::string& geometry, const Paint& fill, const Paint& stroke, float width);

    std::vector<SkeletonSkin::Bone> bones{{"root"}};
    std::vector<Layer> layers;
    std::vector<SkeletonAnimation> animations;
};

} // namespace art
