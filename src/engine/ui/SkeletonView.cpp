/*
 * Reaches the skeleton inside the item; Show sets the data before playing, so "idle" starts on the
 * new rig.
 */
#include "engine/ui/SkeletonView.h"

#include "engine/ui/detail/SkeletonItem.h"

void SkeletonView::Show(SkeletonDataPtr data) {
    GetSkeleton().SetData(std::move(data));
    GetSkeleton().Play("idle", true);
}

Skeleton& SkeletonView::GetSkeleton() const {
    auto* item = qobject_cast<SkeletonItem*>(&Item());
    if (!item) throw std::logic_error(GetObject().Name() + " is not a SkeletonView");
    return item->skeleton;
}
