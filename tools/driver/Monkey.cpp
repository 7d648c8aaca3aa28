/*
 * Picks one weighted random action at a time, performs it through the driver and returns a short
 * line about it. Every draw goes through Below on the one seeded generator, so adding, removing or
 * reordering a draw changes everything that follows for a given seed. An action that the driver
 * refuses is reported as text and does not end the run.
 */
#include "driver/Monkey.h"

#include "driver/Pupil.h"
#include "engine/ui/Screen.h"

std::string Monkey::Act() {
    // The weights must add up to 100, the range of the roll, or the search in Act could run off
    // the end and its result be dereferenced.
    static constexpr std::array<std::pair<int, std::string (Monkey::*)()>, 7> percentages{{{46, &Monkey::TapControl},
                                                                                           {22, &Monkey::TapWorld},
                                                                                           {9, &Monkey::Drag},
                                                                                           {3, &Monkey::Zoom},
                                                                                           {4, &Monkey::Key},
                                                                                           {10, &Monkey::Wait},
                                                                                           {6, &Monkey::Study}}};
    driver.Use(Below(4) == 0 ? Driver::Device::Finger : Driver::Device::Mouse);
    int roll = Below(100);
    // The roll is used up entry by entry: 70 becomes 24, then 2, then -7, which picks Drag.
    const auto chosen =
        std::ranges::find_if(percentages, [&](const auto& action) { return (roll -= action.first) < 0; });
    try {
        return (this->*chosen->second)();
    } catch (const Driver::Failure& failure) {
        return fmt::format("could not: {}", failure.what());
    }
}

Vector2 Monkey::AnyPoint() {
    return {float(Below(int(Screen::Size().x))), float(Below(int(Screen::Size().y)))};
}

std::string Monkey::TapControl() {
    auto controls = driver.Controls();
    std::erase_if(controls, [](const Driver::Control& control) { return control.covered; });
    // Must precede the draw below, as Below(0) would divide by zero.
    if (controls.empty()) return Wait();
    const Driver::Control& control = controls[Below(int(controls.size()))];
    const int taps = Below(8) == 0 ? 2 : 1;
    // Both taps use the place noted before the first one, so the second lands there even if the
    // first has changed the screen.
    for (int tap = 0; tap < taps; ++tap) driver.TapAt(control.rect.Center());
    return fmt::format("tap #{} x{}", control.name, taps);
}

std::string Monkey::TapWorld() {
    const Vector2 point = CentralPoint();
    driver.TapAt(point);
    return fmt::format("tap-at {} {}", point.x, point.y);
}

std::string Monkey::Drag() {
    const Vector2 from = CentralPoint();
    // Half of the drags end near the middle, the others anywhere, edges included.
    const Vector2 to = Below(2) ? CentralPoint() : AnyPoint();
    // Only what is selected can be moved.
    if (Below(2)) driver.TapAt(from);
    driver.Drag(from, to, Below(2));
    return fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y);
}

std::string Monkey::Zoom() {
    if (Below(2)) {
        // Gives -4 to 4 notches, and 0 sends nothing. The wheel turns wherever the pointer was
        // last.
        driver.Wheel(Below(9) - 4);
        return "wheel";
    }
    const Vector2 middle = CentralPoint();
    // Both distances lie between 20 and 319 and are drawn separately, so a pinch may close or
    // spread.
    const int from = 20 + Below(300);
    driver.Pinch(middle, float(from), float(20 + Below(300)));
    return "pinch";
}

std::string Monkey::Key() {
    static constexpr std::array keys{"Return", "Tab", "Escape", "Backspace", "Space", "Left", "Ctrl+A"};
    static constexpr std::array texts{"otter", "<b>&\"'%{}", "Zoë 🦦", "../..", " "};
    if (Below(2)) {
        const std::string key = keys[Below(keys.size())];
        driver.Key(key);
        return "key " + key;
    }
    // Throws when no field has the focus, which Act then reports as something it could not do.
    driver.Type(texts[Below(texts.size())]);
    return "type";
}

std::string Monkey::Wait() {
    // One wait in forty lasts 20 seconds, the others 0 to 1.4 in tenths.
    const float seconds = Below(40) == 0 ? 20 : float(Below(15)) / 10;
    driver.Wait(seconds);
    return fmt::format("wait {}", seconds);
}

std::string Monkey::Study() {
    Pupil pupil(driver);
    // Without a question this turn only taps the button. The answer is left to a later Study, with
    // other actions possibly in between.
    if (!pupil.SeesQuestion()) {
        driver.Tap("#Read");
        return "tap #Read";
    }
    // Asks for a right answer four times in five. The text follows what Answer returns, so an open
    // question counts as right either way.
    return pupil.Answer(Below(5) != 0) ? "answer right" : "answer wrong";
}
