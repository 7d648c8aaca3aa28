#pragma once

#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "records/Common.h"

/// Says why something cannot be done, and offers the one action that mends it; this form closes by itself. In its other
/// form it explains a topic in three pictures, and stays until it is closed. Each static function opens a new one.
class HelpfulErrorWindowScript : public WindowScript {
public:
    struct Advice {
        std::string title;
        std::string message;
        std::string directions;
        std::string buttonText;
        Common::HelpActions action = Common::HelpActions::Close;
        /// The building that is drawn, and that the action leads to. Without one the action's icon is drawn.
        std::optional<int> itemId;
        float seconds = 5;
    };

    static inline Ref<HelpfulErrorWindowScript> instance;

    static void ShowNeedTroopsAlert();
    static void ShowBuilderNeedeCanBuy();
    static void ShowBuilderNeedeCantBuy();
    static void ShowNeedUpgradeViziduVuzi(const std::optional<std::string>& directions = std::nullopt);
    /// For a building whose next level needs this level of the Vizidu Vuzi.
    static void ShowNeedViziduVuziLevel(int level);
    static void ShowNeedUpgradeHatch(int level);
    /// For gold or elixir. A cost that the storages could not hold asks for more storage instead.
    static void ShowNotEnoughResource(Common::Resource resource, int cost);
    static void ShowNeedNoAttacksAlert();
    static void ShowNotEnoughVevada();
    static void ShowAdvice(const Advice& advice);

    static void ShowHelp(Common::StepSets set);
    static void ShowResourceHelp(Common::Resource resource);
    static void ShowBuildHelp() { ShowHelp(Common::StepSets::BuildBuildings); }
    static void ShowUpgradeBuildingHelp() { ShowHelp(Common::StepSets::UpgradeBuildings); }
    static void ShowTrainTroopHelp() { ShowHelp(Common::StepSets::TrainTroops); }
    static void ShowBattleHelp() { ShowHelp(Common::StepSets::Challenge); }
    static void ShowTimeHelp() { ShowHelp(Common::StepSets::Time); }
    static void ShowOverallGoalHelp() { ShowHelp(Common::StepSets::OverallGoal); }
    static void ShowRewardHelp() { ShowHelp(Common::StepSets::Reward); }
    static void ShowShieldHelp() { ShowHelp(Common::StepSets::Shield); }
    static void ShowRArozHelp() { ShowHelp(Common::StepSets::RAroz); }
    static void ShowVevadaHelp() { ShowHelp(Common::StepSets::Vevada); }
    /// The option bar comes back when the help closes. A building without a topic gets its info window.
    static void ShowHelpForSelectedBuilding();

    void Close() override;

private:
    void Awake() override;
    void Start() override;
    void SetData(const Advice& advice);
    void SetStepData(Common::StepSets set);
    void OnClickAction(Common::HelpActions action, int itemId);

    bool shouldReopenItemOptions = false;

    Child<Element> frame{this, ""};
    Child<Label> title{this, "Title"};
    Child<Label> mainMessage{this, "Message"};
    Child<Label> directions{this, "Directions"};
    Child<Button> actionButton{this, "Action"};
    Child<Object> building{this, "Building"};
    Child<Image> icon{this, "Icon"};
    Child<Object> normalContainer{this, "Advice"};
    Child<Object> stepContainer{this, "Steps"};
};
