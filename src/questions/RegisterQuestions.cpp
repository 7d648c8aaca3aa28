/*
 * Ties the names of the question templates to their layout files and to the scripts that drive
 * them, so that other code can create them by name, as AnswerWidget does with the answer layouts.
 * RegisterQuestions does this in one pass, hooks the closing of a question window to quitting, and
 * hands back the object through which the HUD asks for questions. ConnectQuestionsToBase is a
 * separate step, for it needs a SceneManager to listen to.
 */
#include "questions/RegisterQuestions.h"

#include "api/Player.h"
#include "core/windows/WindowScript.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Templates.h"
#include "questions/QuestionSession.h"
#include "questions/answers/ChoiceQuestionRenderer.h"
#include "questions/answers/CorrectOrderQuestionRenderer.h"
#include "questions/answers/OpenEndedQuestionRenderer.h"
#include "questions/answers/PairingQuestionRenderer.h"
#include "questions/clock/TimeMovementWindow.h"
#include "questions/older/OlderWidgets.h"
#include "questions/older/QuestionWindowScript.h"
#include "questions/summary/SummaryOverlayScript.h"
#include "questions/window/QuestionWindow.h"
#include "scene/SceneManager.h"
#include "state/TutorialProgress.h"

using namespace Brimwold::Education;

namespace {

void RegisterAnswers() {
    using Choices = ChoiceQuestionRenderer;
    Templates::Register<Choices>("MultipleChoiceAnswers", "questions/answers/Choices.qml");
    // Shares its layout with the single choice and differs in these two fields; CreateAnswers
    // reads answerTemplate when it makes the cards, so it has to be set by then.
    Templates::Register<Choices>("SelectAllAnswers", "questions/answers/Choices.qml", [](Choices& choices) {
        choices.answerTemplate = "MultiSelectableAnswer";
        choices.takesMany = true;
    });
    Templates::Register<Choices>("TrueOrFalseAnswers", "questions/answers/TrueOrFalse.qml",
                                 [](Choices& choices) { choices.answerTemplate = "TrueOrFalseAnswer"; });
    // The layout of the choices serves here too, but this renderer fills it with slots that each
    // hold one draggable card.
    Templates::Register<CorrectOrderQuestionRenderer>("CorrectOrderAnswers", "questions/answers/Choices.qml");
    Templates::Register<PairingQuestionRenderer>("PairingAnswers", "questions/answers/Pairs.qml");
    Templates::Register<OpenEndedQuestionRenderer>("OpenEndedAnswer", "questions/answers/OpenEndedAnswer.qml");

    // The template's name is also its file name, so the two have to change together: "AnswerSlot"
    // is loaded from questions/answers/AnswerSlot.qml. The loop variable is a std::string because
    // bare literals can't be joined with +.
    for (const std::string part : {"SingleChoiceAnswer", "MultiSelectableAnswer", "TrueOrFalseAnswer", "AnswerSlot",
                                   "DraggableAnswer", "PairingAnswer", "PairingLine"})
        Templates::Register(part, "questions/answers/" + part + ".qml");
}

void RegisterOlderWindow() {
    Templates::Register<QuestionWindowScript>("QuestionWindowScript", "questions/older/QuestionWindowScript.qml");
    Templates::Register<MultipleChoice>("OlderMultipleChoice", "questions/older/OlderChoices.qml");
    Templates::Register<SelectAll>("OlderSelectAll", "questions/older/OlderChoices.qml");
    Templates::Register<DragDrop>("OlderDragDrop", "questions/older/OlderDragDrop.qml");
    Templates::Register<Highlight>("OlderHighlight", "questions/older/OlderHighlight.qml");
    Templates::Register<OpenEnded>("OlderOpenEnded", "questions/older/OlderOpenEnded.qml");
    for (const std::string part :
         {"OlderOption", "OlderOptionLine", "OlderDragSlot", "OlderWord", "OlderLine", "OlderPicture"})
        Templates::Register(part, "questions/older/" + part + ".qml");
}

/// The HUD's READ button and debug clock.
class ReadingForHud final : public ReadingDesk {
    // During the tutorial its own window is used until part one is finished; from then on, and
    // outside the tutorial, questions come in the ordinary one.
    void AskForQuestion() const override {
        if (!Player::IsInTutorial() || TutorialProgress::PartOneFinished())
            QuestionSession::ShowNewQuestionWindow();
        else
            QuestionSession::ShowNewQuestionWindowTutorial();
    }
    void AdvanceByDebugClock() const override { TimeMovementWindow::AdvanceByDebugClock(); }
};

} // namespace

std::unique_ptr<ReadingDesk> RegisterQuestions() {
    Templates::Register<WindowScript>("QuestionBackdrop", "questions/QuestionBackdrop.qml");
    Templates::Register<QuestionWindow>("QuestionWindow", "questions/window/QuestionWindow.qml");
    Templates::Register("ReadingParagraph", "questions/window/ReadingParagraph.qml");
    Templates::Register("ReadingPicture", "questions/window/ReadingPicture.qml");
    Templates::Register<SummaryOverlayScript>("SummaryOverlay", "questions/summary/SummaryOverlay.qml");
    Templates::Register<TimeMovementWindow>("TimeMovement", "questions/clock/TimeMovementWindow.qml");
    Templates::Register("BuildingTimeItem", "questions/clock/BuildingTimeItem.qml");
    RegisterAnswers();
    RegisterOlderWindow();

    // Added before any base is loaded, so that the minutes of an unfinished run are in the save that quitting makes.
    Application::OnQuitting().AddForever(QuestionSession::CloseQuestionWindow);
    return std::make_unique<ReadingForHud>();
}

void ConnectQuestionsToBase(SceneManager& base) {
    // The event's bool is ignored, so the fetch is made whatever it says.
    base.events.OnHomeLoaded.Add(&base, [](bool) { QuestionSession::FetchTTSButtonVisibility(); });
}
