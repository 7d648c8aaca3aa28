/*
 * Checks the path of a reading passage from its source text to the packed questions, and the
 * statistics that judge a whole bank. Parse turns a literal into a Passage, which the tests
 * inspect, convert with PassageToWire or measure with MeasureGrade and Shortfalls. The campaign
 * tests spoil copies of the content or read what was packed, so the latter need packed output to
 * exist. The final test holds the real bank and campaign to the same measures.
 */
#include "ContentCopy.h"
#include "pack/questions/BankReport.h"

#include <gmock/gmock.h>

#include <set>

using namespace pack;
using namespace testing;

namespace {

const std::string Heading = "title: Rain\ngenre: story\n\nIt rained.\n\n";

// The path is the same for every source. Refusals from ParsePassage do not begin with it, so tests
// can match the start of the reason.
Passage Parse(const std::string& source) {
    return ParsePassage("questions/1/rain.txt", source);
}

TEST(Passage, EachTypeGetsItsOptionsAndKey) {
    // The indented second line continues the question and is joined to it with one space. The line
    // with # between the options is dropped and does not shift the index of the right one.
    const Json questions = PassageToWire(Parse(Heading + R"(? choice, detail: What fell:
  snow or rain?
- Snow
# not an option
+ Rain
- Hail

? true-false, inference: It was dry.
+ False
? select-all, detail: Which?
+ a
- b
+ c
? order, sequence: Sort.
1. a
2. b
3. c
? pair, vocabulary: Match.
wet = damp
dry = arid
? open, main idea: Why?
)"))
                               .at("questions");

    Json keys;
    for (const Json& question : questions) keys.push_back({question["type"], question["options"], question["correct"]});
    // Keys are indexes from 0. A true-false question always lists True first, so "+ False" gives
    // 1. Pairs are laid out left, right, left, right, which puts the right halves at 1 and 3. An
    // open question gets one empty option with key 0.
    EXPECT_EQ(keys, ParseJson(R"([
        ["Multiple Choice", ["Snow", "Rain", "Hail"], [1]], ["True/False", ["True", "False"], [1]],
        ["Select All", ["a", "b", "c"], [0, 2]], ["Drag and Drop", ["a", "b", "c"], [0, 1, 2]],
        ["Pair", ["wet", "damp", "dry", "arid"], [1, 3]], ["Open-Ended", [""], [0]]])"));
    EXPECT_EQ(questions[0]["text"][0], "What fell: snow or rain?");
    EXPECT_NE(questions[0]["id"], questions[1]["id"]);
}

TEST(Passage, AHighlightQuestionShowsWordsOfThePassageAndKeysTheRightOnes) {
    // Highlight questions are written among the others but leave "questions" for a list of their
    // own, so one choice question remains there and two highlights follow separately.
    const Json wire = PassageToWire(Parse(R"(title: Snow
genre: poem

The dog dug
in the snow. Then it slept.

? choice, detail: Who dug?
+ The dog
- The cat
- The hen
? highlight, detail: Where did it dig?
>   The dog dug  [in the
  snow.] Then it slept.
? highlight, inference: Which words name things?
> The [dog] dug
> in the [snow].
at least: 1
)"));
    ASSERT_EQ(wire.at("questions").size(), 1);
    const Json& highlights = wire.at("highlights");
    ASSERT_EQ(highlights.size(), 2);
    // A text that runs on over a second line stays one text, with its spaces reduced to one.
    // Counting from The as 0, the bracket covers in, the and snow., which are words 3 to 5.
    EXPECT_EQ(highlights[0].at("options"), Json::array({"The dog dug in the snow. Then it slept."}));
    EXPECT_EQ(highlights[0].at("correct"), Json::array({3, 4, 5}));
    EXPECT_FALSE(highlights[0].contains("atLeast"));
    // Words are counted across the texts, as the game joins them.
    EXPECT_EQ(highlights[1].at("options"), Json::array({"The dog dug", "in the snow."}));
    // Each > starts a text of its own, but the count runs on. The first text has words 0 to 2, so
    // dog is 1 and snow. is 5. The full stop outside the bracket does not split the word.
    EXPECT_EQ(highlights[1].at("correct"), Json::array({1, 5}));
    EXPECT_EQ(highlights[1].at("atLeast"), 1);
    EXPECT_EQ(highlights[1].at("type"), "Highlight");
    // Ids follow the order in the source across both lists. The choice question comes first and
    // this highlight third, hence the 2.
    EXPECT_EQ(highlights[1].at("id"), wire.at("questions")[0].at("id").get<int>() + 2);
}

TEST(Passage, OnlyAPoemKeepsItsLineBreaks) {
    // The Windows line ends after the headings must be accepted, and the two blank lines before
    // "three" count as one paragraph break.
    const std::string rest = "\r\n\r\none\ntwo\n\n\nthree\n\n? open, detail: Why?";
    EXPECT_EQ(Parse("title: T\ngenre: story" + rest).text, "one two\n\nthree");
    EXPECT_EQ(Parse("title: T\ngenre: poem" + rest).text, "one\ntwo\n\nthree");
}

TEST(Passage, HeadingsAndTheCaptionAreParagraphsOfTheirOwn) {
    const Passage passage = Parse("title: T\ngenre: non-fiction\npicture: p.svg\ncaption: A lock.\n\n"
                                  "## Gates\nOne\ntwo\n## Water\nthree\n\n? open, detail: Why?");
    // The caption comes first, in italics. A heading becomes a paragraph in bold even with no
    // blank line around it, while the two lines below it are joined as usual.
    EXPECT_EQ(passage.text, "<i>A lock.</i>\n\n<b>Gates</b>\n\nOne two\n\n<b>Water</b>\n\nthree");
    // The markup is not read as words.
    EXPECT_EQ(MeasureReadability(passage.text).words, 7);
}

TEST(Passage, AMistakeIsRefusedWithItsLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "needs a title"},
        {"title: T\ngenre: story\ncaption: C\n\nIt rained.\n\n? open, detail: Q", "a caption needs a picture"},
        {Heading, "needs 1 to 99 questions"},
        {Heading + "? riddle, detail: Q", "line 6: there is no question type"},
        {Heading + "? open, luck: Q", "line 6: there is no skill"},
        {Heading + "? choice, detail: Q\n+ a\n+ b\n- c", "line 6: needs 3 or 4 options, of which one is right"},
        {Heading + "? choice, detail: Q\n+ a\n- a\n- c", "line 6: two options are the same"},
        {Heading + "? choice, detail: Q\n+ a\n* b", "line 8: an option starts with"},
        {Heading + "? true-false, detail: Q\n- True", "line 6: needs \"+ True\""},
        {Heading + "? order, sequence: Q\n1. a\n3. b", "line 8: expected \"2.\""},
        {Heading + "? pair, detail: Q\na - b", "line 7: expected \" = \""},
        {Heading + "? open, detail: <img src=x/>", "line 6: the game would read"},
        {Heading + "? highlight, detail: Q\n+ It", "line 7: a highlight question shows a text after"},
        {Heading + "? highlight, detail: Q\n> It rained.", "line 6: marks no right words"},
        {Heading + "? highlight, detail: Q\n> [It rained.]", "line 6: marks every word right"},
        {Heading + "? highlight, detail: Q\n> It [rai]ned.", "line 6: a bracket splits the word \"rained.\""},
        {Heading + "? highlight, detail: Q\n> [It] [rained.]", "line 6: two right phrases touch"},
        {Heading + "? highlight, detail: Q\n> It [rained.", "line 6: a \"[\" is not closed"},
        {Heading + "? highlight, detail: Q\n> [It] rained.\nat least: 2", "line 6: asks for at least 2 of its 1"},
        {Heading + "? highlight, detail: Q\n> It [snowed].", "\"Q\" shows words that the passage does not have"},
    };
    for (const auto& [source, reason] : cases) EXPECT_THAT(Refusal([&] { Parse(source); }), StartsWith(reason));
}

TEST(Campaign, RefusesABandThatMissesALevelOrHasOneTwice) {
    const char* first = "campaign/1-2/01-pack-a-bag.txt";
    const std::pair<const char*, const char*> cases[] = {
        {"campaign/1-2/01-twice.txt", "campaign/1-2: has level 1 twice"},
        {"campaign/1-2/pack-a-bag.txt", "campaign/1-2/pack-a-bag.txt: the name starts with its level"},
        {"campaign/1-2/25-pack-a-bag.txt", "campaign/1-2/25-pack-a-bag.txt: the name starts with its level, 01 to 24"},
        {"campaign/1-2/00-pack-a-bag.txt", "campaign/1-2/00-pack-a-bag.txt: the name starts with its level"},
    };
    for (const auto& [file, reason] : cases) {
        const ContentCopy copy;
        // The original file stays, so 01-twice.txt makes a second level 1. The other names fail on
        // their number: none at all, 25 above the range, or 00 below it.
        fs::copy(copy.folders.content / first, copy.folders.content / file);
        EXPECT_THAT(Refusal([&] { PackData(copy.folders); }), StartsWith(reason));
    }
    // A band that misses a level is refused, and so is one that misses its last.
    const std::pair<const char*, const char*> gaps[] = {
        {first, "campaign/1-2: has no level 1"},
        {"campaign/5-6/24-new-eyes.txt", "campaign/5-6: has no level 24"},
    };
    for (const auto& [file, reason] : gaps) {
        const ContentCopy copy;
        fs::remove(copy.folders.content / file);
        EXPECT_THAT(Refusal([&] { PackData(copy.folders); }), StartsWith(reason));
    }
}

TEST(Campaign, EachBandIsPackedInLevelOrderWithIdsOfItsOwn) {
    const Folders folders = BuildFolders();
    std::set<int> ids;
    // The ids of the bank go in first, so the check below also catches a campaign passage that
    // shares an id with one in the bank. Duplicates inside the bank are not noticed here.
    for (const auto& [grade, passages] : LoadBank(folders.content))
        for (const Passage& passage : passages) ids.insert(passage.id);
    for (std::string_view band : Bands) {
        SCOPED_TRACE(band);
        const Json passages = ParseJson(ReadFile(folders.output / fmt::format("campaign/{}.json", band)));
        // Without this an empty band would pass, since the loop would have nothing to check.
        ASSERT_FALSE(passages.empty());
        for (size_t at = 0; at < passages.size(); ++at) {
            const Json& passage = passages[at];
            // Levels start at 1 and the position at 0, so this proves both the order and that no
            // level is missing in between.
            EXPECT_EQ(passage.at("level"), at + 1);
            // The insert reports false when the id is already there, whether from the bank, this
            // band or an earlier one.
            EXPECT_TRUE(ids.insert(passage.at("id").get<int>()).second) << passage.at("name");
            EXPECT_GE(passage.at("questions").size(), 3);
            const std::string picture = passage.at("picture");
            // A passage may go without a picture. One that is named must lie in the folder of its
            // band and exist among the packed images.
            if (!picture.empty()) {
                EXPECT_THAT(picture, StartsWith(fmt::format("passages/campaign/{}/", band)));
                EXPECT_TRUE(fs::is_regular_file(folders.output / "images" / picture)) << picture;
            }
        }
    }
}

TEST(BankReport, CountsWordsSentencesAndSyllables) {
    // The exclamation mark inside the quotation and the full stop after Mr do not end a sentence;
    // those after Lee and holes do. The number 1,000 and didn't count as one word each.
    const Readability counted = MeasureReadability("\"Stop!\" said Mr. Lee. The little dog didn't make 1,000 holes.");
    EXPECT_EQ(counted.words, 11);
    EXPECT_EQ(counted.sentences, 2);
    // The words cover the endings that mislead a plain count of vowels: a silent e in whale and
    // lately, a spoken one in table, and an ed that adds a syllable to wanted but not to jumped.
    const std::pair<const char*, int> words[] = {{"jumped", 1}, {"wanted", 2}, {"boxes", 2},   {"table", 2},
                                                 {"whale", 1},  {"going", 2},  {"piano", 3},   {"station", 2},
                                                 {"the", 1},    {"lately", 2}, {"elephant", 3}};
    for (const auto& [word, syllables] : words) EXPECT_EQ(MeasureReadability(word).syllables, syllables) << word;
    // Six words in one sentence with six syllables give 0.39 * 6 + 11.8 * 1 - 15.59 = -1.45. A
    // grade below zero is valid and is not cut off at 0.
    EXPECT_NEAR(MeasureReadability("The cat sat on the mat.").FleschKincaidGrade(), -1.45, 0.01);
}

TEST(BankReport, SeesThroughKeysThatCanBeGuessed) {
    const Passage passage = Parse(Heading + "? choice, detail: Q\n- a\n+ longest\n- c\n"
                                            "? choice, detail: Q\n+ tie\n- two\n- c\n"
                                            "? choice, detail: Q\n+ a\n- longest\n- c\n"
                                            "? true-false, detail: Q\n+ True\n? true-false, detail: Q\n+ True\n");
    const GradeReport report = MeasureGrade({passage});
    // This is the mean score of a child who picks the longest option, with ties shared. The first
    // question gives 1, the second 1/2 because tie and two are equally long, and the third 0, so
    // 1.5 / 3.
    EXPECT_DOUBLE_EQ(report.longestOptionScore, 0.5);
    // Picking the shortest gives 0, then 0 because c is shorter than tie, then 1/2 for the tie of
    // a and c.
    EXPECT_DOUBLE_EQ(report.shortestOptionScore, 0.5 / 3);
    // The bank is one tiny passage for grade 3 and may fall short in further ways, so only these
    // shortfalls are required to be among the results.
    EXPECT_THAT(Shortfalls({{3, {passage}}}),
                IsSupersetOf({"grade 3: the longest option is right too often", "grade 3: no pair question",
                              "grade 3: true and false are not balanced", "grade 3: fewer than 15 passages",
                              "grade 3: fewer than 5 highlight questions",
                              "grade 3: the mean reading level is not within 1.5 of the grade"}));
}

TEST(BankReport, FindsKeysThatEchoThePassage) {
    // Only the first key has more of the passage's words than every wrong option; the second ties with one.
    const Passage passage = Parse("title: T\ngenre: story\n\nThe fox ran to the den.\n\n"
                                  "? choice, detail: Q\n+ The fox ran\n- A cat hid\n- The owl\n"
                                  "? choice, detail: Q\n+ to the den\n- to the fox\n- a hill\n"
                                  "? choice, detail: Q\n+ a hill\n- the den\n- a log\n");
    // The first key shares three words with the passage and its best rival one. In the second, "to
    // the den" and "to the fox" share three each. In the third, the wrong option "the den" shares
    // more than the key.
    EXPECT_EQ(MeasureGrade({passage}).echoingKeys, 1);
}

TEST(BankReport, CountsTheGiveAwaysThatAChildWhoHasNotReadCanUse) {
    const Passage passage = Parse("title: The Fox and the Moon\ngenre: non-fiction\n\nFoxes at Night\n\n"
                                  "A fox hunts at night. No one sees it.\n\n## Dens\n\nIt sleeps in a den.\n\n"
                                  "Where It Lives\n\nIn woods and towns.\n\nCubs each year: four\n\nA fact.\n\n"
                                  "? choice, main idea: What is it about?\n+ How the fox sees the moon\n"
                                  "- How owls hunt\n- Where foxes sleep\n"
                                  "? choice, main idea: And this?\n+ A hunter of the dark\n- The moon and a fox\n"
                                  "- A den\n"
                                  "? true-false, detail: A fox always hunts at night.\n+ True\n"
                                  "? true-false, detail: Only owls hunt at night.\n+ False\n"
                                  "? true-false, detail: Nobody has seen a fox.\n+ False\n"
                                  "? true-false, detail: A fox hunts.\n+ True\n"
                                  "? select-all, detail: Which?\n+ It hunts at night\n+ It never flies\n"
                                  "- It eats all the moon\n- It has no tail\n");
    const GradeReport report = MeasureGrade({passage});
    // The true statement with an absolute word is the one with always; the false ones have Only
    // and Nobody. "A fox hunts" has none and is left out.
    EXPECT_EQ(std::tuple(report.absoluteTrue, report.absoluteFalse), std::tuple(1, 2));
    // Among the select-all options, never stands in a right one and all in a wrong one. The plain
    // no in "It has no tail" does not count as absolute.
    EXPECT_EQ(std::tuple(report.absoluteRightOptions, report.absoluteWrongOptions), std::tuple(1, 1));
    // Both main idea questions are counted. Only the first key echoes the title, with fox and
    // moon; the wrong option that does so in the second is ignored. In both questions the key is
    // the longest option.
    EXPECT_EQ(std::tuple(report.mainIdeaChoices, report.titleEchoingMainIdeas, report.longestKeys),
              std::tuple(2, 1, 2));
    // "Foxes at Night" and "Where It Lives"; the marked heading, the line of facts and the sentences are not.
    EXPECT_EQ(report.bareHeadings, 2);
    EXPECT_THAT(Shortfalls({{3, {passage}}}), Contains("grade 3: 2 headings are written as paragraphs"));
}

TEST(BankReport, GivesTheSpreadOfLengths) {
    std::vector<Passage> passages;
    for (const char* text : {"One two three.", "One.", "One two three four five six.", "One two."})
        passages.push_back(Parse(fmt::format("title: T\ngenre: story\n\n{}\n\n? open, detail: Q", text)));
    GradeReport report = MeasureGrade(passages);
    // The passages have 3, 1, 6 and 2 words and are not given in order of length. With an even
    // number the median lies halfway between the middle two, 2 and 3.
    EXPECT_EQ(std::tuple(report.fewestWords, report.medianWords, report.mostWords), std::tuple(1, 2.5, 6));
    // This drops the passage of two words, leaving 1, 3 and 6, whose middle value is taken as it
    // is.
    passages.pop_back();
    report = MeasureGrade(passages);
    EXPECT_EQ(report.medianWords, 3);
}

TEST(BankReport, TheBankAndTheCampaignHaveNoShortfall) {
    // This reads the real content, so a new or edited passage can fail it by upsetting a measure
    // of its grade, such as the balance of true and false. The campaign is loaded with the bank at
    // hand and must meet the same measures.
    const Bank bank = LoadBank(BuildFolders().content);
    EXPECT_THAT(Shortfalls(bank), IsEmpty());
    EXPECT_THAT(Shortfalls(LoadCampaign(BuildFolders().content, bank)), IsEmpty());
}

} // namespace
