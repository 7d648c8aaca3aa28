/*
 * Explains a building or window to the player in a small dialog with one message per feature.
 * ShowExplanation opens the window and passes the feature to IntroduceTo, which looks up the
 * message in a fixed table. If the item options were open, they can be hidden for the time of the
 * dialog, and Close brings them back.
 */
#include "tutorial/gates/IntroductoryDialogWindow.h"

#include "api/AuditTrails.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/text/EnumNames.h"
#include "scene/SceneItems.h"
#include "state/ExperimentFlags.h"

namespace {

using Feature = ExplainableFeature;

// A missing tag gives false, the same as the tag "experimental". A tag with another value, such as
// "default", gives true and makes IntroduceTo return early.
bool TaggedOtherThanExperimental() {
    const auto& flags = Session::Read<ExperimentFlags>().values;
    const auto tag = flags.find(AuditTrails::Events::TutorialExperimentStarted);
    return tag != flags.end() && tag->second != "experimental";
}

} // namespace

const std::vector<FeatureIntroduction>& IntroductoryDialogWindow::Introductions() {
    // Built once, on the first call, so the returned reference stays valid for the rest of the
    // program. The order does not matter, since entries are found by feature; if a feature were
    // listed twice, the first entry would be used.
    static const std::vector<FeatureIntroduction> introductions{
        {Feature::ViziduVuzi,
         "This is your <b>Vizidu Vuzi</b>, the heart of your haven. Make it bigger to build more!"},
        {Feature::ZodevTree, "The <b>Zodev tree</b> grows gold coins. Tap it when it is full to collect them."},
        {Feature::ZodevStorage, "The <b>Zodev storage</b> keeps your gold safe. A bigger one holds more."},
        {Feature::TaleWeaver, "A <b>Taleweaver</b> builds for you. With more of them, you can build more at once."},
        {Feature::RidiravurevTank, "The <b>Ridiravurev tank</b> keeps your water safe. A bigger one holds more."},
        {Feature::RidiravurevWell, "The <b>Ridiravurev well</b> fills with magic water. Tap it to collect."},
        {Feature::Hatch, "Figments hatch in the <b>Hatch</b>. Tap it to train them."},
        {Feature::FigmentPool, "Your figments splash in the <b>Figment Pool</b> between challenges."},
        {Feature::Temple, "In the quiet <b>Temple</b>, figments study and grow stronger."},
        {Feature::Grumbol, "A <b>Grumbol</b> guards your haven. It spits pebbles at visitors on the ground."},
        {Feature::Snakeroot, "The <b>Snakeroot</b> shoots seeds at visitors, on the ground and in the sky."},
        {Feature::Wall, "<b>Walls</b> slow visitors down. Put them around your buildings."},
        {Feature::Bulb, "The <b>Bulb</b> looks like a flower. When a visitor steps close: achoo!"},
        {Feature::Blorp, "The <b>Blorp</b> is a puddle of jelly that waits for visitors. Blorp!"},
        {Feature::Oppi, "The <b>Oppi</b> puffs flying visitors right out of the sky."},
        {Feature::CrystalTower, "The <b>Crystal Tower</b> glows and dazzles a whole crowd of visitors at once."},
        {Feature::AvatarLodge, "The <b>Avatar Lodge</b> has a mirror. Try on hats and change how you look!"},
        {Feature::ShopBuildings, "Here you can buy new <b>buildings</b> with Zodev and Ridiravurev."},
        {Feature::ShopRewards, "Here are <b>treasures</b> that you can get with your VUviro gems."},
        {Feature::Inventory, "Your <b>rewards</b> wait here. Tap one to use it or to wear it."},
        {Feature::AttackLogs, "The <b>log</b> shows who attacked your haven, and the battles you fought."},
        {Feature::Season, "Each <b>season</b> brings new prizes. Read to earn amulets and open them!"},
    };
    return introductions;
}

void IntroductoryDialogWindow::ShowExplanation(ExplainableFeature feature, bool shouldReopenOptions) {
    // Opening counts the dialog as a menu, and its closing counts it out; a second count would never go.
    if (const auto window = UIManager::Open<IntroductoryDialogWindow>("IntroductoryDialogWindow"))
        window->IntroduceTo(feature, shouldReopenOptions);
}

void IntroductoryDialogWindow::Awake() {
    // Close is virtual and overridden here, so the button also goes through the step that brings
    // back the item options.
    _continueBtn->OnClick.Add(this, [this] { Close(); });
}

void IntroductoryDialogWindow::IntroduceTo(ExplainableFeature feature, bool shouldReopenOptions) {
    if (TaggedOtherThanExperimental()) return;
    if (shouldReopenOptions) {
        // The options are hidden now and the flag remembers that Close owes the player their
        // return. Without the flag, closing would leave them hidden.
        UIManager::HideItemOptions();
        _shouldReopenOptions = true;
    }
    const auto& all = Introductions();
    // Searches by the _feature member alone, so the text plays no part in the match.
    const auto found = std::ranges::find(all, feature, &FeatureIntroduction::_feature);
    // A feature added to the enum without an entry in the table ends up here as an exception, not
    // as an empty dialog.
    if (found == all.end())
        throw std::logic_error("There are no introductions available for feature: " + EnumName(feature));
    _content->SetRichText(found->_message);
}

void IntroductoryDialogWindow::Close() {
    // The options belong to the selected item, so they return only if one is still selected. The
    // exchange clears the flag as it reads it, so a second Close does not show them again. With
    // nothing selected, the left side is false and the flag is not touched.
    if (SceneItems::Live().selectedItem && std::exchange(_shouldReopenOptions, false)) UIManager::ShowItemOptions();
    WindowScript::Close();
}
