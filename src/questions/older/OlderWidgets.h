#pragma once

#include "engine/ui/Ui.h"
#include "questions/QuestionManager.h"

#include <map>

class QuestionWindowScript;

/// The base of the older window's answer widgets: it lays out the question's lines, and shows the instruction and the
/// verdict on the window's result line. Each widget reads its question from the holder.
class Question : public Element {
public:
    /// Called by the window right after it made the widget.
    void _InitQuestion(QuestionWindowScript& owner);

    virtual bool SubmitAnswer() { return false; }
    virtual bool CheckAnswer() { return false; }
    /// The options named by their position among the service's options; for a highlight, the words tapped.
    virtual std::vector<int> GetAnswer() { return {}; }
    virtual std::vector<std::string> GetAnswerString() { return {}; }

    void SetQuestionText(const std::vector<std::string>& questionStrings);
    void ShowAnswerMessage(const std::string& text, bool isCorrect);
    void ShowQuestionType(const std::string& type);
    void HideIncorrectAnswerMessage();

protected:
    virtual void InitQuestion() = 0;
    QuestionManager::Question& Held() const { return *QuestionManager::instance->currentQuestion; }
    /// Waits for the see-answer button, then runs `show`.
    Routine WaitForSeeAnswer(std::function<void()> show);

    QuestionWindowScript* window = nullptr;
};

/// The rows of options that the two choice widgets share: they lock, mark and wait for the see-answer button alike.
class ChoiceQuestion : public Question {
public:
    bool SubmitAnswer() override;
    virtual void ChangeValue(int index, bool newValue) = 0;

protected:
    virtual void CheckIfAnswered() = 0;
    virtual void ShowCorrectAnswer(bool isCorrect) = 0;
    virtual void ShowIncorrectAnswer() = 0;
    /// No more choosing, nor turning to the passage.
    void Lock();
    /// Shows the verdict on the window and on the rows, and gives it.
    bool Conclude(bool correct);
    /// Adds the row for an option and makes its card toggle it.
    void AddRow(int position, const std::string& text, bool lettered);

    std::vector<Ref<Element>> toggleItems;
    /// Whether each row is on, in the order shown.
    std::vector<bool> on;
};

/// One option out of several, in lettered rows.
class MultipleChoice : public ChoiceQuestion {
public:
    bool SubmitAnswer() override;
    bool CheckAnswer() override;
    std::vector<int> GetAnswer() override;
    void ChangeValue(int index, bool newValue) override;

private:
    void InitQuestion() override;
    void CheckIfAnswered() override;
    void ShowCorrectAnswer(bool isCorrect) override;
    void ShowIncorrectAnswer() override;
    /// In the tutorial a wrong choice is marked, and the options stay open for another try.
    bool SubmitAnswerNoFail();
    Routine TryAgain(int chosen);

    int _selectedIndex = -1;
    int correctIndex = -1;
};

/// Any number of options, in rows without letters, in the service's order.
class SelectAll : public ChoiceQuestion {
public:
    bool CheckAnswer() override;
    std::vector<int> GetAnswer() override { return _selectedIndexes; }
    void ChangeValue(int index, bool newValue) override;

private:
    void InitQuestion() override;
    void CheckIfAnswered() override;
    void ShowCorrectAnswer(bool isCorrect) override;
    void ShowIncorrectAnswer() override;

    std::vector<int> _selectedIndexes;
};

/// Lettered tiles, dragged into numbered places in the right order. A tile can be dragged back, or on to another
/// empty place.
class DragDrop : public Question {
public:
    bool SubmitAnswer() override;
    bool CheckAnswer() override;
    std::vector<int> GetAnswer() override;

private:
    struct Slot {
        Ref<Element> frame;
        bool target = false;
    };

    void InitQuestion() override;
    Ref<Element> MakeSlot(Object& parent, const std::string& number, const std::string& letter, bool target);
    void Drop(Element& frame, Element& tile);
    void CheckIfAnswered();
    void ShowCorrectAnswer(bool isCorrect);
    void ShowIncorrectAnswer();
    /// The shown position of the tile in a slot; -1 when it is empty.
    int ShownAt(const Slot& slot) const;
    std::vector<Slot> Targets() const;

    std::vector<Slot> slots;
};

/// The words of a text, tapped to pick the phrases that answer the question.
class Highlight : public Question {
public:
    static inline Ref<Highlight> instance;

    struct AnswerData {
        std::vector<std::string> correct;
        std::vector<std::string> answers;
        int atLeast = 0;
    };

    bool SubmitAnswer() override;
    std::vector<int> GetAnswer() override;
    void ToggleWord(int index, const std::string& text, bool isHighlighted);
    std::vector<std::string> BuildSentence() const;

private:
    void InitQuestion() override;
    void CheckIfAnswered();

    AnswerData answerData;
    std::map<int, std::string> selectedWords;
    std::vector<Ref<Button>> tiles;
};

/// A written answer of at least `MinCharLength` characters, which always counts.
class OpenEnded : public Question {
public:
    static constexpr auto TooShort = "Your answer is not long enough to submit yet.";
    static constexpr int MinCharLength = 20;

    bool SubmitAnswer() override;
    std::vector<std::string> GetAnswerString() override { return {PlayerInput->Text()}; }
    void validateAnswerLength();

private:
    void InitQuestion() override;

    Child<InputField> PlayerInput{this, "PlayerInput"};
};
