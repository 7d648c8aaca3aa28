#pragma once

#include "engine/runtime/Component.h"
#include "questions/service/Question.h"

/// Holds one question, fetched through the education service's older routes, for the older question window. The rest of
/// the game reads only its flags, and so it is always in "MainScene".
// TODO(questions): the older window and its answer widgets, which show what is held here.
class QuestionManager : public Component {
public:
    static inline Ref<QuestionManager> instance;

    /// The last question that could be read, which stays when a later fetch fails.
    std::optional<Brimwold::Education::Question> currentQuestion;
    Brimwold::Education::OptionIndices answerList;
    bool questionLoaded = false;
    /// The last fetch was for a campaign passage, whose answers do not count towards streaks.
    bool isSingle = false;
    /// A correct answer to a campaign passage moves the game clock.
    bool moveClock = true;

    void NextQuestion();
    void GetPassageQuestion(int passageId, bool move);

private:
    void Awake() override;
    void HandleQuestionRes(int status, const std::string& text);
};
