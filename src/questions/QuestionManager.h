#pragma once

#include "engine/json/Fields.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"

#include <optional>

namespace Brimwold::Education {
struct Question;
}

/// A shown option and the position that the service gave it, which is what an answer names.
struct AnswerStructure {
    int index = 0;
    std::string answer;
};

/// Holds one question, fetched through the education service's older routes, for the older question window
/// (older/QuestionWindowScript.h) and its answer widgets. The rest of the game reads only its flags, and so it is
/// always in "MainScene".
class QuestionManager : public Component {
public:
    struct QuestionData {
        struct AnswerData {
            std::vector<std::string> options;
            /// Base64 of a list of option positions, such as "[0,2]"; for a highlight, of word positions.
            std::string correct;
            /// A highlight is right with this many right phrases, when it is above 0.
            int atLeast = 0;
            /// The options in the order shown, built on the device.
            std::vector<AnswerStructure> newOptions;

            void Init();
            /// With the game's random source; each option keeps its `index`.
            void Shuffle();
            JSON_FIELDS(AnswerData, options, correct, atLeast)
        };
        struct Feedback {
            /// One for each wrong attempt.
            std::vector<std::string> incorrect;
            std::string correct;
            JSON_FIELDS(Feedback, incorrect, correct)
        };

        int id = 0;
        std::string assignmentId;
        /// Lines: "*break*" is a space, and "*img*" followed by an address a picture.
        std::vector<std::string> text;
        std::string type;
        std::string hint;
        int difficulty = 0;
        AnswerData answers;
        Feedback feedback;
        /// 1 mixes the options before they are shown.
        int shuffleAnswers = 0;
        JSON_FIELDS(QuestionData, id, assignmentId, text, type, hint, difficulty, answers, feedback, shuffleAnswers)
    };
    struct PassageData {
        int id = -1;
        std::string name;
        std::string text;
        std::string citation;
        JSON_FIELDS(PassageData, id, name, text, citation)
    };
    struct NamedData {
        std::string id;
        std::string name;
        JSON_FIELDS(NamedData, id, name)
    };
    using GenreData = NamedData;
    using SkillData = NamedData;

    struct Question {
        struct LessonData {
            /// Paragraphs; "*break*" starts a new page.
            std::vector<std::string> content;
            int id = 0;
            std::string title;
            JSON_FIELDS(LessonData, content, id, title)
        };

        QuestionData question;
        std::optional<PassageData> passage;
        GenreData genre;
        SkillData skill;
        std::optional<LessonData> lesson;
        std::string questionType;
        std::string assignmentId;
        /// The right options (or words), decoded from the answer key.
        std::vector<int> answerList;

        /// Decodes the key and lists the options in the service's order. Throws an Error that says why the question
        /// cannot be asked.
        void SetAnswerList();
        JSON_FIELDS(Question, question, passage, genre, skill, lesson, questionType, assignmentId)
    };

    static inline Ref<QuestionManager> instance;

    /// Raised when a question has come, and when a fetch has failed, with what to tell the child.
    Event<> OnQuestionLoaded;
    Event<const std::string&> OnQuestionFailed;

    /// The last question that could be read, which stays when a later fetch fails.
    std::optional<Question> currentQuestion;
    bool questionLoaded = false;
    /// A fetch is on its way.
    bool fetching = false;
    /// The last fetch was for a campaign passage, whose answers do not count towards streaks.
    bool isSingle = false;
    /// A correct answer to a campaign passage moves the game clock.
    bool moveClock = true;
    /// Wrong attempts, which choose the older window's feedback.
    int numAttempts = 0;

    void NextQuestion();
    void GetPassageQuestion(int passageId, bool move);
    /// Holds a question that the game has already, the tutorial's, as though the service had sent it; a fetch still
    /// on its way is then forgotten. Throws an Error that says why it cannot be asked.
    void TakeQuestion(const Brimwold::Education::Question& ready);

    const std::string& GetCurrentQuestionType() const { return currentQuestion->question.type; }
    /// Without a passage of its own.
    bool isIndependentQuestion() const { return !currentQuestion->passage || currentQuestion->passage->id < 0; }

    /// Reads a reply of the older routes. Throws an Error that says why it cannot be asked.
    static Question ReadQuestion(std::string_view text, bool single);

private:
    void Awake() override;
    void HandleQuestionRes(int asked, int status, const std::string& text);

    /// The number of the latest asking; the answer to an earlier one comes too late.
    int asking = 0;
};
