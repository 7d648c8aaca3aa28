#pragma once

#include "questions/service/Question.h"

// How an answer is marked on the device, so that the child sees the verdict without waiting for the service.
namespace Brimwold::Education {

enum class QuestionKind { MultipleChoice, TrueFalse, SelectAll, CorrectOrder, Pairing, OpenEnded };

struct AnswerKey {
    QuestionKind kind = QuestionKind::MultipleChoice;
    /// The right options; for an order, the option of each place; for pairs, the partner of each left item.
    OptionIndices indices;
};

/// Throws an Error that says why when the question cannot be asked: an unknown type, no options or an unreadable key.
AnswerKey DecodeAnswer(const QuestionData& question);

/// Nothing unless `correct` is the Base64 of a list of whole numbers.
std::optional<OptionIndices> DecodeCorrectAnswer(std::string_view correct);

/// The form in which an answer is marked and sent: the order in which options were picked does not count.
Answer Normalized(QuestionKind kind, Answer answer);

/// A written answer always counts.
bool IsCorrect(const AnswerKey& key, const Answer& answer);

/// How long a window that closes by itself shows its verdict: longer when there is a mistake to look at. Among chosen
/// options the first pick decides.
float SecondsBeforeClosing(const AnswerKey& key, const Answer& answer);

} // namespace Brimwold::Education
