#pragma once

#include "engine/runtime/Event.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

/// One question of the feedback survey, and the pictures of its rating buttons. Each list holds a picture for every
/// rating button, in button order: the look of a picked rating, and the look of the others. The question's text is
/// also its key among the answers, so no two questions of a survey share one.
struct SurveyQuestion {
    std::string _questionText;
    std::vector<std::string> _rateSprites;
    std::vector<std::string> _unselectSprites;

    const std::string& QuestionText() const { return _questionText; }
    const std::vector<std::string>& RateSprites() const { return _rateSprites; }
    const std::vector<std::string>& UnselectedRateSprites() const { return _unselectSprites; }
};

class Survey {
public:
    explicit Survey(std::vector<SurveyQuestion> questions) : _questions(std::move(questions)) {}
    const std::vector<SurveyQuestion>& GetQuestions() const { return _questions; }

private:
    std::vector<SurveyQuestion> _questions;
};

struct QuestionAnswerKeyPair {
    std::string question;
    int answer = 0;
};

struct SurveyResponse {
    SurveyResponse(std::string playerName, std::vector<QuestionAnswerKeyPair> answers)
        : PlayerName(std::move(playerName)), Answers(std::move(answers)) {}

    std::string PlayerName;
    std::vector<QuestionAnswerKeyPair> Answers;
};

/// What the survey's steps need of its window.
class ISurveyView {
public:
    virtual void SetQuestion(const SurveyQuestion& question) = 0;
    /// The callback takes the rating that was picked, once the confirm button reading `buttonText` is pressed.
    virtual void SetOnRateButtonPressedListener(std::function<void(int)> callback, const std::string& buttonText) = 0;
    virtual void Close() = 0;

    /// The player closed the survey before its end.
    Event<> OnSurveySkipped;

protected:
    ~ISurveyView() = default;
};

/// The server did not keep the answers.
class SendSurveyAnswersException : public std::runtime_error {
public:
    SendSurveyAnswersException(int status, const std::string& answer);
};

/// Our own questions and their faces, in the order asked.
std::vector<SurveyQuestion> FeedbackSurveyQuestions();
