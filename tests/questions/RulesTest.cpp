/*
 * Checks the rules that mark an answer, sign it for sending, cut page text into blocks and keep a
 * short log. DecodeAnswer takes the key in Base64, so KeyOf encodes it first; IsCorrect and
 * SecondsBeforeClosing then work on the decoded key. A question that cannot be asked is refused
 * while decoding, before any marking.
 */
#include "engine/crypto/Base64.h"
#include "engine/crypto/Crypto.h"
#include "engine/runtime/Error.h"
#include "questions/InternalLogger.h"
#include "questions/Marking.h"
#include "questions/service/EducationAPI.h"
#include "questions/window/TextBlocks.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

using namespace Brimwold::Education;

namespace {

AnswerKey KeyOf(const std::string& type, std::string_view correct, std::vector<std::string> options = {"a", "b"}) {
    return DecodeAnswer({.type = type, .answers = {std::move(options), Base64Encode(correct)}});
}

} // namespace

TEST(Marking, JudgesEachTypeAndChoosesHowLongTheVerdictShows) {
    struct Case {
        const char* type;
        const char* key;
        OptionIndices answer;
        bool correct;
        float seconds;
    };
    for (const auto& [type, correctText, answer, correct, seconds] : std::vector<Case>{
             {"Multiple Choice", "[1]", {1}, true, 3},
             {"Multiple Choice", "[9]", {1}, false, 5},
             {"True/False", "[1]", {0}, false, 5},
             {"Select All", "[0, 2]", {2, 0}, true, 5},
             {"Select All", "[2,0]", {2, 0}, true, 3},
             {"Select All", "[0,2]", {0}, false, 3},
             {"Select All", "[0,2]", {}, false, 5},
             {"Drag and Drop", "[2,0,1]", {2, 0, 1}, true, 3},
             {"Drag and Drop", "[2,0,1]", {2, 1, 0}, false, 5},
             {"Pair", "[3,1]", {1, 3}, false, 5},
         }) {
        SCOPED_TRACE(fmt::format("{} {}", type, correctText));
        const AnswerKey key = KeyOf(type, correctText);
        // The verdict and the time follow separate rules. For Select All the order of the picks
        // leaves the verdict alone but changes the time: 2, 0 is right for both [0, 2] and [2,0],
        // yet shows for 5 seconds and for 3. Drag and Drop and Pair need the same order to be
        // right.
        EXPECT_EQ(IsCorrect(key, answer), correct);
        EXPECT_EQ(SecondsBeforeClosing(key, answer), seconds);
    }
}

TEST(Marking, RefusesAQuestionThatCannotBeAsked) {
    // In turn: a type this decoder does not take, two answers where one is allowed, an empty key,
    // no options, and a single option to pair. Open-Ended needs neither key nor options.
    EXPECT_THROW(KeyOf("Highlight", "[0]"), Error);
    EXPECT_THROW(KeyOf("Multiple Choice", "[0,1]"), Error);
    EXPECT_THROW(KeyOf("Drag and Drop", "[]"), Error);
    EXPECT_THROW(KeyOf("Select All", "[0]", {}), Error);
    EXPECT_THROW(KeyOf("Pair", "[1]", {"alone"}), Error);
    EXPECT_NO_THROW(KeyOf("Open-Ended", "", {}));
}

TEST(SignedAnswer, RoundsItsNumbersAndSignsTheBytesItSends) {
    // Times are rounded to one decimal: 12.96 becomes 13 and 0.04 becomes 0. The HMAC is taken
    // over the Base64 form of exactly this text, so a change in field order or spacing changes it.
    const std::string message = R"({"passageTime":13,"lessonTime":0.1,"questionTime":0,"clicks":3,"_id":"p",)"
                                R"("userId":"4","questionType":"Open-Ended","questionId":7,"answer":["é \"x\""]})";
    EXPECT_EQ(QuestionAnswerRequestBody({12.96f, 0.1f, 0.04f, 3, "p", "4", "Open-Ended", 7, "é \"x\""}, "key"),
              R"({"message":)" + message + R"(,"hmac":")" + Base64Encode(HmacSha256("key", Base64Encode(message))) +
                  R"("})");
}

TEST(PageText, IsCutIntoTextsSpacesAndPictures) {
    using enum TextBlock::Kind;
    // A blank line parts two texts, a break counts when it is the whole entry, an image without
    // src gives no block, and an unclosed tag stays text.
    EXPECT_EQ(ParseText({"One\ntwo\n\nThree", "*break*", R"(A<img src="x" alt="y"/><img/>B)", "a *break* <img"}),
              (std::vector<TextBlock>{{Text, "One\ntwo"},
                                      {Text, "Three"},
                                      {Space},
                                      {Text, "A"},
                                      {Picture, "x"},
                                      {Text, "B"},
                                      {Text, "a *break* <img"}}));
}

TEST(InternalLog, KeepsItsLastLinesUntilTheyAreSent) {
    const LogWatch errors(Log::Level::Error);
    InternalLogger logger(2);
    for (const char* line : {"one", "two", "three"}) logger.Log(line);
    // With room for two lines, "three" has pushed out "one". Sending empties the log, so the
    // second call has its heading and no lines.
    logger.SendErrorLogs("Oops");
    logger.SendErrorLogs("Again");
    EXPECT_THAT(
        errors.messages,
        testing::ElementsAre(testing::MatchesRegex(R"(Oops \+ [0-9:]{8} - twoEOL[0-9:]{8} - threeEOL)"), "Again + "));
}
