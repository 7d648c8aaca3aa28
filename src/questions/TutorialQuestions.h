#pragma once

#include "questions/service/Question.h"

#include <cstddef>
#include <vector>

/// The questions that the tutorial brings along, a part of the signed-in game's Session. The tutorial hands them over
/// and says which comes next; each correct answer moves on to the following one, and past the last the first comes
/// again.
struct TutorialQuestions {
    std::vector<Brimwold::Education::Question> questions;
    std::size_t questionIndex = 0;

    /// Empty while the tutorial has brought none.
    Brimwold::Education::Question Current() const {
        return questions.empty() ? Brimwold::Education::Question{} : questions[questionIndex % questions.size()];
    }
};
