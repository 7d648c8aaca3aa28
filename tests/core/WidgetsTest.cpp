/*
 * Checks the form fields, bars, badges and effects on one test layout, loaded afresh for each
 * test. Part finds an item by name and gives it the script under test, after which the test sets
 * values directly or acts through the driver. Animated widgets are checked twice where it matters:
 * right after the call and again once they have had time to finish.
 */
#include "CoreFixture.h"
#include "core/effects/DestroyInSeconds.h"
#include "core/effects/SparkleController.h"
#include "core/forms/CustomPasswordField.h"
#include "core/forms/CustomRadioButtonGroup.h"
#include "core/forms/SlideToggle.h"
#include "core/widgets/CounterNumberController.h"
#include "core/widgets/NotifBadge.h"
#include "core/widgets/ProgressPanelScript.h"
#include "core/windows/Widget.h"

using testing::ElementsAre;

namespace {

struct Widgets : CoreFixture {
    Widgets() {
        Templates::Register("Widgets", "../core-test-layouts/Widgets.qml");
        window = Templates::Create("Widgets", {});
        driver.Wait(0.3f);
    }

    template <class T>
    Ref<T> Part(std::string_view name) {
        // A script already on the item is handed back and not added again, so repeated calls for
        // one name and type share the same state.
        return window->Require(name).GetOrAdd<T>();
    }

    Ref<Object> window;
};

TEST_F(Widgets, ABarSurvivesAMaximumOfZeroAndCanShowTheRestOrATime) {
    const auto bar = Part<ProgressPanelScript>("Bar");
    // No maximum is set yet, so the filled share must come out as 0 and not as a division by zero.
    // The text drops the fraction: 1500.9 reads 1,500.
    bar->SetValue(1500.9f);
    EXPECT_EQ(bar->GetNumber("value"), 0);
    EXPECT_EQ(bar->GetText("text"), "1,500");

    int minutes = 0;
    bar->inverse = true;
    bar->showTime = [&](int shown) { minutes = shown; };
    bar->SetMaxValue(5003);
    // Inverse fills the bar with what is left: (5003 - 1500.9) / 5003 is 0.7. The time callback
    // still gets the value itself, 1500.
    EXPECT_NEAR(bar->GetNumber("value"), 0.7, 0.001);
    EXPECT_EQ(minutes, 1500);
}

TEST_F(Widgets, ABarCountsToItsTargetWithoutPassingIt) {
    const auto bar = Part<ProgressPanelScript>("Bar");
    bar->TweenValueChange(1010, true);
    // The first step is taken within the call. 20 fits a fiftieth of the way from 0 to 1010 with
    // the fraction dropped.
    EXPECT_EQ(bar->Value(), 20);
    EXPECT_FALSE(driver.WaitUntil([&] { return bar->Value() > 1010; }, 1));
    EXPECT_EQ(bar->GetText("text"), "1,010");

    bar->TweenValueChange(5000, true);
    bar->TweenValueChange(1085, true);
    // The call for 5000 has already stepped from 1010 to 1089, past the new target, so the bar
    // must now count down to 1085 and forget the 5000.
    EXPECT_EQ(bar->Value(), 1089);
    driver.Wait(1);
    EXPECT_EQ(bar->Value(), 1085);
}

TEST_F(Widgets, ARadioGroupKeepsOneButtonSelected) {
    const auto group = Part<CustomRadioButtonGroup>("Tabs");
    const auto selection = [&] {
        return std::pair(Part<Button>("First")->IsSelected(), Part<Button>("Second")->IsSelected());
    };
    group->Initialize();
    EXPECT_EQ(selection(), std::pair(true, false));
    driver.Tap("Second");
    // Tapping the selected button again must not make it its own predecessor, or going back below
    // would stay on "Second".
    driver.Tap("Second");
    EXPECT_EQ(selection(), std::pair(false, true));
    group->SetToPreviouslySelectedButton();
    EXPECT_EQ(selection(), std::pair(true, false));
}

TEST_F(Widgets, TheEyeShowsAPasswordAndASwitchTellsOnlyOfClicks) {
    const auto password = Part<CustomPasswordField>("Password");
    driver.Fill("#Password", "acorn");
    EXPECT_TRUE(password->IsMasked());
    driver.Tap("#password-toggle-icon");
    EXPECT_FALSE(password->IsMasked());

    std::vector<bool> heard;
    const auto music = Part<SlideToggle>("Music");
    music->OnValueChanged.AddForever([&](bool on) { heard.push_back(on); });
    // Setting the switch from code is silent; the later tap turns it from on to off, so false is
    // the one value heard.
    music->SetValueWithoutNotify(true);
    Part<Button>("First")->SetSelected(true);
    Snapshot("widgets");
    driver.Tap("#Music");
    EXPECT_THAT(heard, ElementsAre(false));
}

TEST_F(Widgets, ABadgeWaitsForACountAndACounterEndsOnTheLastNumber) {
    const auto badge = Part<NotifBadge>("Badge");
    EXPECT_FALSE(driver.Shows("#Badge"));
    badge->SetNotif(true, 3);
    EXPECT_EQ(driver.TextOf("#Badge"), "3");

    Part<CounterNumberController>("Counter")->GoToNextNumber("7");
    // The second number arrives while the first is still on its way in; the counter must end on 8
    // whatever became of the 7.
    Part<CounterNumberController>("Counter")->GoToNextNumber("8");
    driver.Wait(1);
    EXPECT_EQ(Part<Label>("CurrentNumber")->Text(), "8");
}

TEST_F(Widgets, AWidgetHearsThePointerWhereItsItemCan) {
    std::vector<std::string> heard;
    // Nothing listens to this one; the pointer's way from "First" to "Second" must work with a
    // widget on the item between them too.
    Part<Brimwold::UI::Widget>("Between");
    Part<Brimwold::UI::Widget>("First")->onHover.AddForever([&] { heard.push_back("in"); });
    Part<Brimwold::UI::Widget>("First")->onHoverExit.AddForever([&] { heard.push_back("out"); });
    driver.MoveTo(driver.Locate("#First"));
    driver.MoveTo(driver.Locate("#Second"));
    EXPECT_THAT(heard, ElementsAre("in", "out"));
}

TEST_F(Widgets, SparklesComeBackUntilTheirObjectIsDestroyed) {
    const auto sparkling = Part<SparkleController>("Bar");
    Part<DestroyInSeconds>("Bar")->seconds = 10;
    // One frame has to pass before the sparkles are there to be counted.
    driver.Step();
    const auto sparkles = sparkling->GetObject().Children();
    ASSERT_EQ(sparkles.size(), 3u);
    EXPECT_TRUE(driver.WaitUntil([&] { return !sparkles[0]->IsActive(); }, 2));
    EXPECT_TRUE(driver.WaitUntil([&] { return sparkles[0]->IsActive(); }, 1.4f));
    // The reference turns empty once DestroyInSeconds has removed the object. The waits before it
    // take at most 3.4 of its 10 seconds.
    EXPECT_TRUE(driver.WaitUntil([&] { return !sparkling; }, 10));
}

} // namespace
