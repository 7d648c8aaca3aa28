/*
 * Dresses and animates a figure made of three rigs, with one look for the head and another shared
 * by body and arm. ChangeAvatar starts a Load for each part it is given; Load writes the wanted
 * asset id into the look, and an arriving texture is worn only if that id still stands. The reward
 * and avatar methods build on this, adding visibility, dance and grey.
 */
#include "hud/thumbnails/AvatarThumb.h"

#include "core/Constants.h"
#include "engine/runtime/Log.h"
#include "engine/text/Strings.h"
#include "engine/world/Art.h"
#include "state/DataBaseManager.h"
#include "state/assets/AssetController.h"

void AvatarThumb::OnAttach() {
    body->Show(Art::Skeleton("avatar/body"));
    head->Show(Art::Skeleton("avatar/head"));
    arm->Show(Art::Skeleton("avatar/arm"));
}

void AvatarThumb::ChangeAvatar(const std::optional<std::string>& headId, const std::optional<std::string>& bodyId) {
    // "head 3" becomes "avatartext-3", while an id already in that form passes through unchanged.
    if (headId) Load(currentHead, ReplaceAll(*headId, "head ", "avatartext-"), {head});
    if (bodyId) Load(currentBody, ReplaceAll(*bodyId, "body ", "avatartext-"), {body, arm});
}

void AvatarThumb::Load(Look& look, const std::string& assetId, std::vector<Ref<SkeletonView>> parts) {
    look = {assetId, true};
    // The look is held by reference, so it must be a member that lives as long as this object, as
    // currentHead and currentBody do.
    const auto wear = [this, &look, assetId, parts = std::move(parts)](const TexturePtr& texture) {
        // If look 3 is asked for and then look 5, the answer for 3 finds "avatartext-5" here and
        // is ignored, whichever comes first.
        if (look.assetId != assetId) return;
        const bool found = texture && texture != AssetController::LoadingSprite();
        if (!found) Log::Info("Text Doesn't Exist: {}", assetId);
        for (const auto& part : parts) part->GetSkeleton().SetTexture(found ? texture : Art::Picture("avatar/default"));
        look.loading = false;
        ShowLoading();
    };
    if (assetId == Constants::defaultAvatarText) return wear(Art::Picture("avatar/default"));
    AssetController::GetAvatarTexture(assetId, false, WhileAlive(wear));
    // Read after the request, so that an answer given at once leaves the spinner off.
    ShowLoading();
}

void AvatarThumb::ShowLoading() {
    Set("loading", currentHead.loading || currentBody.loading);
}

void AvatarThumb::ShowCurrentAvatar() {
    ShowCompleteAvatar(DataBaseManager::GetAvatarData(), true);
}

void AvatarThumb::ShowCompleteAvatar(const AvatarData& avatar, bool useIdleAnim) {
    ChangeAvatar(avatar.head, avatar.body);
    if (!useIdleAnim) ShowAvatarDance(avatar.dance);
}

void AvatarThumb::ChangeAvatarFromReward(const Reward& reward) {
    using enum Common::RewardType;
    ShowAll(true, false, reward.type == Message);
    if (reward.type == Message) return;

    const std::string look = reward.IsAvatarAnimation() ? Constants::defaultAvatarText : reward.GetAvatarItemId();
    ChangeAvatar(look, look);
    ShowAvatarDance(reward.IsAvatarAnimation() ? reward.GetAvatarItemId() : "idle");
    GrayOut(reward.type == Head, reward.type == Costume);
}

void AvatarThumb::ShowAvatarDance(const std::string& dance) {
    SetAnimationForBothSkeletons(head->GetSkeleton().HasAnimation(dance) ? dance : "idle");
}

void AvatarThumb::SetAnimationForBothSkeletons(const std::string& animation) {
    // The head is tried first and speaks for all three rigs; if it cannot play the animation, body
    // and arm are left alone and stay in step.
    if (!head->GetSkeleton().Play(animation, true)) return;
    body->GetSkeleton().Play(animation, true);
    arm->GetSkeleton().Play(animation, true);
}

void AvatarThumb::GrayOut(bool greyBody, bool greyHead) {
    // Pale as well as grey, so that the part reads as missing rather than as a colour of skin or cloth.
    for (const auto& [part, grey] : {std::pair(&*head, greyHead), {&*body, greyBody}, {&*arm, greyBody}}) {
        part->SetGrey(grey);
        part->SetAlpha(grey ? 0.3f : 1);
    }
}

void AvatarThumb::ShowAll(bool full, bool partialHead, bool hideAll) {
    // hideAll overrides the other two. With full off, partialHead chooses between the head alone
    // and the body with its arm.
    head->SetActive(!hideAll && (full || partialHead));
    body->SetActive(!hideAll && (full || !partialHead));
    arm->SetActive(body->IsActive());
}
