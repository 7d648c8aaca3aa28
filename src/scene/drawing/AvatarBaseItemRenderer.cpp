/*
 * Dresses and moves the avatar or hero figure, which is six stacked rigs kept in one array. A
 * change of look passes from the id to the downloaded front and back textures, and these are put
 * on only when head and body are both there. The item's direction and state pass through Refresh
 * to UpdateAnimation, which picks the visible rigs, the mirroring and the animation. One-shot
 * animations such as the idle dance lead back to the animation of the item's state. The rigs must
 * be attached before any of this, as all drawing goes through them.
 */
#include "scene/drawing/AvatarBaseItemRenderer.h"

#include "api/Player.h"
#include "core/Constants.h"
#include "engine/runtime/Log.h"
#include "engine/text/Numbers.h"
#include "engine/world/Art.h"
#include "engine/world/Renderers.h"
#include "gamedata/Reward.h"
#include "records/AvatarData.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/ItemRules.h"
#include "state/SceneState.h"
#include "state/assets/AssetController.h"
#include "state/heroes/HeroManager.h"

using Common::State;

namespace {

constexpr std::array<std::string_view, 3> Rigs{"avatar/body", "avatar/head", "avatar/arm"};
constexpr size_t HeadRig = 1;
constexpr float SecondsBetweenDances = 4;

// Indices 0 to 2 are the front rigs and 3 to 5 the back ones.
bool IsBack(size_t renderer) {
    return renderer >= Rigs.size();
}

/// From "head 3", "body 3", "avatartext-3" or "3".
std::string TextureId(const std::string& part) {
    // For a bare "3" the search finds nothing and returns npos; adding 1 wraps that to 0, so the
    // whole string is kept. For "head 3" the space is at 4 and the text from 5 on, "3", is taken.
    return "avatartext-" + part.substr(part.find_last_of(" -") + 1);
}

} // namespace

void AvatarBaseItemRenderer::OnAttach() {
    for (size_t i = 0; i < renderers.size(); ++i) {
        // Index 4 gives 4 % 3 = 1 and lies in the back half, so it loads "avatar/head-up".
        const std::string rig = std::string(Rigs[i % Rigs.size()]) + (IsBack(i) ? "-up" : "");
        renderers[i] = GetObject().Add<SkeletonRenderer>(Art::Skeleton(rig));
    }
}

void AvatarBaseItemRenderer::Init() {
    UpdateAnimation();
    // Stopped before the tutorial check, so that a repeated Init neither leaves two loops running
    // nor keeps an old one in the tutorial.
    danceLoop.Stop();
    if (Player::IsInTutorial()) return;
    danceLoop = Repeat(SecondsBetweenDances, SecondsBetweenDances, [this] {
        // The conditions are tested at every tick, so the loop runs on through a walk or an attack
        // and merely skips its turn.
        if (danceEnabled && baseItem->state == State::IDLE) SetAnimation(Dance(), false);
    });
}

void AvatarBaseItemRenderer::InitThenAction(std::function<void()> callback) {
    UpdateAnimation();
    After(0.4f, std::move(callback));
}

// The body is requested only after the head has arrived, and both are set together, so the figure
// never shows half a change. If either is missing, it keeps its present look. Each call takes a
// number: when call 1 is answered after call 2 was made, dressing is already 2 and the late answer
// is dropped.
void AvatarBaseItemRenderer::ChangeAvatar(std::optional<std::string> headAssetId,
                                          std::optional<std::string> bodyAssetId) {
    const AvatarData& saved = SceneState::GetAvatarData();
    const std::string bodyId = bodyAssetId.value_or(TextureId(saved.body));
    GetTextureById(headAssetId.value_or(TextureId(saved.head)), [=, this, turn = ++dressing](const TexturePair& head) {
        GetTextureById(bodyId, [=, this](const TexturePair& body) {
            if (turn == dressing) SetTextures(head, body);
        });
    });
}

// The player's own hero id goes back to the saved parts, whose head and body may differ; any other
// hero wears one texture id for both.
void AvatarBaseItemRenderer::ChangeAvatarToHero(const std::string& heroId) {
    if (ParseInt(heroId) == HeroManager::GetAvatarId()) return ChangeAvatar();
    ChangeAvatar(TextureId(heroId), TextureId(heroId));
}

void AvatarBaseItemRenderer::UpdateFromReward(const Reward& reward) {
    using enum Common::RewardType;
    // Within this body Dance is the reward type, which hides the static method of that name.
    if (reward.type == Dance && reward.assetConfig) SetAnimation(reward.assetConfig->assetId);
    if (reward.type == Head) ChangeAvatar(reward.GetAvatarTextureId(), {});
    if (reward.type == Costume) ChangeAvatar({}, reward.GetAvatarTextureId());
}

// The callback runs only with a complete pair. The default id is answered at once from built-in
// pictures; for others the front is fetched first and then the back, and a gap in either is logged
// and ends the request.
void AvatarBaseItemRenderer::GetTextureById(const std::string& assetId,
                                            std::function<void(const TexturePair&)> callback) {
    if (assetId == Constants::defaultAvatarText)
        return callback({Art::Picture("avatar/default"), Art::Picture("avatar/default-up")});
    const auto withFront = [=, this](const TexturePtr& down) {
        if (!down) return Log::Info("Texture Doesn't Exist: {}", assetId);
        AssetController::GetAvatarTexture(assetId, true, WhileAlive([=](const TexturePtr& up) {
                                              if (!up) return Log::Info("Up Texture Doesn't Exist: {}", assetId);
                                              callback({down, up});
                                          }));
    };
    AssetController::GetAvatarTexture(assetId, false, WhileAlive(withFront));
}

void AvatarBaseItemRenderer::SetTextures(const TexturePair& head, const TexturePair& body) {
    for (size_t i = 0; i < renderers.size(); ++i) {
        // The arm has no texture of its own and wears the body's: index 5 gives 5 % 3 = 2, so it
        // takes the back texture of the body.
        const TexturePair& pair = i % Rigs.size() == HeadRig ? head : body;
        renderers[i]->skeleton.SetTexture(IsBack(i) ? pair.up : pair.down);
    }
}

void AvatarBaseItemRenderer::Refresh() {
    if (baseItem->direction == oldDirection && baseItem->state == oldState) return;
    baseItem->state == State::DESTROYED ? SetActive(false) : UpdateAnimation();
}

void AvatarBaseItemRenderer::UpdateAnimation() {
    // Refresh compares against these two values, so they are recorded here, where the figure is
    // really redrawn.
    oldDirection = baseItem->direction;
    oldState = baseItem->state;
    // The figure is drawn facing left.
    GetObject().scale.x = ItemRules::FacesLeft(oldDirection) ? 1 : -1;
    for (size_t i = 0; i < renderers.size(); ++i)
        renderers[i]->SetEnabled(IsBack(i) == ItemRules::FacesAway(oldDirection));
    SetAnimation(GetCurrentAnimationString());
}

bool AvatarBaseItemRenderer::HasAnimation(const std::string& name) const {
    // Only the first rig is asked, so all six must have the same animation names.
    return renderers.front()->skeleton.HasAnimation(name);
}

void AvatarBaseItemRenderer::SetAnimation(const std::string& animation, bool loop) {
    if (!HasAnimation(animation)) return Log::Info("Caught Error on Avatar Can't Set Animation: {}", animation);
    for (const auto& renderer : renderers) {
        renderer->skeleton.Play(animation, loop);
        // The follower is chosen now, from the state at the start of the one-shot; a later change
        // of state reaches the figure through Refresh.
        if (!loop) renderer->skeleton.Queue(GetCurrentAnimationString(), true);
    }
}

std::string AvatarBaseItemRenderer::Dance() {
    const std::string& dance = SceneState::GetAvatarData().dance;
    return dance.empty() ? AvatarData{}.dance : dance;
}

// Dancing looks the same for heroes and avatars, and a state without a case of its own falls back
// to idle.
std::string AvatarBaseItemRenderer::GetCurrentAnimationString() const {
    const bool isHero = baseItem->isHero;
    const HeroStats& hero = baseItem->heroStats;
    switch (baseItem->state) {
    case State::WALK: return isHero ? hero.GetWalkingAnimation() : "walk";
    case State::ATTACK: return isHero ? hero.GetAttackAnimation() : SceneState::GetAvatarData().power;
    case State::DANCING: return Dance();
    default: return isHero ? hero.GetIdleAnimation() : "idle";
    }
}
