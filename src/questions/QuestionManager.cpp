#include "questions/QuestionManager.h"

#include "api/Player.h"
#include "api/endpoints/EducationAPI.h"
#include "engine/json/Records.h"
#include "engine/runtime/Log.h"
#include "questions/Marking.h"
#include "questions/service/EducationAPI.h"

using namespace Brimwold::Education;

void QuestionManager::Awake() {
    instance = this;
    if (Player::playerResponse) NextQuestion();
}

void QuestionManager::NextQuestion() {
    Log::Info("Getting next q");
    questionLoaded = isSingle = false;
    Marrowbright::API::EducationAPI::GetQuestion(
        WhileAlive(std::bind_front(&QuestionManager::HandleQuestionRes, this)));
}

void QuestionManager::GetPassageQuestion(int passageId, bool move) {
    Log::Info("Getting single player q");
    questionLoaded = false;
    isSingle = true;
    moveClock = move;
    Marrowbright::API::EducationAPI::GetPassage(passageId,
                                                WhileAlive(std::bind_front(&QuestionManager::HandleQuestionRes, this)));
}

void QuestionManager::HandleQuestionRes(int status, const std::string& text) {
    const auto question = isSingle ? ReadSinglePlayerQuestion(text) : ReadFlat<Question>(text);
    if (status != 200 || !question) return Log::Info("Error Loading Question: {}", status);

    const std::string& correct = question->question.answers.correct;
    const auto key = DecodeCorrectAnswer(correct);
    if (!key) Log::Error("No Correct Answer(s).");
    currentQuestion = question;
    answerList = key.value_or(OptionIndices());
    questionLoaded = key || correct.empty();
}
