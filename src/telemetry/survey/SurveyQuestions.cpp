/*
 * Builds the fixed list of survey questions, each with its own two sets of pictures.
 */
#include "telemetry/survey/Survey.h"

namespace {

SurveyQuestion WithFaces(std::string text) {
    SurveyQuestion question{std::move(text), {}, {}};
    // Five matches SurveyPanel::RatingCount, since the panel reads one picture per button. Rating
    // 3 gets "face-3" and "face-3-pale".
    for (int face = 1; face <= 5; ++face) {
        question._rateSprites.push_back(fmt::format("face-{}", face));
        question._unselectSprites.push_back(fmt::format("face-{}-pale", face));
    }
    return question;
}

SurveyQuestion WithStars(std::string text) {
    return {std::move(text), std::vector<std::string>(5, "star"), std::vector<std::string>(5, "star-empty")};
}

} // namespace

std::vector<SurveyQuestion> FeedbackSurveyQuestions() {
    // Answers are stored under these texts, so rewording a question also changes its key.
    return {
        WithFaces("Do you like playing in your haven?"),
        WithFaces("Are the stories fun to read?"),
        WithFaces("Do you know what to do next?"),
        WithStars("How many stars do you give the game?"),
    };
}
