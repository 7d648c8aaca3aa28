/*
 * Fetches a question, or takes one that is ready, checks that it can be asked, and holds it for
 * the listeners of its two events. NextQuestion and GetPassageQuestion number each request, and
 * HandleQuestionRes accepts just the reply with the latest number. Replies and ready questions
 * both pass through SetAnswerList, which throws before currentQuestion is touched, so a bad
 * question leaves the earlier one in place.
 */
#include "questions/QuestionManager.h"

#include "api/Player.h"
#include "api/endpoints/EducationAPI.h"
#include "core/util/CollectionUtils.h"
#include "engine/json/Records.h"
#include "engine/runtime/Error.h"
#include "engine/runtime/Log.h"
#include "engine/text/Strings.h"
#include "questions/Marking.h"
#include "questions/older/OlderMarking.h"
#include "questions/service/Question.h"

void QuestionManager::QuestionData::AnswerData::Init() {
    newOptions.clear();
    // Each option takes its position as its index, so an answer still names the right option after
    // Shuffle has moved it.
    for (int i = 0; i < std::ssize(options); ++i) newOptions.push_back({i, options[i]});
}

void QuestionManager::QuestionData::AnswerData::Shuffle() {
    CollectionUtils::Shuffle(newOptions);
}

void QuestionManager::Question::SetAnswerList() {
    QuestionData::AnswerData& answers = question.answers;
    answers.Init();
    const OlderKind kind = OlderKindOf(question.type);
    if (kind == OlderKind::Unknown)
        throw Error(fmt::format("It is of a type that cannot be shown: {}.", question.type));
    const int options = static_cast<int>(answers.options.size());
    if (options == 0 && kind != OlderKind::OpenEnded) throw Error("It has no answers to choose from.");
    answerList.clear();
    // A written answer needs no key, so its list stays empty.
    if (kind == OlderKind::OpenEnded) return;

    const auto key = Brimwold::Education::DecodeCorrectAnswer(answers.correct);
    if (!key || key->empty()) throw Error("Its answer key cannot be read.");
    answerList = *key;
    // A highlight's key counts words, not options, so its limit is the number of words found in
    // all the options.
    const int range = kind == OlderKind::Highlight ? static_cast<int>(HighlightWords(answers.options).size()) : options;
    const bool inRange = std::ranges::all_of(answerList, [range](int i) { return i >= 0 && i < range; });
    // An order has to place each option: with three options, "[2,0,1]" fits and "[2,0]" is
    // refused. A single choice needs exactly one position, and other kinds may have any number
    // above zero.
    const bool rightCount = kind == OlderKind::DragAndDrop    ? std::ssize(answerList) == options
                            : kind == OlderKind::SingleChoice ? answerList.size() == 1
                                                              : true;
    if (!inRange || !rightCount) throw Error("Its answer key does not fit its answers.");
}

QuestionManager::Question QuestionManager::ReadQuestion(std::string_view text, bool single) {
    std::optional<Question> question = ReadFlat<Question>(text);
    if (!question) throw Error("It is not a question.");
    if (single) {
        // A campaign passage's question comes as one text.
        const Json tree = ParseJson(text);
        // The text is read again from the tree as a single string, stripped of backslashes, and
        // replaces whatever lines the flat reading gave.
        std::string line = StringField(Field(tree, "question"), "text");
        std::erase(line, '\\');
        question->question.text = {line};
    }
    question->SetAnswerList();
    return *question;
}

void QuestionManager::Awake() {
    instance = this;
    if (Player::Read().playerResponse) NextQuestion();
}

void QuestionManager::NextQuestion() {
    Log::Info("Getting next q");
    questionLoaded = isSingle = false;
    fetching = true;
    // The number is raised as the handler is bound, so the handler carries the number of this very
    // request. Any request before it now has an older number.
    Marrowbright::API::EducationAPI::GetQuestion(
        WhileAlive(std::bind_front(&QuestionManager::HandleQuestionRes, this, ++asking)));
}

void QuestionManager::GetPassageQuestion(int passageId, bool move) {
    Log::Info("Getting single player q");
    questionLoaded = false;
    fetching = isSingle = true;
    moveClock = move;
    Marrowbright::API::EducationAPI::GetPassage(
        passageId, WhileAlive(std::bind_front(&QuestionManager::HandleQuestionRes, this, ++asking)));
}

void QuestionManager::TakeQuestion(const Brimwold::Education::Question& ready) {
    // Built apart from the held question, so that an error from SetAnswerList leaves the members
    // untouched.
    Question taken;
    QuestionData& question = taken.question;
    question.id = ready.question.id;
    question.text = ready.question.text;
    // The older window calls an ordering question by its own name.
    question.type = ready.question.type == "Correct Order" ? "Drag and Drop" : ready.question.type;
    question.answers.options = ready.question.answers.options;
    question.answers.correct = ready.question.answers.correct;
    if (ready.passage) {
        const auto& passage = *ready.passage;
        taken.passage =
            PassageData{.id = passage.id, .name = passage.name, .text = passage.text, .citation = passage.citation};
        // The older window finds a picture among the passage's lines.
        if (!passage.imgUrl.empty())
            taken.passage->text = fmt::format("<img src=\"{}\" />\n", passage.imgUrl) + passage.text;
    }
    taken.questionType = question.type;
    taken.SetAnswerList();
    // Outdates a fetch still on its way. Its reply is then dropped before it can clear `fetching`,
    // which is why the flag is cleared here.
    ++asking;
    currentQuestion = std::move(taken);
    fetching = isSingle = false;
    questionLoaded = true;
    OnQuestionLoaded.Raise();
}

void QuestionManager::HandleQuestionRes(int asked, int status, const std::string& text) {
    // Tested before anything changes: with requests 4 and 5 out, reply 4 must not clear `fetching`
    // while 5 is still awaited.
    if (asked != asking) return Log::Info("A question came after a later one was asked for; it is dropped");
    fetching = false;
    if (status != 200) {
        Log::Info("Error Loading Question: {}", status);
        return OnQuestionFailed.Raise("Error: Cannot load the next question. Please check your internet connection "
                                      "and try again.");
    }
    try {
        // The assignment happens after ReadQuestion has returned, so a throw keeps the earlier
        // question while questionLoaded stays false.
        currentQuestion = ReadQuestion(text, isSingle);
    } catch (const Error& error) {
        // The service sent something that cannot be asked: the child is told, and may try again.
        Log::Error("Question could not be asked: {}", error.what());
        return OnQuestionFailed.Raise("Error: This question cannot be shown. Please try again later.");
    }
    // Set before the event, so that its listeners already find the question marked as loaded.
    questionLoaded = true;
    OnQuestionLoaded.Raise();
}
