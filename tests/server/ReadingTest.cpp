/*
 * Tests how the server hands out reading questions, marks the answers and speaks texts aloud. A
 * test fetches a question, works out its key with the Bot, sends an answer and judges by the
 * streak in the reply what was counted. Options may arrive shuffled, so they are compared with the
 * question bank by their texts and not by their places. Speech tests either read the whole reply
 * or leave a request open on a Wire and look whether anything has arrived yet. OlderReading
 * repeats the question tests in a second dialect, and the last test calls SpeakableText without a
 * server.
 */
#include <thread>

#include "ServerTest.h"
#include "engine/text/Strings.h"
#include "server/speech/Narrator.h"

namespace server {
namespace {

class ServerReading : public ServerTest {
protected:
    // Skips written answers, which cannot be wrong, so that Answer can choose the verdict. Each
    // request moves on to the next question, answered or not.
    Json NextKeyedQuestion() {
        for (;;) {
            Json question = ada->NextQuestion();
            if (question["questionType"] != "Open-Ended") return question;
        }
    }

    Json Answer(bool rightly) {
        const Json question = NextKeyedQuestion();
        // Place 99 lies beyond the options of any question, so it is wrong however they were
        // shuffled.
        return ada->Submit(ada->SignedAnswer(question, rightly ? Bot::RightAnswer(question) : Json{99})).Document();
    }

    Reply Speak(const std::string& text, const char* voice = "Joanna", const char* speed = "slow") {
        return ada->AsClient("POST", "v1/tts", {{"text", text}, {"voice", voice}, {"speed", speed}});
    }

    /// Asks on a connection of its own, as the game does, for the player whose token it gives.
    static std::unique_ptr<Wire> StartSpeaking(const Bot& reader, const std::string& text) {
        // Returns as soon as the request is written. The caller keeps the Wire, to test with
        // HasInput whether the reading is still going on or to block in ReadReply until it ends.
        auto wire = std::make_unique<Wire>(reader.port);
        wire->WriteRequest("POST", "v1/tts", Json{{"text", text}, {"voice", "Amy"}, {"speed", "xslow"}}.dump(),
                           {{"Authorization", reader.configuration["platform_key"]}, {"Player-Token", reader.token}});
        return wire;
    }

    /// Longer than any other passage, and takes seconds to read.
    static std::string LongPassage() {
        // The sentence has 49 bytes, so 60 of them make 2940. The text has to stay within
        // Narrator::MaxTextBytes, or it would be refused before any of it was read.
        std::string passage;
        while (passage.size() < 2900) passage += "The river ran on and on through the quiet woods. ";
        return passage;
    }
};

/// The texts that a key points at.
std::vector<std::string> Chosen(const Json& options, const Json& key) {
    // Keeps the order of the key, which matters for the kinds of question where the order is the
    // answer.
    std::vector<std::string> texts;
    for (const int index : key) texts.push_back(options.at(index));
    return texts;
}

// Compares through the texts, since a shuffle changes the places. If the bank has a, b, c with key
// 2 and the server sends c, a, b with key 0, both keys choose c.
void ExpectSameQuestion(const Json& served, const Json& written) {
    const Json& options = served["question"]["answers"]["options"];
    const std::string type = written["type"];
    ASSERT_EQ(served["question"]["id"], written["id"]);
    if (type == "Open-Ended") return;
    const std::vector<int> key = Bot::RightAnswer(served);
    const auto expected = Chosen(written["options"], written["correct"]);
    EXPECT_THAT(options.get<std::vector<std::string>>(),
                testing::UnorderedElementsAreArray(written["options"].get<std::vector<std::string>>()));
    // The served key lists its places in rising order, so after a shuffle the chosen texts can
    // come in another order than the bank's. For the other kinds the order must agree.
    if (type == "Select All") {
        EXPECT_THAT(Chosen(options, key), testing::UnorderedElementsAreArray(expected));
    } else {
        EXPECT_EQ(Chosen(options, key), expected);
    }
    // For Drag and Drop and Pair a rising key would mean that the options already stand in the
    // right order and give the answer away.
    EXPECT_EQ(std::ranges::is_sorted(key), type != "Drag and Drop" && type != "Pair");
    if (type == "True/False") EXPECT_EQ(options, written["options"]);
    // Left halves stand at the even places and stay there; only their partners at the odd places
    // may move.
    for (std::size_t left = 0; type == "Pair" && left < options.size(); left += 2) {
        EXPECT_EQ(options[left], written["options"][left]);
    }
}

TEST_F(ServerReading, EachGradeServesItsWholeBankInOrderWithKeysThatSurviveTheShuffle) {
    std::set<Json> placesOfTheRightChoice;
    for (int grade = 1; grade <= 6; ++grade) {
        // A new player for each grade starts at the first question of that grade's bank with a
        // streak of 0.
        Bot child = Join({fmt::format("Child{}", grade), Password, std::to_string(grade)});
        const Json& passages = content.Document(fmt::format("questions/{}.json", grade));
        int streak = 0;
        for (const Json& passage : passages) {
            for (const Json& written : passage["questions"]) {
                const Json served = child.NextQuestion();
                SCOPED_TRACE(served["question"].dump());
                EXPECT_EQ(served["passage"]["text"], passage["text"]);
                ExpectSameQuestion(served, written);
                const Json answer = Bot::RightAnswer(served);
                // The streak runs on across passages and counts written answers too, so one answer
                // marked wrongly stops the test here.
                ASSERT_EQ(child.Submit(child.SignedAnswer(served, answer)).Document()["streak"], ++streak);
                if (written["type"] == "Multiple Choice") placesOfTheRightChoice.insert(answer);
                const std::string picture = served["passage"]["imgUrl"];
                // The picture's address is absolute, so the server's own address is cut off to
                // leave the path that Send takes.
                if (!picture.empty())
                    EXPECT_EQ(child.Send("GET", picture.substr(running->Url().size()), "").status, 200);
            }
        }
        // After the last question the bank begins again, and a question answered before still adds
        // to the streak.
        const Json again = child.NextQuestion();
        EXPECT_EQ(again["question"]["id"], passages[0]["questions"][0]["id"]);
        EXPECT_EQ(child.Submit(child.SignedAnswer(again, Bot::RightAnswer(again))).Document()["streak"], streak + 1);
    }
    // A shuffle that left the right choice in one or two places throughout would fail here.
    EXPECT_GE(placesOfTheRightChoice.size(), 3);
}

TEST_F(ServerReading, AWrongAnswerEndsTheStreak) {
    Answer(true);
    EXPECT_EQ(Answer(true)["streak"], 2);
    EXPECT_EQ(Answer(false), R"({"isCorrect": false, "streak": 0, "correctQuestionAttemptsCount": 2})"_json);
    Answer(true);
    // The four answers were right, right, wrong and right, so three count as correct and the
    // streak is back at 1.
    EXPECT_EQ(ada->AsClient("GET", fmt::format("v2.1/user/{}/question-attempts-stats", ada->learnerId)).Document(),
              R"({"streak": 1, "questionAttemptsCount": 4, "correctQuestionAttemptsCount": 3,
                  "incorrectQuestionAttemptsCount": 1})"_json);
}

TEST_F(ServerReading, ARepeatedSubmissionCountsOnceEvenAfterTheNextQuestion) {
    const Json question = NextKeyedQuestion();
    const std::string body = ada->SignedAnswer(question, Bot::RightAnswer(question));
    // Moves on first, so that the answer below belongs to a question that is no longer the latest
    // one.
    ada->NextQuestion();
    const Json first = ada->Submit(body).Document();
    EXPECT_EQ(first["streak"], 1);
    EXPECT_EQ(ada->Submit(body).Document(), first);
    // Even a different answer to the same question gets the first verdict back. Had it been
    // marked, the streak would be 0.
    EXPECT_EQ(ada->Submit(ada->SignedAnswer(question, {99})).Document(), first);
}

TEST_F(ServerReading, TheSignatureCoversTheVeryBytesOfTheMessage) {
    const Json question = NextKeyedQuestion();
    const std::string body = ada->SignedAnswer(question, Bot::RightAnswer(question));
    // One added space leaves the JSON equal but not its bytes, so the signature must be checked
    // against the text as it arrived and not against a fresh dump.
    EXPECT_EQ(ada->Submit(ReplaceAll(body, R"("clicks":3)", R"("clicks": 3)")).status, 403);
    // This and the next message are properly signed, so they get past the signature and fail on an
    // unknown question and on a text where a place belongs.
    EXPECT_EQ(ada->Submit(ada->SignedAnswer({{"question", {{"id", -5}}}}, {0})).status, 404);
    EXPECT_EQ(ada->Submit(ada->SignedAnswer(question, {"0"})).status, 400);
    // Only what surrounds the signed message changes here. The decoy holds a nested "message" with
    // a quote and a brace in its string, which would mislead a plain text search for the key. A
    // streak of 1 also shows that the refusals above did not use the question up.
    const std::string spaced = ReplaceAll(body, R"({"message":)", R"({ "decoy": {"message": "\"}"}, "message" : )");
    EXPECT_EQ(ada->Submit(spaced).Document()["streak"], 1);
}

TEST_F(ServerReading, SpeechIsMp3AtTheSpeedAskedFor) {
    const Reply slow = Speak("The fox ran home. It was late!");
    ASSERT_EQ(slow.status, 200);
    // These are the first two bytes of an MPEG-2 Layer III frame without a checksum, so the sound
    // starts at once with no tag before it.
    EXPECT_TRUE(slow.body.starts_with("\xff\xf3"));
    // The size stands for the playing time: the slow clip must be over a quarter larger than the
    // fastest one.
    EXPECT_GT(slow.body.size(), Speak("The fox ran home. It was late!", "Joanna", "xfast").body.size() * 5 / 4);
    // The synthesiser adds random noise, so equal bytes can only have come from the cache.
    EXPECT_TRUE(Speak("The <b>fox</b> ran home.<br>It was late!").body == slow.body);
    EXPECT_EQ(Speak("Hello", "../voice").status, 400);
    EXPECT_EQ(Speak("Hello", "Amy", "warp").status, 400);
    // Without its markup this text is empty, which is refused, while the odd texts below still
    // hold characters and must be accepted.
    EXPECT_EQ(Speak("<img src=\"a.png\"/>").status, 400);
    for (const char* odd : {"?!", "'", "$ %s 1e99999 -- 99999999999999999999999th 3/0 '' ...", "a.b.c.@#"}) {
        EXPECT_EQ(Speak(odd).status, 200) << odd;
    }
}

TEST_F(ServerReading, ALongPassageBeingSpokenHoldsUpNeitherOtherRequestsNorQuitting) {
    const auto listener = StartSpeaking(*ada, LongPassage());
    EXPECT_EQ(ada->SignIn("Ada", Password).status, 200);
    EXPECT_EQ(Answer(true)["streak"], 1);
    // Nothing has arrived for the listener, so the sign-in and the answer above were served while
    // the passage was still being read.
    EXPECT_FALSE(listener->HasInput());
    // Destroys the server in the middle of the reading. The test can only end if that returns, so
    // a wait that never ended would show as a hang.
    running.reset();
}

TEST_F(ServerReading, TextsAndClipsAreBounded) {
    std::string longest;
    for (const char* grade : {"1", "2", "3", "4", "5", "6"}) {
        for (const Json& passage : content.Document(fmt::format("questions/{}.json", grade))) {
            if (passage.value("text", "").size() > longest.size()) longest = passage.value("text", "");
        }
    }
    // The longest passage may fill at most four fifths of the limit.
    EXPECT_LE(longest.size() * 5 / 4, Narrator::MaxTextBytes) << "the longest passage of the bank, with room to spare";
    EXPECT_EQ(Speak(longest, "Amy", "xslow").status, 200) << "the longest passage, read at the slowest speed";
    EXPECT_EQ(Speak(std::string(Narrator::MaxTextBytes + 1, 'a')).status, 400);
    // Each of these numbers is read as a dozen words.
    std::string numbers;
    while (numbers.size() + 14 < Narrator::MaxTextBytes) numbers += "9999999999999 ";
    // The text stays under the byte limit, so it is not refused with 400 like the one above. It is
    // the length of the spoken clip that brings the 413.
    EXPECT_EQ(Speak(numbers, "Amy", "xslow").status, 413);
}

TEST_F(ServerReading, AReaderWaitsForAnotherOnlyASentenceAtATime) {
    // A second player is needed, because a new reading by the same player would end the older one.
    const Bot ben = Join({"Ben", Password});
    const auto his = StartSpeaking(ben, LongPassage());
    std::this_thread::sleep_for(1s);
    const auto hers = StartSpeaking(*ada, "The fox ran home. It was late!");
    EXPECT_EQ(hers->ReadReply().status, 200);
    // Her two sentences were finished first although his request came a second earlier, so the
    // readings must have taken turns.
    EXPECT_FALSE(his->HasInput()) << "his passage is still being read";
    EXPECT_EQ(his->ReadReply().status, 200);
}

TEST_F(ServerReading, APlayersNewerReadingEndsTheOlderOne) {
    const auto older = StartSpeaking(*ada, LongPassage());
    // Long enough for the older reading to have begun even on a busy machine: the order of arrival is what counts.
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(StartSpeaking(*ada, "The fox ran home.")->ReadReply().status, 200);
    EXPECT_EQ(older->ReadReply().status, 409);
}

/// The older window's dialect: asking again gives the same question, and only an answer moves on.
class OlderReading : public ServerReading {
protected:
    Json Ask() { return ada->AsClient("GET", fmt::format("v2.1/questions/{}", ada->learnerId)).Document(); }

    Reply Reply(const Json& answer, const std::string& playerId = {}) {
        return ada->AsClient("POST", "v2.1/questions",
                             {{"passageTime", 3},
                              {"lessonTime", 0},
                              {"questionTime", 5},
                              {"clicks", 1},
                              {"answer", answer},
                              {"_id", playerId.empty() ? ada->playerId : playerId},
                              {"userId", std::to_string(ada->learnerId)}});
    }

    static Json RightAnswer(const Json& served) {
        if (served["question"]["type"] == "Open-Ended") return {"I think the otter was brave."};
        return Bot::RightAnswer(served);
    }

    /// A written answer always counts, so it is the one kind that cannot be wrong.
    static Json WrongAnswer(const Json& served) {
        const std::string type = served["question"]["type"];
        if (type == "Open-Ended") return RightAnswer(served);
        // Spoils the key as little as each kind allows: a highlight 4, 5 becomes 4, 5, 6, Select
        // All loses its last choice, an order is reversed, and a single choice 0 becomes 1 while
        // any other becomes 0.
        std::vector<int> answer = Bot::RightAnswer(served);
        if (type == "Highlight")
            answer.push_back(answer.back() + 1);
        else if (type == "Select All")
            answer.pop_back();
        else if (type == "Drag and Drop")
            std::ranges::reverse(answer);
        else
            answer = {answer.front() == 0 ? 1 : 0};
        return answer;
    }
};

TEST_F(OlderReading, AsksTheWholeBankButItsPairsWithALessonForEachNewSkill) {
    const Json& passages = content.Document("questions/3.json");
    // Holds the ids still to come. Pairs are left out, as this dialect does not ask them, and
    // highlights come from a list of their own in the bank.
    std::set<int> unasked;
    for (const Json& passage : passages) {
        for (const Json& question : passage["questions"])
            if (question["type"] != "Pair") unasked.insert(question["id"].get<int>());
        for (const Json& question : passage.value("highlights", Json::array()))
            unasked.insert(question["id"].get<int>());
    }
    std::set<std::string> skills;
    std::set<std::string> types;
    for (int streak = 1; !unasked.empty(); ++streak) {
        const Json served = Ask();
        ASSERT_EQ(Ask(), served) << "asking again changes nothing";
        const std::string type = served["question"]["type"];
        types.insert(type);
        // Erasing gives 0 for a question already asked or not expected, so a repeat stops the test
        // and the loop cannot run on for ever.
        ASSERT_EQ(unasked.erase(served["question"]["id"].get<int>()), 1) << served.dump();
        // The insertion succeeds only the first time a skill is seen, and just then a lesson must
        // come along.
        EXPECT_EQ(served.contains("lesson"), skills.insert(served["skill"]["name"]).second);
        EXPECT_EQ(served["question"]["shuffleAnswers"], type == "Multiple Choice" || type == "Drag and Drop" ? 1 : 0);
        const Json verdict = Reply(RightAnswer(served)).Document();
        ASSERT_EQ(verdict["details"]["streak"], streak) << served.dump();
        EXPECT_EQ(verdict["message"], "Success");
    }
    EXPECT_EQ(types, (std::set<std::string>{"Multiple Choice", "True/False", "Select All", "Drag and Drop",
                                            "Open-Ended", "Highlight"}));
}

TEST_F(OlderReading, ThePassagesLastAnswerSaysHowThePassageWent) {
    // Each passage of the bank in turn: the first all right, the second all wrong, the third with one wrong answer.
    for (const char* expected : {"mastered", "failed", "passed"}) {
        std::string status;
        bool missedOne = false;
        for (int asked = 0; status.empty() || status == "in progress"; ++asked) {
            const Json served = Ask();
            const bool canMiss = served["question"]["type"] != "Open-Ended";
            // For "passed" the first question that can be missed is missed and the rest are right.
            // For "failed" everything is wrong except written answers, which cannot be.
            const bool right =
                expected == std::string("mastered") || (expected == std::string("passed") && (missedOne || !canMiss));
            missedOne = missedOne || (!right && canMiss);
            const Json verdict = Reply(right ? RightAnswer(served) : WrongAnswer(served)).Document();
            status = verdict["details"]["passageStatus"];
            ASSERT_LT(asked, 20) << "the passage never ended";
        }
        EXPECT_EQ(status, expected);
    }
}

TEST_F(OlderReading, MarksHighlightsByTheirPhrasesAndRefusesWhatIsNotAnAnswer) {
    Json served = Ask();
    while (served["question"]["type"] != "Highlight") {
        Reply(RightAnswer(served));
        served = Ask();
    }
    // The key lists the words of the phrase, so one place more, such as 4, 5, 6 for 4, 5, marks a
    // word too many.
    const std::vector<int> key = Bot::RightAnswer(served);
    std::vector<int> longer = key;
    longer.push_back(key.back() + 1);
    EXPECT_EQ(Reply({-1}).status, 400);
    EXPECT_EQ(Reply({"words"}).status, 400);
    EXPECT_EQ(Reply(RightAnswer(served), "someone-else").status, 403);
    // The three refusals above must leave the question waiting, while a wrong but valid answer
    // moves on to the next.
    EXPECT_EQ(Ask(), served) << "a refused answer uses nothing up";
    EXPECT_EQ(Reply(longer).Document()["details"]["isCorrect"], false);
    EXPECT_NE(Ask()["question"]["id"], served["question"]["id"]) << "a wrong answer uses it up too";
}

TEST_F(OlderReading, ThePassagePictureIsALineOfItsText) {
    // Answers its way through the bank until a picture turns up. The bound makes a bank without
    // pictures reach the failure at the end instead of looping.
    for (int asked = 0; asked < 200; ++asked) {
        const Json served = Ask();
        const std::string text = served["passage"]["text"];
        if (text.starts_with("<img src=\"")) {
            EXPECT_TRUE(Contains(text, "/images/passages/")) << text;
            EXPECT_FALSE(served["passage"].contains("imgUrl"));
            return;
        }
        ASSERT_EQ(Reply(RightAnswer(served)).status, 200);
    }
    ADD_FAILURE() << "no passage has a picture";
}

TEST(ServerSpeakableText, KeepsTheWordsAndDropsTheMarkup) {
    // A line break tag parts two words, but other tags vanish without a space, so "un<b>happy</b>"
    // stays one word. A "<" that opens no complete tag is kept as text, and the emoji is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"A <color=#ff0000>red</color>\n\nhen<br>ran", "A red hen ran"},
        {"“It’s a café”—she said", "\"It's a cafe\", she said"},
        {"2 < 3 and 5 > 4", "2 < 3 and 5 > 4"},
        {"un<b>happy</b> 🙂 <unclosed", "unhappy <unclosed"},
    };
    for (const auto& [rich, plain] : cases) EXPECT_EQ(SpeakableText(rich), plain);
}

} // namespace
} // namespace server
