// Learners, their next question, and the marking of their answers.

#include "engine/crypto/Base64.h"
#include "engine/crypto/Crypto.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "server/auth/Secrets.h"
#include "server/services/Services.h"
#include "server/store/Campaign.h"

#include <random>

namespace server {
namespace {

/// A question's options as one child sees them, with the answer key in those positions.
struct Arrangement {
    std::vector<std::string> options;
    std::vector<int> key;
};

/// The positions whose options may change places. Pairs alternate left and right, and only the right column moves.
std::vector<int> MovablePositions(std::string_view type, int count) {
    std::vector<int> positions;
    if (type == "True/False" || type == "Open-Ended" || type == "Highlight") return positions;
    for (int position = 0; position < count; ++position) {
        if (type != "Pair" || position % 2 == 1) positions.push_back(position);
    }
    return positions;
}

Arrangement Shuffle(const Json& question, std::uniform_random_bit_generator auto&& random) {
    const std::string type = question.at("type");
    const Arrangement written{question.at("options"), question.at("correct")};
    const std::vector<int> from = MovablePositions(type, static_cast<int>(written.options.size()));
    // A key that merely counts upwards would leave the child nothing to put in order.
    const bool mustBeMixed = (type == "Drag and Drop" || type == "Pair") && from.size() > 1 && written.key.size() > 1;
    Arrangement shown = written;
    do {
        std::vector<int> to = from;
        std::ranges::shuffle(to, random);
        for (std::size_t i = 0; i < from.size(); ++i) {
            shown.options[to[i]] = written.options[from[i]];
            for (std::size_t k = 0; k < written.key.size(); ++k) {
                if (written.key[k] == from[i]) shown.key[k] = to[i];
            }
        }
    } while (mustBeMixed && std::ranges::is_sorted(shown.key));
    if (type == "Select All") std::ranges::sort(shown.key);
    return shown;
}

struct Pick {
    const Json* passage = nullptr;
    const Json* question = nullptr;
};

/// Ties go to the earlier question of the bank, which keeps a passage's questions together in every round.
Pick LeastRecentlySeen(const Json& passages, const std::map<int, std::int64_t>& turns) {
    Pick best;
    std::int64_t bestTurn = INT64_MAX;
    for (const Json& passage : passages) {
        for (const Json& question : passage.at("questions")) {
            const auto seen = turns.find(question.at("id"));
            const std::int64_t turn = seen == turns.end() ? 0 : seen->second;
            if (turn < bestTurn) std::tie(best, bestTurn) = std::pair(Pick{&passage, &question}, turn);
        }
    }
    if (!best.question) throw std::runtime_error("The question bank is empty.");
    return best;
}

Json DescribeQuestion(const Pick& pick, const Arrangement& shown, const std::string& url) {
    const Json& question = *pick.question;
    const Json& passage = *pick.passage;
    const std::string picture = passage.value("picture", "");
    const auto named = [](const std::string& name) { return Json{{"id", name}, {"name", name}}; };
    return {{"question",
             {{"id", question.at("id")},
              {"text", question.at("text")},
              {"type", question.at("type")},
              {"answers", {{"options", shown.options}, {"correct", Base64Encode(Json(shown.key).dump())}}}}},
            {"passage",
             {{"id", passage.at("id")},
              {"name", passage.at("name")},
              {"text", passage.at("text")},
              {"citation", passage.value("citation", "")},
              {"imgUrl", picture.empty() ? "" : url + "images/" + picture}}},
            {"genre", named(passage.value("genre", ""))},
            {"skill", named(question.value("skill", ""))},
            {"questionType", question.at("type")},
            {"totalQuestions", 0},
            {"questionsLeft", 0},
            {"assignmentEndDate", ""},
            {"assignmentId", nullptr}};
}

Response GetQuestion(Call& call) {
    const Learner learner = LoadLearner(call.database, call.IntParam("learner"));
    std::map<int, std::int64_t> turns;
    std::int64_t lastTurn = 0;
    SQLite::Statement row =
        call.database.Query("SELECT question, turn FROM served_questions WHERE learner = ?", learner.id);
    while (row.executeStep()) lastTurn = std::max(lastTurn, turns[row.getColumn(0)] = row.getColumn(1).getInt64());

    const Pick pick =
        LeastRecentlySeen(call.content.Document(fmt::format("questions/{}.json", learner.Level())), turns);
    const Arrangement shown = Shuffle(*pick.question, SecureRandom());
    const Json key = pick.question->at("type") == "Open-Ended" ? Json() : Json(shown.key);
    call.database.Run("REPLACE INTO served_questions VALUES (?, ?, ?, ?, NULL)", learner.id,
                      pick.question->at("id").get<int>(), lastTurn + 1, key.dump());
    return DescribeQuestion(pick, shown, call.backend.url);
}

/// The signature covers the message's bytes as they were sent, which parsing and writing it again would change.
Json ReadSignedMessage(const Call& call) {
    const std::string signature = ReadText(call.Body(), "hmac");
    const std::string message = RawMember(call.request.body, "message");
    if (!ConstantTimeEquals(signature, Base64Encode(HmacSha256(call.backend.keys.signing, Base64Encode(message))))) {
        throw Refusal(Status::Forbidden, "The answer's signature is not valid.");
    }
    return ParseObject(message);
}

/// Each right answer that carries a streak on earns the leaderboard's points for a streak once, when the game claims
/// them; so only answers that this server marked can score a streak.
void CountAnswer(Database& database, Learner& learner, bool isCorrect) {
    learner.streak = isCorrect ? learner.streak + 1 : 0;
    learner.correct += isCorrect;
    ++learner.attempts;
    SaveLearner(database, learner);
    if (learner.streak > 1)
        database.Run("UPDATE learners SET streak_credits = streak_credits + 1 WHERE id = ?", learner.id);
}

/// A written answer has no key and always counts. Its words are not kept.
bool Mark(const Json& answer, const Json& key) {
    if (!HasShape(answer, key.is_null() ? Json::array({""}) : Json::array({0}))) RefuseMember("answer");
    return key.is_null() || answer == key;
}

Response SubmitAnswer(Call& call) {
    const Json message = ReadSignedMessage(call);
    Learner learner = LoadLearner(call.database, ReadId(message, "userId"));
    if (const auto owner = FindAccountOfLearner(call.database, learner.id)) {
        call.RequireOwn(ReadText(message, "_id"), owner->id);
    }
    const int questionId = ReadInt(message, "questionId");
    SQLite::Statement served = call.database.Query(
        "SELECT answer_key, verdict FROM served_questions WHERE learner = ? AND question = ?", learner.id, questionId);
    if (!served.executeStep()) throw Refusal(Status::NotFound, "That question was not asked.");

    bool isCorrect = Mark(ReadList(message, "answer"), Json::parse(served.getColumn(0).getString()));
    if (served.isColumnNull(1)) {
        CountAnswer(call.database, learner, isCorrect);
        call.database.Run("UPDATE served_questions SET verdict = ? WHERE learner = ? AND question = ?", int{isCorrect},
                          learner.id, questionId);
    } else {
        isCorrect = served.getColumn(1).getInt() != 0;
    }
    return Json{
        {"isCorrect", isCorrect}, {"streak", learner.streak}, {"correctQuestionAttemptsCount", learner.correct}};
}

/// The first step of a registration, which a child may take again after a mistake in the second.
Response RegisterLearner(Call& call) {
    Quota& learners = call.backend.learnersByPeer;
    if (!learners.Allows(call.request.peer, call.now)) {
        throw Refusal(Status::TooManyRequests, "Too many new players from here. Please try again in an hour.");
    }
    const int id = CreateLearner(call.database, CheckedGrade(ReadText(call.Body(), "grade")));
    learners.Count(call.request.peer, call.now);
    return Json{{"userId", id}};
}

Response GetAttempts(Call& call) {
    const Learner learner = LoadLearner(call.database, call.IntParam("learner"));
    return Json{{"streak", learner.streak},
                {"questionAttemptsCount", learner.attempts},
                {"correctQuestionAttemptsCount", learner.correct},
                {"incorrectQuestionAttemptsCount", learner.attempts - learner.correct}};
}

Response GetReadingLevel(Call& call) {
    return Json{{"userStats", {{"readingLevel", LoadLearner(call.database, call.IntParam("learner")).Level()}}}};
}

/// The campaign's passages come in bands of grades, and each child reads the band of its grade.
std::string Band(const Learner& learner) {
    return learner.Level() <= 2 ? "1-2" : learner.Level() <= 4 ? "3-4" : "5-6";
}

/// The campaign's routes name the learner in a header of their own.
Learner LoadReader(const Call& call) {
    const auto id = ParseInt(call.request.Header("userid"));
    if (!id) RefuseMember("userid");
    return LoadLearner(call.database, *id);
}

const Json& FindCampaignPassage(Call& call, const Learner& learner, int level) {
    for (const Json& passage : call.content.Document(fmt::format("campaign/{}.json", Band(learner)))) {
        if (passage.at("level") == level) return passage;
    }
    throw Refusal(Status::NotFound, "There is no such passage.");
}

Json OlderBank(const Json& passages);
void SpeakOlder(Json& described, const Json& question);

/// A level's questions in turn, one at each asking. Its passage opens when the level before it is won. The older
/// window asks with `dialect=older`, and is asked only what it can show, as it likes to read it.
Response GetCampaignQuestion(Call& call) {
    const Learner learner = LoadReader(call);
    const int level = call.IntParam("passageId");
    if (const auto owner = FindAccountOfLearner(call.database, learner.id)) {
        LevelProgress progress = LoadProgress(call.database, owner->id);
        if (!IsPassageOpen(progress, level)) throw Refusal(Status::Forbidden, "Win the level before this one first.");
    }
    const bool older = call.Query("dialect") == "older";
    Json passages = Json::array({FindCampaignPassage(call, learner, level)});
    if (older) passages = OlderBank(passages);
    std::map<int, std::int64_t> turns;
    std::int64_t lastTurn = 0;
    SQLite::Statement row = call.database.Query(
        "SELECT question, turn FROM campaign_questions WHERE learner = ? AND level = ?", learner.id, level);
    while (row.executeStep()) lastTurn = std::max(lastTurn, turns[row.getColumn(0)] = row.getColumn(1).getInt64());

    const Pick pick = LeastRecentlySeen(passages, turns);
    const Arrangement shown = Shuffle(*pick.question, SecureRandom());
    const Json key = pick.question->at("type") == "Open-Ended" ? Json() : Json(shown.key);
    call.database.Run("REPLACE INTO campaign_questions VALUES (?, ?, ?, ?, ?, NULL)", learner.id, level,
                      pick.question->at("id").get<int>(), lastTurn + 1, key.dump());
    Json described = DescribeQuestion(pick, shown, call.backend.url);
    // The game takes the passage's id for its level, and the question as one text.
    described["passage"]["id"] = level;
    std::string text;
    for (const Json& paragraph : pick.question->at("text"))
        text += (text.empty() ? "" : "\n") + paragraph.get<std::string>();
    described["question"]["text"] = text;
    for (const char* member : {"totalQuestions", "questionsLeft", "assignmentEndDate", "assignmentId"})
        described.erase(member);
    if (older) SpeakOlder(described, *pick.question);
    return described;
}

/// Marks the answer to the question of the level that was asked last, once. A written answer always counts, whatever
/// stands for it.
Response AnswerCampaignQuestion(Call& call) {
    Learner learner = LoadReader(call);
    const int level = call.IntParam("passageId");
    const Json body = call.Body();
    static const Json timings = R"({"passageTime": 0.5, "lessonTime": 0.5, "questionTime": 0.5, "clicks": 0})"_json;
    if (!HasShape(body, timings)) RefuseMember("passageTime");
    const Json answer = ReadList(body, "answer");
    SQLite::Statement served = call.database.Query(
        "SELECT question, answer_key, verdict FROM campaign_questions WHERE learner = ? AND level = ?"
        " ORDER BY turn DESC LIMIT 1",
        learner.id, level);
    if (!served.executeStep()) throw Refusal(Status::NotFound, "That passage was not read.");
    const Json key = Json::parse(served.getColumn(1).getString());
    // A written answer comes as its words from the older window; they are not kept.
    const bool written = key.is_null() && HasShape(answer, Json::array({""})) && answer.size() == 1;
    if (!written && !HasShape(answer, Json::array({0}))) RefuseMember("answer");
    int inARow = call.database
                     .Value<int>("SELECT correct_in_a_row FROM campaign_streaks WHERE learner = ? AND level = ?",
                                 learner.id, level)
                     .value_or(0);
    if (!served.isColumnNull(2)) return Json{{"correctInARow", inARow}};

    const bool isCorrect = key.is_null() || answer == key;
    inARow = isCorrect ? inARow + 1 : 0;
    call.database.Run("REPLACE INTO campaign_streaks VALUES (?, ?, ?)", learner.id, level, inARow);
    call.database.Run("UPDATE campaign_questions SET verdict = ? WHERE learner = ? AND level = ? AND question = ?",
                      int{isCorrect}, learner.id, level, served.getColumn(0).getInt());
    learner.correct += isCorrect;
    ++learner.attempts;
    SaveLearner(call.database, learner);
    if (const auto owner = FindAccountOfLearner(call.database, learner.id)) {
        LevelProgress progress = LoadProgress(call.database, owner->id);
        Json& entry = progress.Entry(level);
        AddTo(entry["questionsAnswered"], 1);
        AddTo(entry["questionsCorrect"], int{isCorrect});
        entry["correctInARow"] = inARow;
        if (isCorrect) entry["unlocked"] = true;
        SaveProgress(call.database, owner->id, progress);
    }
    return Json{{"correctInARow", inARow}};
}

// The older question window asks the same bank in an older dialect. Its answer names no question, so the question
// that a learner is asked is the one that the bank would ask next, and stays that until it is answered: asking again
// changes nothing, and the arrangement of its options comes from the learner, the question and the turn.

/// The bank as the older window can ask it: its pairs have no widget there, and its highlights do.
Json OlderBank(const Json& passages) {
    Json bank = Json::array();
    for (const Json& passage : passages) {
        Json asked = passage;
        asked["questions"] = Json::array();
        for (const Json& question : passage.at("questions"))
            if (question.at("type") != "Pair") asked["questions"].push_back(question);
        for (const Json& highlight : passage.value("highlights", Json::array()))
            asked["questions"].push_back(highlight);
        bank.push_back(std::move(asked));
    }
    return bank;
}

struct OlderTurn {
    Json bank;
    Pick pick;
    std::map<int, std::int64_t> turns;
    std::int64_t lastTurn = 0;
    Arrangement shown;
};

OlderTurn NextOlderQuestion(Call& call, const Learner& learner) {
    OlderTurn next{.bank = OlderBank(call.content.Document(fmt::format("questions/{}.json", learner.Level())))};
    SQLite::Statement row =
        call.database.Query("SELECT question, turn FROM served_questions WHERE learner = ?", learner.id);
    while (row.executeStep())
        next.lastTurn = std::max(next.lastTurn, next.turns[row.getColumn(0)] = row.getColumn(1).getInt64());
    next.pick = LeastRecentlySeen(next.bank, next.turns);
    const std::string digest =
        HmacSha256(call.backend.keys.signing,
                   fmt::format("older {} {} {}", learner.id, next.pick.question->at("id").get<int>(), next.lastTurn));
    std::seed_seq seed(digest.begin(), digest.end());
    next.shown = Shuffle(*next.pick.question, std::mt19937(seed));
    return next;
}

/// A learner meets the lesson of a skill with the first question of it that they are asked.
bool MeetsSkillFirst(const OlderTurn& turn) {
    const std::string skill = turn.pick.question->value("skill", "");
    for (const Json& passage : turn.bank)
        for (const Json& question : passage.at("questions"))
            if (question.value("skill", "") == skill && turn.turns.contains(question.at("id"))) return false;
    return true;
}

/// The runs of neighbouring words at these positions, each joined by single spaces, in the order of the text.
std::vector<std::string> Phrases(const Json& texts, const std::vector<int>& positions) {
    std::vector<std::string> words;
    for (const Json& text : texts)
        for (const std::string& word : Split(text.get<std::string>(), ' ')) words.push_back(word);
    std::vector<std::string> phrases;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (positions[i] < 0 || positions[i] >= std::ssize(words)) RefuseMember("answer");
        if (i > 0 && positions[i] <= positions[i - 1]) RefuseMember("answer");
        const bool continues = i > 0 && positions[i] == positions[i - 1] + 1;
        if (continues)
            phrases.back() += " " + words[positions[i]];
        else
            phrases.push_back(words[positions[i]]);
    }
    return phrases;
}

/// Right when the phrases are exactly the right ones, or, with `atLeast`, when that many of them are right ones.
bool MarkHighlight(const Json& question, const Json& answer, const std::vector<int>& key) {
    if (!HasShape(answer, Json::array({0}))) RefuseMember("answer");
    std::vector<std::string> given = Phrases(question.at("options"), answer.get<std::vector<int>>());
    std::vector<std::string> right = Phrases(question.at("options"), key);
    if (const int atLeast = question.value("atLeast", 0); atLeast > 0)
        return std::ranges::count_if(given, [&](const auto& phrase) {
                   return std::ranges::find(right, phrase) != right.end();
               }) >= atLeast;
    std::ranges::sort(given);
    std::ranges::sort(right);
    return given == right;
}

/// What the older window reads beyond a question's description.
void SpeakOlder(Json& described, const Json& question) {
    const std::string type = question.at("type");
    Json& asked = described["question"];
    // Both of these the device mixes once more.
    asked["shuffleAnswers"] = type == "Multiple Choice" || type == "Drag and Drop" ? 1 : 0;
    asked["hint"] = "";
    asked["difficulty"] = 1;
    asked["answers"]["atLeast"] = question.value("atLeast", 0);
    asked["feedback"] = {{"incorrect", Json::array()}, {"correct", ""}};
    // The older window finds a picture among the passage's lines.
    Json& passage = described["passage"];
    if (const std::string picture = passage.at("imgUrl"); !picture.empty())
        passage["text"] = fmt::format("<img src=\"{}\" />\n", picture) + passage.at("text").get<std::string>();
    passage.erase("imgUrl");
}

Response GetOlderQuestion(Call& call) {
    const Learner learner = LoadLearner(call.database, call.IntParam("learner"));
    const OlderTurn turn = NextOlderQuestion(call, learner);
    const Json& question = *turn.pick.question;
    Json described = DescribeQuestion(turn.pick, turn.shown, call.backend.url);
    SpeakOlder(described, question);
    if (const std::string skill = question.value("skill", ""); MeetsSkillFirst(turn)) {
        const Json& lessons = call.content.Document("lessons.json");
        if (const auto lesson = lessons.find(skill); lesson != lessons.end())
            described["lesson"] = {{"id", std::distance(lessons.begin(), lesson) + 1},
                                   {"title", lesson->at("title")},
                                   {"content", lesson->at("content")}};
    }
    for (const char* member : {"totalQuestions", "questionsLeft", "assignmentEndDate"}) described.erase(member);
    described["assignmentId"] = "";
    return described;
}

/// "in progress" until the passage's last question is answered; then how well its questions went in this reading.
std::string PassageStatus(Call& call, const Learner& learner, const Json& passage, int answered) {
    const Json& questions = passage.at("questions");
    if (questions.empty() || questions.back().at("id") != answered) return "in progress";
    std::map<int, bool> verdicts;
    SQLite::Statement row = call.database.Query(
        "SELECT question, verdict FROM served_questions WHERE learner = ? AND verdict IS NOT NULL", learner.id);
    while (row.executeStep()) verdicts[row.getColumn(0).getInt()] = row.getColumn(1).getInt() != 0;
    const auto right = std::ranges::count_if(questions, [&](const Json& question) {
        const auto verdict = verdicts.find(question.at("id").get<int>());
        return verdict != verdicts.end() && verdict->second;
    });
    const auto asked = static_cast<std::ptrdiff_t>(questions.size());
    if (right == asked) return "mastered";
    return right * 10 >= asked * 6 ? "passed" : "failed";
}

/// Marks the answer to the question that the learner is being asked, and so uses that question up.
Response AnswerOlderQuestion(Call& call) {
    const Json body = call.Body();
    static const Json timings = R"({"passageTime": 0, "lessonTime": 0, "questionTime": 0, "clicks": 0})"_json;
    if (!HasShape(body, timings)) RefuseMember("passageTime");
    Learner learner = LoadLearner(call.database, ReadId(body, "userId"));
    if (const auto owner = FindAccountOfLearner(call.database, learner.id)) {
        call.RequireOwn(ReadText(body, "_id"), owner->id);
    }
    const OlderTurn turn = NextOlderQuestion(call, learner);
    const Json& question = *turn.pick.question;
    const std::string type = question.at("type");
    const Json& answer = ReadList(body, "answer");
    bool isCorrect = false;
    if (type == "Open-Ended") {
        if (!HasShape(answer, Json::array({""})) || answer.size() != 1) RefuseMember("answer");
        isCorrect = true;
    } else if (type == "Highlight") {
        isCorrect = MarkHighlight(question, answer, turn.shown.key);
    } else {
        if (!HasShape(answer, Json::array({0}))) RefuseMember("answer");
        Json given = answer;
        if (type == "Select All") std::sort(given.begin(), given.end());
        isCorrect = given == Json(turn.shown.key);
    }
    const Json key = type == "Open-Ended" ? Json() : Json(turn.shown.key);
    call.database.Run("REPLACE INTO served_questions VALUES (?, ?, ?, ?, ?)", learner.id, question.at("id").get<int>(),
                      turn.lastTurn + 1, key.dump(), int{isCorrect});
    CountAnswer(call.database, learner, isCorrect);
    const std::string level = std::to_string(learner.Level());
    return Json{{"message", "Success"},
                {"status", 200},
                {"details",
                 {{"isCorrect", isCorrect},
                  {"oldReadingLevel", level},
                  {"newReadingLevel", level},
                  {"passageStatus", PassageStatus(call, learner, *turn.pick.passage, question.at("id"))},
                  {"streak", learner.streak}}}};
}

} // namespace

Routes EducationRoutes() {
    return {
        {"POST", "v2.1/user", Access::Key, RegisterLearner},
        {"GET", "v2.1/user/{learner}/stats", Access::Key, GetReadingLevel},
        {"GET", "v2.1/user/{learner}/question-attempts-stats", Access::Key, GetAttempts},
        {"GET", "v2.2/questions/{learner}", Access::Key, GetQuestion},
        {"GET", "v2.1/questions/{learner}", Access::Key, GetOlderQuestion},
        {"POST", "v2.1/questions", Access::Key, AnswerOlderQuestion},
        {"POST", "v3/questions", Access::Key, SubmitAnswer},
        {"GET", "v2.1/single/{passageId}", Access::Key, GetCampaignQuestion},
        {"POST", "v2.1/single/{passageId}", Access::Key, AnswerCampaignQuestion},
    };
}

} // namespace server
