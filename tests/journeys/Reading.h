/*
 * Gives reading tests a journey with a pupil, ready-made questions and ways to look at the answers
 * on screen. A test builds a question with Served, Ask queues it as the next reply and opens it,
 * and Mark and LastSubmitted then read back what the page shows and what was sent. Meanwhile each
 * advance of the game clock adds the latest time passed to clockSteps.
 */
#pragma once

#include "core/QHEventManger.h"
#include "core/Session.h"
#include "driver/Pupil.h"
#include "engine/crypto/Base64.h"
#include "engine/ui/Element.h"
#include "engine/ui/Label.h"

#include "state/SceneState.h"
#include "support/Journey.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

/// A journey with a pupil, which notes every step of the game clock.
class Reading : public Journey, public Owner {
protected:
    static constexpr auto Fetch = "GET /v2.2/questions/*";
    static constexpr auto Submission = "POST /v3/questions";
    static constexpr auto Chat = "POST /api/chat.postMessage";

    explicit Reading(const Driver::Options& options = {}) : Journey(options) {
        // The members are already built when this body runs, so clockSteps can take a step from
        // the first event on.
        Hear<&GameEvents::OnAdvanceGameClock>(
            this, [this] { clockSteps.push_back(Session::Read<SceneState>().mostRecentTimePassed); });
    }

    /// A question as the service sends it.
    static Json Served(const std::string& type, const std::vector<std::string>& options, std::string_view key) {
        // The type is sent twice, inside the question and beside it, and the key travels as
        // Base64, so callers pass it as plain text.
        return {{"question",
                 {{"id", 7},
                  {"text", {"Which one is it?"}},
                  {"type", type},
                  {"answers", {{"options", options}, {"correct", Base64Encode(key)}}}}},
                {"passage", {{"id", 12}, {"name", "The Otter"}, {"text", "An otter kept a flat stone."}}},
                {"questionType", type}};
    }
    // The passage speaks of a stone, and "A stone" has index 1 when counting from zero, hence the
    // key "[1]".
    static Json ServedChoice() { return Served("Multiple Choice", {"A stick", "A stone", "A shell"}, "[1]"); }

    /// Opens a question of the test's own, and turns to its answers.
    void Ask(const Json& question) {
        // The reply has to be queued before the pupil opens the question, since opening is what
        // fetches it.
        network.Once(Fetch, {.body = ToText(question)});
        pupil.Open();
        if (driver.Shows("#Panel-Passage")) driver.Tap("QUESTION");
    }

    std::string Mark(int option) const {
        return Object::Root().Require(fmt::format("Answer{}", option)).Get<Element>()->GetText("mark");
    }
    // Needs at least one submission to have gone out; with several, the last one counts.
    Json LastSubmitted() const { return ParseJson(network.Requests(Submission).back().body).at("message"); }

    /// Every line of the page on screen lies within its width, and the wheel brings the last one into sight.
    void ExpectAllInReach(const std::string& pageName) {
        const Object& page = Object::Root().Require(pageName);
        driver.MoveTo({400, 300});
        // Back to the top first, so that the view and the lines are measured from the same scroll
        // position.
        driver.Wheel(-100);
        const Rect view = page.Require("Scroll").GetOrAdd<Element>()->CanvasRect();
        for (const auto& label : page.GetAllInChildren<Label>()) {
            if (!label->IsActiveInHierarchy()) continue;
            // The lower edge is not compared, as a long page runs on below the view. Text may
            // exceed its own box by one unit, which leaves room for rounding.
            const Rect area = label->CanvasRect();
            EXPECT_TRUE(area.x >= view.x && area.Right() <= view.Right() && area.y >= view.y) << label->Text();
            EXPECT_LE(label->GetNumber("contentWidth"), area.width + 1) << label->Text();
            EXPECT_LE(label->GetNumber("implicitHeight"), area.height + 1) << label->Text();
        }
        driver.Wheel(100);
    }

    Pupil pupil{driver};
    std::vector<int> clockSteps;
};
