/*
 * Draws a bubble with either a resource picture or a word in it. Both share one container, which
 * pops in, bobs and can be hidden as a whole; a hidden one reports no height, so the overlays
 * stacked above it move down. On collection the container gives way to a number that rises, fades
 * and takes the overlay with it.
 */
#include "scene/overlays/BaseItemCollectNotificationUIScript.h"

#include "engine/runtime/Time.h"
#include "engine/runtime/Tween.h"
#include "engine/text/Numbers.h"
#include "engine/world/Art.h"
#include "engine/world/Renderers.h"
#include "scene/items/BaseItemScript.h"

void BaseItemCollectNotificationUIScript::Build() {
    container = AddGroup("Container", {});
    bubble = AddPicture("markers/bubble", {}, container);
    bubble->tappable = true;
    icon = AddPicture("markers/zodev", {0, 0.84f}, container);
    textToShow = AddLabel("Text", {0, 0.7f}, 0.48f, container);
    // OutBack swells a little past full size before it settles.
    StartRoutine(Tween(0.35f, Ease::OutBack, [this](float size) { container->scale = {size, size, size}; }));
}

float BaseItemCollectNotificationUIScript::PanelHeight() const {
    return container->IsActive() ? 1.6f : 0;
}

void BaseItemCollectNotificationUIScript::Update() {
    // The instance id shifts the phase, so that neighbouring bubbles don't bob in step.
    container->position = OnPanel({0, 0.06f * float(std::sin(Time::Now() * 3 + baseItem->instanceId))});
}

void BaseItemCollectNotificationUIScript::SetIcon(Common::Resource type) {
    // Kept for PointsTextFloatUp, which colours the number by it.
    resourceType = type;
    icon->SetSprite(Art::Picture(type == Common::Resource::Gold ? "markers/zodev" : "markers/ridiravurev"));
}

void BaseItemCollectNotificationUIScript::SetText(const std::string& text) {
    constexpr size_t ShortWord = 5;
    // "Train" has five characters and still gets the short bubble; six take the long one.
    bubble->SetSprite(Art::Picture(text.size() <= ShortWord ? "markers/word-short" : "markers/word-long"));
    icon->SetEnabled(false);
    textToShow->SetText(text);
    container->SetActive(true);
}

void BaseItemCollectNotificationUIScript::HideText() {
    // A resource bubble has no text and therefore stays.
    if (!textToShow->Text().empty()) container->SetActive(false);
}

void BaseItemCollectNotificationUIScript::PointsTextFloatUp(int amount) {
    container->SetActive(false);
    // Given no parent, the label lies in the panel itself; inside the container it would be hidden
    // along with the bubble.
    const Ref<WorldLabel> points = AddLabel("PointsText", {0, 0.8f}, 0.75f);
    points->order = OverlayOrder::Numbers;
    points->tint = Color::Rgb(resourceType == Common::Resource::Gold ? 0xffc53d : 0xd3a2ff);
    points->SetText("+" + FormatN0(amount));
    StartRoutine(FloatUp(points));
}

Routine BaseItemCollectNotificationUIScript::FloatUp(Ref<WorldLabel> points) {
    // Far enough to clear the name of the mine, which the same tap selects.
    const float rise = std::max(2.5f, 1.5f * PanelScale());
    // The rise and the fade take 1.5 seconds each, one after the other. UIScript has let go of
    // this overlay by then, so a new bubble can appear meanwhile.
    co_await Tween(0.f, rise, 1.5f, Ease::OutCubic, [=](float height) { points->offset.y = height; });
    co_await Tween(1.f, 0.f, 1.5f, Ease::Linear, [=](float alpha) { points->tint.a = alpha; });
    Destroy();
}
