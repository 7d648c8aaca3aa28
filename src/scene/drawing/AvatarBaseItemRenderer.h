#pragma once

#include "engine/runtime/Component.h"
#include "engine/skeleton/Sprite.h"
#include "records/Common.h"

#include <array>
#include <functional>
#include <optional>

class BaseItemScript;
class SkeletonRenderer;
struct Reward;

/// Draws the avatar, or a hero that is not a pet. The figure is three rigs (body, head and arm), once from the front
/// and once from behind, and changes its look by the textures they wear. It dances now and then while it stands still.
class AvatarBaseItemRenderer : public Component {
public:
    /// In cells of the screen.
    static constexpr float Height = 2.2f;

    explicit AvatarBaseItemRenderer(Ref<BaseItemScript> item) : baseItem(std::move(item)) {}

    bool danceEnabled = true;

    /// Shows the figure, and outside the tutorial starts its idle dance.
    void Init();
    /// Shows the figure without the dance, and calls back when it has stood for a moment.
    void InitThenAction(std::function<void()> callback);

    /// Takes texture ids such as "avatartext-3"; for one that is absent, the saved avatar's part.
    void ChangeAvatar(std::optional<std::string> headAssetId = {}, std::optional<std::string> bodyAssetId = {});
    void ChangeAvatarToHero(const std::string& heroId);
    /// Shows a head, costume or dance that has just been equipped.
    void UpdateFromReward(const Reward& reward);

    /// The animation of the dance that the player has chosen, or in a replay the attacker.
    static std::string Dance();
    /// Redraws when the item's direction or state has changed.
    void Refresh();
    void UpdateAnimation();
    bool HasAnimation(const std::string& name) const;
    /// One that does not loop is followed by the state's own.
    void SetAnimation(const std::string& animation, bool loop = true);
    /// Body, head and arm from the front, then from behind.
    const std::array<Ref<SkeletonRenderer>, 6>& GetAllRenderers() const { return renderers; }

private:
    struct TexturePair {
        TexturePtr down;
        TexturePtr up;
    };

    void OnAttach() override;
    void GetTextureById(const std::string& assetId, std::function<void(const TexturePair&)> callback);
    void SetTextures(const TexturePair& head, const TexturePair& body);
    std::string GetCurrentAnimationString() const;

    Ref<BaseItemScript> baseItem;
    std::array<Ref<SkeletonRenderer>, 6> renderers;
    Common::Direction oldDirection = Common::Direction::BOTTOM;
    Common::State oldState = Common::State::IDLE;
    /// Counts the changes of clothes, so that a slow download cannot undo a later one.
    int dressing = 0;
    RoutineHandle danceLoop;
};
