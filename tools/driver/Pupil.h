#pragma once

#include "driver/Driver.h"
#include "engine/json/Json.h"

/// Answers whatever question is on screen, by real taps, drags and keys. It reads the page as a child would and looks
/// the question up in the packed bank, so it needs neither the traffic nor the game's own key.
///
///     Pupil(driver).Read(3);   // three right answers, and back to the base
class Pupil {
public:
    explicit Pupil(Driver& driver) : driver(driver) {}

    /// From the base through this many right answers, and back.
    void Read(int questions = 1);

    /// Taps the HUD's button, and waits for the question.
    void Open();
    /// Answers, checks, and waits until the next question is offered or the window has gone. Returns whether the answer
    /// was a right one, as a written one always is.
    bool Answer(bool rightly = true);
    void Next();
    /// Closes the question, and then the weekly reward that the week's fifth right answer brings after it.
    void Leave();

    bool SeesQuestion() const { return driver.Shows("#QuestionWindow"); }
    /// The bank's record of the question on screen.
    const Json& LookUp() const;
    /// Turns to the question and gives an answer, without checking it. The question may be one of a test's own, in the
    /// bank's form.
    void Fill(const Json& question, bool rightly);
    void Check() { driver.Tap("#Button-Answer"); }

private:
    void TakeWeeklyReward();
    void Arrange(const std::vector<int>& order);
    void Link(const std::vector<int>& partners);

    Driver& driver;
};
