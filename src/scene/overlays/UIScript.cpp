#include "scene/overlays/UIScript.h"

#include "api/Player.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "scene/SceneManager.h"
#include "scene/items/BaseItemScript.h"
#include "scene/overlays/BaseItemCollectNotificationUIScript.h"
#include "scene/overlays/BaseItemEnergyBarUIScript.h"
#include "scene/overlays/BaseItemProgressUIScript.h"
#include "scene/overlays/BaseItemSelectionUIScript.h"
#include "scene/overlays/GuidanceArrow.h"
#include "state/SceneState.h"

namespace {

/// The part of a stack that must stay in sight, in panel units below its upper edge and across its middle: about a
/// short name and its level.
constexpr float ReadableDepths[] = {0.25f, 0.75f, 1.25f};
constexpr float ReadableHalfWidth = 2.5f;
/// How far a stack is lowered at a time, in panel units.
constexpr float LoweringStep = 0.25f;

} // namespace

void UIScript::OnAttach() {
    SetEnabled(false);
}

template <class Overlay, class... Args>
void UIScript::ShowUI(Ref<Overlay>& overlay, bool isTrue, Args... args) {
    if (isTrue == bool(overlay)) return;
    if (!isTrue) return overlay->Destroy();
    overlay = Object::Create("Overlay", &GetObject())->Add<Overlay>(baseItem, args...);
    SetEnabled(true);
    LateUpdate();
}

std::array<Ref<ItemOverlay>, 5> UIScript::Overlays() const {
    return {energyBarUIInstance, progressUIInstance, collectNotificationUIInstance, selectionUIInstance, arrowInstance};
}

float UIScript::Stack(float height) const {
    for (const auto& overlay : Overlays())
        if (overlay) height = overlay->StackAt(height);
    return height;
}

bool UIScript::IsUnderWindows(float top) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    // The stack is placed in this object's space.
    const Vector3 scale = GetObject().WorldScale();
    const float pixels = camera->PixelsPerUnit();
    const float unit = ItemOverlay::PanelScale() * pixels;
    const Vector2 foot = camera->WorldToScreen(GetObject().WorldPosition() + baseItem->ArtOrigin() * scale);
    const float edge = foot.y + top * scale.y * pixels;
    if (edge - LoweringStep * unit > Screen::Size().y) return true;
    for (const float down : ReadableDepths)
        for (const float across : {-ReadableHalfWidth, 0.f, ReadableHalfWidth})
            if (Screen::IsOverUi({foot.x + across * scale.x * unit, edge - down * scale.y * unit})) return true;
    return false;
}

void UIScript::LateUpdate() {
    // Most items have no overlay for most of the time, and then cost nothing.
    if (std::ranges::none_of(Overlays(), [](const auto& overlay) { return bool(overlay); })) return SetEnabled(false);
    // A little below the tip, so that the stack belongs to this item and not to the one behind it.
    float base = baseItem->ArtHeight() * (baseItem->isTroop || progressUIInstance ? 1 : 0.85f);
    float top = Stack(base);
    // The selected item's name, or the arrow that points at the item, would otherwise slide under the counters along
    // the top edge. It comes down over its own art instead, no lower than the item's foot. A menu covers everything,
    // and then nothing moves.
    if ((!selectionUIInstance && !arrowInstance) || UIManager::MenuOpen()) return;
    while (base > 0 && IsUnderWindows(top)) {
        base = std::max(0.f, base - LoweringStep * ItemOverlay::PanelScale());
        top = Stack(base);
    }
}

void UIScript::ShowSelectionUI(bool isTrue, bool showLevel, bool nonMoveable) {
    if (isTrue && collectNotificationUIInstance) collectNotificationUIInstance->HideText();
    ShowUI(selectionUIInstance, isTrue, showLevel, !nonMoveable);
}

void UIScript::ShowProgressUI(bool isTrue) {
    ShowUI(progressUIInstance, isTrue);
    if (progressUIInstance) progressUIInstance->ChangeProgressBar();
}

void UIScript::ShowEnergyBarUI(bool isTrue) {
    ShowUI(energyBarUIInstance, isTrue);
}

void UIScript::ShowCollectNotificationUI(bool isTrue, Common::Resource type, bool isCollected) {
    auto& bubble = collectNotificationUIInstance;
    if (!isTrue && isCollected && bubble)
        return std::exchange(bubble, nullptr)->PointsTextFloatUp(baseItem->resourcesToCollect);
    ShowUI(bubble, isTrue);
    if (bubble) bubble->SetIcon(type);
}

void UIScript::ShowTextCollectNotificationUI(bool isTrue, const std::string& text) {
    const bool isFreePlay = Session::Read<SceneState>().gameMode == Common::GameMode::NORMAL &&
                            !SceneManager::TutorialRunning() && !Player::IsInTutorial();
    ShowUI(collectNotificationUIInstance, isTrue && isFreePlay);
    if (collectNotificationUIInstance) collectNotificationUIInstance->SetText(text);
}

void UIScript::ShowArrow(bool isTrue) {
    ShowUI(arrowInstance, isTrue);
}

void UIScript::SetArrowColor(Color color) {
    if (arrowInstance) arrowInstance->SetColor(color);
}
