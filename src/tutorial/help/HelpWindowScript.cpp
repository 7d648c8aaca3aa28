/*
 * Builds the help menu by wiring one button per topic from a table, plus a button that goes back.
 * Each press is first reported to analytics and then runs its action, which opens the topic's
 * steps or closes the menu.
 */
#include "tutorial/help/HelpWindowScript.h"

#include "core/windows/UIManager.h"
#include "hud/help/HelpfulErrorWindowScript.h"
#include "telemetry/AnalyticsDispatcher.h"

namespace {

struct Topic {
    /// Of its card, and of its analytics event.
    const char* name;
    Common::StepSets steps;
    /// The window that the topic is about, where the game may lack it.
    const char* window = nullptr;
};

using Set = Common::StepSets;
// The table has static storage, so the references to its entries that the button handlers keep
// stay valid after Awake returns.
constexpr Topic Topics[] = {
    {"GameMission", Set::OverallGoal},
    {"Time", Set::Time},
    {"Zodev", Set::CollectZodev},
    {"Elixir", Set::CollectRidi},
    {"Build", Set::BuildBuildings},
    {"Upgrade", Set::UpgradeBuildings},
    {"TrainTroops", Set::TrainTroops, "TrainTroopsWindow"},
    {"Challenge", Set::Challenge, "MatchmakingWindow"},
    {"Rewards", Set::Reward},
    {"VUviro", Set::RAroz},
    {"Shield", Set::Shield, "MatchmakingWindow"},
};

} // namespace

void HelpWindowScript::Awake() {
    const auto wire = [this](const std::string& part, const std::string& key, std::function<void()> action) {
        const auto button = GetObject().Require(part).GetOrAdd<Button>();
        button->OnClick.Add(this, [this, key, action = std::move(action)] {
            // Reported before the action, because the action of the Back button closes this
            // window.
            AnalyticsDispatcher::TrackWindowEvent(*this, "ClickBtn:" + key);
            action();
        });
        return button;
    };
    for (const Topic& topic : Topics)
        wire(topic.name, topic.name, [&topic] {
            // A topic without a window name is always shown; one with a name is hidden when the
            // game has no such window.
            HelpfulErrorWindowScript::ShowHelp(topic.steps);
        })->SetActive(!topic.window || UIManager::HasWindow(topic.window));
    // The part and the key differ here: the button is called Back but is reported as
    // "ClickBtn:Settings".
    wire("Back", "Settings", [this] { Close(); });
}
