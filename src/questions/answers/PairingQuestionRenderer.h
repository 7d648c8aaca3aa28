#pragma once

#include "questions/answers/AnswerWidget.h"
#include "questions/answers/QuestionRenderer.h"

namespace Brimwold::Education {

/// Two columns to match up; the options alternate between left and right. A tap on a left card starts a line that
/// follows the pointer, and a tap on a free right card ties it there. Dragging from one to the other does the same.
/// The answer lists each left card's partner.
class PairingQuestionRenderer : public QuestionRenderer {
public:
    void CreateAnswers(const std::vector<std::string>& options, TextToSpeechPlayerWrapper& ttsPlayer) override;
    bool HasAnswer() const override;
    Answer GetAnswer() const override;
    Ref<Element> ShowCorrectAnswers(const OptionIndices& correct) override;

private:
    struct Line {
        Ref<Element> band;
        /// None while the line is being drawn.
        std::optional<int> right;
    };

    void LateUpdate() override;
    void CreateLine(int left);
    void Connect(int right);
    void Unlink(int left);
    void DropLine();
    /// The right card under the pointer.
    std::optional<int> PointedCard() const;
    Vector2 ConnectorOf(int index) const;

    std::vector<Ref<AnswerWidget>> answerWidgets;
    /// By the index of their left card.
    std::map<int, Line> lines;
    std::optional<int> currentLine;

    Child<Object> cards{this, "Cards"};
};

} // namespace Brimwold::Education
