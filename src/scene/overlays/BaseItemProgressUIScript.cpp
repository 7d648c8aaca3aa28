/*
 * Turns the item's remaining build points into a fill and a number of hours, at sixty points to
 * the hour, and is refreshed through ChangeProgressBar.
 */
#include "scene/overlays/BaseItemProgressUIScript.h"

#include "engine/world/Renderers.h"
#include "scene/items/BaseItemScript.h"

void BaseItemProgressUIScript::Build() {
    const Ref<Object> bar = AddGroup("Bar", {0.2f, 0.45f});
    AddBar(bar);
    AddPicture("markers/hourglass", {-1.2f, 0}, bar);
    timerLabel = AddLabel("TimerLabel", {}, 0.5f, bar);
    ChangeProgressBar();
}

void BaseItemProgressUIScript::ChangeProgressBar() {
    const int remaining = baseItem->buildPointsRemaining;
    if (remaining <= 0) return Destroy();
    // An obstacle's total is taken as 0, which leaves the bar empty while the hours still count
    // down.
    const int total = baseItem->Is(Common::KeyBuildingType::Obstacle) ? 0 : baseItem->nextItemData->buildPoints;
    // The middle tone, not the light one: the white hours stand on the fill's rounded end.
    SetFill(total > 0 ? float(total - remaining) / float(total) : 0, Color::Rgb(0x2f9e55));
    // Rounds up: 1 to 60 points show 1 hour, and 61 show 2.
    const int hours = (remaining - 1) / 60 + 1;
    timerLabel->SetText(std::to_string(hours));
}
