/*
 * Draws the health bar, smaller over items of one cell, and makes damage numbers jump from it.
 * Each number is a label of its own that runs its tween and then destroys itself, so several can
 * be in the air at once.
 */
#include "scene/overlays/BaseItemEnergyBarUIScript.h"

#include "engine/runtime/Random.h"
#include "engine/runtime/Tween.h"
#include "engine/world/Renderers.h"
#include "scene/items/BaseItemScript.h"

Color BaseItemEnergyBarUIScript::ColorOf(float progress) {
    // The bounds belong to the upper colour: 0.8 is green, 0.79 and 0.5 are yellow, 0.49 is red.
    return Color::Rgb(progress >= 0.8f ? 0x00c581 : progress >= 0.5f ? 0xdacd00 : 0xd13335);
}

void BaseItemEnergyBarUIScript::Build() {
    const Ref<Object> bar = AddGroup("Bar", {0, 0.2f});
    bar->scale = Vector3{1, 1, 1} * (baseItem->GridSize() > 1 ? 0.6f : 0.35f);
    AddBar(bar);
    SetProgress(1);
}

void BaseItemEnergyBarUIScript::FlashDamage(float damage) {
    const Ref<WorldLabel> number = AddLabel("DmgIndicator", {0, 0.6f}, 0.45f);
    number->order = OverlayOrder::Numbers;
    number->angle = Random::Range(-20.f, 20.f);
    number->tint = baseItem->isTroop ? Color::Rgb(0xff8a7a) : Colors::White;
    // Cuts the fraction off, so 12.7 shows as 12.
    number->SetText(std::to_string(int(damage)));
    const auto rise = [number](float progress) { number->GetObject().position = OnPanel({0, 0.6f + progress * 0.6f}); };
    number->StartRoutine(Tween(0.6f, Ease::OutCubic, rise, [number] { number->Destroy(); }));
}
