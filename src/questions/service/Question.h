#pragma once

#include "engine/json/Fields.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The records that the education service and the game exchange, as far as the game reads them.
namespace Brimwold::Education {

struct AnswerData {
    std::vector<std::string> options;
    /// Base64 of a list of option indices, such as "[0,2]".
    std::string correct;
    JSON_FIELDS(AnswerData, options, correct)
};

struct QuestionData {
    int id = 0;
    /// Paragraphs.
    std::vector<std::string> text;
    std::string type;
    AnswerData answers;
    JSON_FIELDS(QuestionData, id, text, type, answers)
};

struct PassageData {
    int id = -1;
    std::string name;
    std::string text;
    std::string citation;
    std::string imgUrl;
    JSON_FIELDS(PassageData, id, name, text, citation, imgUrl)
};

struct Question {
    QuestionData question;
    std::optional<PassageData> passage;
    std::string questionType;
    /// 0 outside an assignment.
    int totalQuestions = 0;
    int questionsLeft = 0;
    std::string assignmentEndDate;
    std::optional<std::string> assignmentId;
    JSON_FIELDS(Question, question, passage, questionType, totalQuestions, questionsLeft, assignmentEndDate,
                assignmentId)
};

using OptionIndices = std::vector<int>;
/// The options that were chosen or arranged, or the words that were typed.
using Answer = std::variant<OptionIndices, std::string>;

struct AnswerQuestionData {
    /// Seconds.
    float passageTime = 0;
    float lessonTime = 0;
    float questionTime = 0;
    int clicks = 0;
    /// The game's id of the player, and the education service's.
    std::string playerId;
    std::string userId;
    std::string questionType;
    int questionId = 0;
    Answer answer;
};

struct AnswerResult {
    int streak = 0;
    int correctQuestionAttemptsCount = 0;
    JSON_FIELDS(AnswerResult, streak, correctQuestionAttemptsCount)
};

struct SinglePlayerAnswerResult {
    int correctInARow = 0;
    JSON_FIELDS(SinglePlayerAnswerResult, correctInARow)
};

} // namespace Brimwold::Education
