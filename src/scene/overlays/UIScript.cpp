#include "scene/overlays/UIScript.h"

#include "api/Player.h"
#include "scene/items/BaseItemScript.h"
#include "scene/overlays/BaseItemCollectNotificationUIScript.h"
#include "scene/overlays/BaseItemEnergyBarUIScript.h"
#include "scene/overlays/BaseItemProgressUIScript.h"
#include "scene/overlays/BaseItemSelectionUIScript.h"
#include "scene/overlays/GuidanceArrow.h"
#include "state/SceneState.h"
#include "tutorial/TutorialView.h"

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

void UIScript::LateUpdate() {
    const Ref<ItemOverlay> stack[] = {energyBarUIInstance, progressUIInstance, collectNotificationUIInstance,
                                      selectionUIInstance, arrowInstance};
    // Most items have no overlay for most of the time, and then cost nothing.
    if (std::ranges::none_of(stack, [](const auto& overlay) { return bool(overlay); })) return SetEnabled(false);
    // A little below the tip, so that the stack belongs to this item and not to the one behind it.
    float height = baseItem->ArtHeight() * (baseItem->isTroop || progressUIInstance ? 1 : 0.85f);
    for (const auto& overlay : stack)
        if (overlay) height = overlay->StackAt(height);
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
    const bool isFreePlay =
        SceneState::gameMode == Common::GameMode::NORMAL && !TutorialView::Instance && !Player::IsInTutorial();
    ShowUI(collectNotificationUIInstance, isTrue && isFreePlay);
    if (collectNotificationUIInstance) collectNotificationUIInstance->SetText(text);
}

void UIScript::ShowArrow(bool isTrue) {
    ShowUI(arrowInstance, isTrue);
}

void UIScript::SetArrowColor(Color color) {
    if (arrowInstance) arrowInstance->SetColor(color);
}
