#pragma once

#include "engine/ui/SkeletonView.h"

#include <optional>

struct AvatarData;
struct Reward;

/// Draws the avatar, or a hero who looks like one, inside a window (AvatarThumb.qml). The figure is three rigs that
/// play the same animation; the head wears one look's texture, the body and arm another's. A spinner stands in for the
/// figure while a texture is on its way, and the part last asked for is the one that stays.
class AvatarThumb : public Element {
public:
    /// Takes "head 3", "body 3" or "avatartext-3". An absent part stays as it is.
    void ChangeAvatar(const std::optional<std::string>& headId, const std::optional<std::string>& bodyId);
    void ShowCurrentAvatar();
    void ShowCompleteAvatar(const AvatarData& avatar, bool useIdleAnim);
    /// A dance or power is performed by the default look. Of a head or costume, the rest of the hero is grey.
    void ChangeAvatarFromReward(const Reward& reward);

    /// Falls back to standing idle.
    void ShowAvatarDance(const std::string& dance);
    /// Loops. An animation that the figure lacks changes nothing.
    void SetAnimationForBothSkeletons(const std::string& animation);
    void GrayOut(bool greyBody, bool greyHead);
    /// Unless `full`, only the head or only the body shows.
    void ShowAll(bool full, bool partialHead, bool hideAll);
    /// The look that the head, or the body, was last asked to wear ("avatartext-3").
    const std::string& Wearing(bool onHead) const { return onHead ? currentHead.assetId : currentBody.assetId; }

private:
    struct Look {
        std::string assetId;
        bool loading = false;
    };

    void OnAttach() override;
    void Load(Look& look, const std::string& assetId, std::vector<Ref<SkeletonView>> parts);
    void ShowLoading();

    Child<SkeletonView> body{this, "AvatarBody"};
    Child<SkeletonView> head{this, "AvatarHead"};
    Child<SkeletonView> arm{this, "AvatarArm"};
    Look currentHead;
    Look currentBody;
};
