/*
 * Turns a question's encoded key into an AnswerKey and compares answers with it. DecodeAnswer
 * finds the kind, decodes the key and checks that both fit the question; IsCorrect and
 * SecondsBeforeClosing then work from that key alone.
 */
#include "questions/Marking.h"

#include "engine/crypto/Base64.h"
#include "engine/runtime/Error.h"
#include "engine/runtime/Log.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"

namespace Brimwold::Education {
namespace {

// The match is exact, down to capitals and spaces.
QuestionKind KindOf(std::string_view type) {
    using enum QuestionKind;
    static const std::map<std::string_view, QuestionKind> kinds{
        {"Multiple Choice", MultipleChoice}, {"True/False", TrueFalse}, {"Select All", SelectAll},
        {"Drag and Drop", CorrectOrder},     {"Pair", Pairing},         {"Open-Ended", OpenEnded}};
    const auto found = kinds.find(type);
    if (found == kinds.end()) throw Error(fmt::format("Unknown question type \"{}\"", type));
    return found->second;
}

} // namespace

std::optional<OptionIndices> DecodeCorrectAnswer(std::string_view correct) {
    std::string list = Base64Decode(correct).value_or("");
    // With the brackets gone, "[0,2]" becomes "0,2" and then the indices 0 and 2. One piece that
    // is not a number refuses the whole key.
    std::erase_if(list, [](char c) { return c == '[' || c == ']'; });
    OptionIndices indices;
    for (const std::string& piece : Split(list, ',')) {
        const auto index = ParseInt(piece);
        if (!index) return std::nullopt;
        indices.push_back(*index);
    }
    return indices;
}

AnswerKey DecodeAnswer(const QuestionData& question) {
    const QuestionKind kind = KindOf(question.type);
    // A written answer has no key to decode, so it leaves before the checks below.
    if (kind == QuestionKind::OpenEnded) return {kind};

    const auto indices = DecodeCorrectAnswer(question.answers.correct);
    const bool takesOne = kind == QuestionKind::MultipleChoice || kind == QuestionKind::TrueFalse;
    if (!indices || (takesOne && indices->size() != 1)) throw Error("Couldn't decode answer");
    if (question.answers.options.size() < (kind == QuestionKind::Pairing ? 2 : 1))
        throw Error("The question has too few options");
    // A negative first index is logged, but does not stop the question.
    if (indices->front() < 0) Log::Error("No answer set for question");
    return {kind, *indices};
}

Answer Normalized(QuestionKind kind, Answer answer) {
    // Sorts the copy it was given: picks 2, 0 become 0, 2. For an order or pairs the sequence is
    // the answer, so it stays.
    if (kind == QuestionKind::SelectAll) std::ranges::sort(std::get<OptionIndices>(answer));
    return answer;
}

bool IsCorrect(const AnswerKey& key, const Answer& answer) {
    return key.kind == QuestionKind::OpenEnded || Normalized(key.kind, answer) == Normalized(key.kind, key.indices);
}

float SecondsBeforeClosing(const AnswerKey& key, const Answer& answer) {
    constexpr float Right = 3;
    constexpr float Wrong = 5;
    if (key.kind != QuestionKind::SelectAll) return IsCorrect(key, answer) ? Right : Wrong;
    const auto& picks = std::get<OptionIndices>(answer);
    // No picks count as wrong, and the test keeps front() off an empty list.
    return !picks.empty() && picks.front() == key.indices.front() ? Right : Wrong;
}

} // namespace Brimwold::Education
