/*
 * Fills the cards of a help topic and reports the visit to analytics. The texts and icons are set
 * at once, while the drawings arrive later through a callback.
 */
#include "hud/help/StepPopupController.h"

#include "core/Constants.h"
#include "engine/text/Strings.h"
#include "engine/ui/SkeletonView.h"
#include "state/assets/AssetController.h"
#include "telemetry/AnalyticsController.h"

namespace {

void Fill(Element& card, const Step& step) {
    card.Set("directions", ToUpper(step.directions));
    card.Set("icon", std::string(step.icon));
    card.Set("button", std::string(step.button));
    card.Set("bubble", std::string(step.bubble));
    card.Set("tap", step.tap);

    const auto art = card.GetObject().Require("Art").GetOrAdd<SkeletonView>();
    const auto draw = [art](const char* type, int id) {
        // The dialog may be closed before the asset arrives; WhileAlive ties the callback to the
        // view that it draws on.
        AssetController::GetAssetByTypeAndIds(
            type, std::to_string(id), Constants::assetDefaultSkin,
            art->WhileAlive([art](const SkeletonDataPtr& data, const AssetConfigPtr&) { art->Show(data); }));
    };
    // A negative id means that there is nothing to draw.
    if (step.building >= 0) draw(Constants::assetTypeBuilding, step.building);
    if (step.troop >= 0) draw(Constants::assetTypeTroop, step.troop);
}

} // namespace

void StepPopupController::InitPopup(const StepSet& set) {
    const std::string screen = fmt::format("Help_{}", set.title);
    AnalyticsController::ReportScreenVisit(screen);
    AnalyticsController::InfoScreenViewed(screen);
    // Steps are matched to cards by position, counted from 1: the first step goes to "Step1".
    for (int number = 1; const Step& step : set.steps)
        Fill(*GetObject().Require(fmt::format("Step{}", number++)).GetOrAdd<Element>(), step);
}
