/*
 * Checks the older question rules: joining highlighted words into phrases, naming options, cutting
 * passages, lessons and sentences, and reading a question from a JSON reply. Reading refuses bad
 * input by throwing an Error whose text names the reason. Elsewhere a plain value answers for
 * input that does not fit, such as -1 for a label that belongs to no option.
 */
#include "questions/QuestionManager.h"
#include "questions/older/OlderMarking.h"

#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/runtime/Error.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(OlderHighlight, NeighbouringWordsMakeOnePhraseAndTheVerdictFollowsTheKey) {
    // 3 and 4 are neighbours and join; 7 follows a gap and starts a new phrase.
    EXPECT_THAT(BuildSentence({{3, "the"}, {4, "red"}, {7, "hen"}}), ElementsAre("the red", "hen"));
    const std::vector<std::string> right = {"red hen", "barn"};
    const struct {
        std::vector<std::string> phrases;
        int atLeast;
        bool correct;
    } cases[] = {
        {{"barn", "red hen"}, 0, true},        {{"red hen"}, 0, false},       {{"red hen", "barn", "ran"}, 0, false},
        {{"red hen dozed", "barn"}, 0, false}, {{"red hen", "ran"}, 1, true}, {{"red", "ran"}, 1, false},
        {{"barn", "red hen"}, 2, true},
    };
    // With atLeast 0 the phrases must match the key exactly, in any order. Above 0 that many right
    // phrases are enough and wrong ones do no harm: "red hen" with "ran" passes at 1, but "red" is
    // just part of a phrase and does not count.
    for (const auto& [phrases, atLeast, correct] : cases)
        EXPECT_EQ(HighlightIsCorrect(phrases, right, atLeast), correct) << phrases.front() << " " << atLeast;
    // Words are numbered from 0 straight through the paragraphs: "red" is 1, "hen" 2 and "barn."
    // 6.
    EXPECT_THAT(PhrasesAt(HighlightWords({"The red hen", "slept in the barn."}), {1, 2, 6}),
                ElementsAre("red hen", "barn."));
}

TEST(OlderOptions, LettersRunToZAndNumbersFollow) {
    EXPECT_EQ(OptionLabel(0), "A");
    EXPECT_EQ(OptionLabel(25), "Z");
    // Numbers are the position plus one. "3" is refused below because position 2 already has the
    // letter C.
    EXPECT_EQ(OptionLabel(26), "27");
    for (const int position : {0, 25, 26, 40}) EXPECT_EQ(OptionPosition(OptionLabel(position)), position);
    EXPECT_EQ(OptionPosition(""), -1);
    EXPECT_EQ(OptionPosition("3"), -1);
}

TEST(OlderPassage, OnlyAnImageTagIsAPicture) {
    const auto fragments = ParsePassage("From a book", "The img of an otter.\n<img src=\"https://x.org/a.svg\" />\n\n"
                                                       "See https://x.org for more.");
    EXPECT_THAT(fragments,
                ElementsAre(PassageFragment{false, "From a book"}, PassageFragment{false, "The img of an otter."},
                            PassageFragment{true, "https://x.org/a.svg"}, PassageFragment{false, "\n"},
                            PassageFragment{false, "See https://x.org for more."}));
    // The picture adds nothing, the text fragments gain a line break, and the "\n" fragment stays
    // a single break.
    EXPECT_EQ(PassageText(fragments), "From a book\nThe img of an otter.\n\nSee https://x.org for more.\n");
}

TEST(OlderLesson, BreaksMakePagesAndNoPageIsEmpty) {
    EXPECT_THAT(SplitPages({"A", "*break*", "B"}, "*break*"), ElementsAre(ElementsAre("A"), ElementsAre("B")));
    EXPECT_THAT(SplitPages({"A", "B", "*break*"}, "*break*"), ElementsAre(ElementsAre("A", "B")));
    EXPECT_THAT(SplitPages({"*break*", "*break*", "A"}, "*break*"), ElementsAre(ElementsAre("A")));
}

TEST(OlderReader, SentencesKeepTheirMarksAndTheHighlightWrapsOnlyTheWords) {
    const auto sentences = SplitSentences("The fox ran. It was late!\nHome?");
    EXPECT_THAT(sentences, ElementsAre("The fox ran.", " It was late!", "\n", "Home?"));
    EXPECT_FALSE(IsSpokenSentence(sentences[2]));
    EXPECT_FALSE(IsSpokenSentence("."));
    // The space in front of the sentence stays outside the marks. An index past the end, 9 below,
    // gives back the joined text unmarked.
    EXPECT_EQ(HighlightSentence(sentences, 1, "<b>", "</b>"), "The fox ran. <b>It was late!</b>\nHome?");
    EXPECT_EQ(HighlightSentence(sentences, 9, "<b>", "</b>"), "The fox ran. It was late!\nHome?");
}

TEST(OlderQuestion, AQuestionThatCannotBeAskedSaysWhy) {
    const auto reply = [](const std::string& type, const std::vector<std::string>& options, const std::string& key) {
        return Json{{"question", {{"id", 4}, {"type", type}, {"answers", {{"options", options}, {"correct", key}}}}}}
            .dump();
    };
    // Indices start at 0, so [2] is the third option: it fits three options and fails with two.
    const std::string two = Base64Encode("[2]");
    EXPECT_EQ(QuestionManager::ReadQuestion(reply("Multiple Choice", {"a", "b", "c"}, two), false).answerList,
              std::vector{2});
    EXPECT_EQ(QuestionManager::ReadQuestion(reply("Open-Ended", {""}, ""), false).answerList, std::vector<int>{});
    const std::pair<std::string, std::string> broken[] = {
        {reply("Pair", {"a", "b"}, two), "type"},
        {reply("Multiple Choice", {}, two), "no answers"},
        {reply("Multiple Choice", {"a", "b"}, "%%"), "cannot be read"},
        {reply("Multiple Choice", {"a", "b"}, Base64Encode("[]")), "cannot be read"},
        {reply("Multiple Choice", {"a", "b"}, two), "does not fit"},
        {reply("Drag and Drop", {"a", "b", "c"}, Base64Encode("[1,0]")), "does not fit"},
        {reply("Highlight", {"one two"}, two), "does not fit"},
        {"[1, 2]", "not a question"},
    };
    for (const auto& [text, why] : broken) {
        // Caught by hand because the reason in the message matters as well as the throw.
        try {
            QuestionManager::ReadQuestion(text, false);
            ADD_FAILURE() << text;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(why)) << text;
        }
    }
}
