#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Element.h"

/// The kit's SkeletonView: a skeleton inside a window, which animates while it is shown. Tint, grey, alpha and scale
/// are the element's. Views of one size that show the rigs of one figure line up.
class SkeletonView : public Element {
public:
    /// Shows this rig afresh, playing its "idle". Null shows nothing.
    void Show(SkeletonDataPtr data);
    /// For skins, textures, animations and the time scale.
    Skeleton& GetSkeleton() const;
};
