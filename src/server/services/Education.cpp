// Learners, their next question, and the marking of their answers.

#include "engine/crypto/Base64.h"
#include "engine/crypto/Crypto.h"
#include "server/auth/Secrets.h"
#include "server/services/Services.h"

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
    if (type == "True/False" || type == "Open-Ended") return positions;
    for (int position = 0; position < count; ++position) {
        if (type != "Pair" || position % 2 == 1) positions.push_back(position);
    }
    return positions;
}

Arrangement Shuffle(const Json& question) {
    const std::string type = question.at("type");
    const Arrangement written{question.at("options"), question.at("correct")};
    const std::vector<int> from = MovablePositions(type, static_cast<int>(written.options.size()));
    // A key that merely counts upwards would leave the child nothing to put in order.
    const bool mustBeMixed = (type == "Drag and Drop" || type == "Pair") && from.size() > 1 && written.key.size() > 1;
    Arrangement shown = written;
    do {
        std::vector<int> to = from;
        std::ranges::shuffle(to, SecureRandom());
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
    const Arrangement shown = Shuffle(*pick.question);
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
        learner.streak = isCorrect ? learner.streak + 1 : 0;
        learner.correct += isCorrect;
        ++learner.attempts;
        SaveLearner(call.database, learner);
        call.database.Run("UPDATE served_questions SET verdict = ? WHERE learner = ? AND question = ?", int{isCorrect},
                          learner.id, questionId);
    } else {
        isCorrect = served.getColumn(1).getInt() != 0;
    }
    return Json{
        {"isCorrect", isCorrect}, {"streak", learner.streak}, {"correctQuestionAttemptsCount", learner.correct}};
}

Response RegisterLearner(Call& call) {
    return Json{{"userId", CreateLearner(call.database, CheckedGrade(ReadText(call.Body(), "grade")))}};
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

} // namespace

Routes EducationRoutes() {
    return {
        {"POST", "v2.1/user", Access::Key, RegisterLearner},
        {"GET", "v2.1/user/{learner}/stats", Access::Key, GetReadingLevel},
        {"GET", "v2.1/user/{learner}/question-attempts-stats", Access::Key, GetAttempts},
        {"GET", "v2.2/questions/{learner}", Access::Key, GetQuestion},
        {"POST", "v3/questions", Access::Key, SubmitAnswer},
    };
}

} // namespace server
