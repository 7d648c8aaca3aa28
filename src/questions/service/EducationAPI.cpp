#include "questions/service/EducationAPI.h"

#include "core/Config.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Records.h"
#include "engine/text/Numbers.h"
#include "engine/text/Url.h"
#include "net/QuillhavenResponseProxy.h"

namespace Brimwold::Education {
namespace {

constexpr auto QuestionFormat = "application/vnd.example+json;version=3.0";
constexpr auto AnswerFormat = "application/vnd.example+json;version=2.0";

/// One decimal at most and no trailing zero, as the service writes the numbers whose signature it checks.
Json SignedNumber(float seconds) {
    const std::string text = FormatFixed(seconds, 1);
    return ParseJson(text.ends_with(".0") ? text.substr(0, text.size() - 2) : text);
}

Json Timings(const AnswerQuestionData& data, Json (*number)(float)) {
    return {{"passageTime", number(data.passageTime)},
            {"lessonTime", number(data.lessonTime)},
            {"questionTime", number(data.questionTime)},
            {"clicks", data.clicks}};
}

Json AnswerList(const Answer& answer) {
    if (const auto* indices = std::get_if<OptionIndices>(&answer)) return *indices;
    const auto& words = std::get<std::string>(answer);
    return words.empty() ? Json::array() : Json::array({words});
}

std::string PassageAddress(int passageId) {
    return Config::Address("education", fmt::format("v2.1/single/{}", passageId));
}

struct SinglePlayerQuestion : Question {};

void ReadJson(const Json& json, SinglePlayerQuestion& result) {
    Json converted = json;
    if (const Json& text = Field(Field(json, "question"), "text"); text.is_string())
        converted["question"]["text"] = Json::array({text});
    ReadInto<Question>(converted, result);
}

} // namespace

std::string QuestionAnswerRequestBody(const AnswerQuestionData& data, std::string_view signingKey) {
    Json record = Timings(data, SignedNumber);
    record["_id"] = data.playerId;
    record["userId"] = data.userId;
    record["questionType"] = data.questionType;
    record["questionId"] = data.questionId;
    record["answer"] = AnswerList(data.answer);
    const std::string message = ToText(record);
    return fmt::format(R"({{"message":{},"hmac":"{}"}})", message,
                       Base64Encode(HmacSha256(signingKey, Base64Encode(message))));
}

std::optional<Question> ReadSinglePlayerQuestion(std::string_view text) {
    return ReadTyped<SinglePlayerQuestion>(text);
}

Http::Headers EducationAPI::QuestionHeaders() {
    return {{"Accept", QuestionFormat}, {"Content-Type", "application/json"}, {"Authorization", authKey()}};
}

Promise<Question> EducationAPI::GetQuestion(const std::string& userId) const {
    const Promise<Question> promise;
    restAPI.Get<Question>(Config::Address("education", "v2.2/questions/" + PercentEncode(userId)), Resolver(promise),
                          Rejecter(promise), QuestionHeaders());
    return promise;
}

Promise<Question> EducationAPI::GetSinglePlayerModeQuestion(int passageId, const std::string& userId) const {
    Http::Headers headers = JsonHeaders(authKey());
    headers["userid"] = userId;
    const Promise<Question> promise;
    restAPI.Get<SinglePlayerQuestion>(PassageAddress(passageId), Resolver(promise), Rejecter(promise), headers);
    return promise;
}

Http::Headers EducationAPI::AnswerHeaders() {
    return {{"Content-Type", "application/json"}, {"Accept", AnswerFormat}, {"Authorization", authKey()}};
}

Promise<AnswerResult> EducationAPI::AnswerQuestion(const AnswerQuestionData& data) const {
    const Promise<AnswerResult> promise;
    // A refusal may quote what was sent, and what a child has typed must reach no log or report. So the proxy, which
    // logs, hears of a failure only from here.
    const auto reject = [promise, isWritten = std::holds_alternative<std::string>(data.answer)](BrimwoldError error) {
        if (isWritten) error.ErrorResponse.reset();
        QuillhavenResponseProxy::GetInstance()->OnError(error);
        promise.Reject(BuildException(error));
    };
    RestAPIService().Post<AnswerResult>(Config::Address("education", "v3/questions"),
                                        QuestionAnswerRequestBody(data, Config::Get("signing_key").value_or("")),
                                        Resolver(promise), reject, AnswerHeaders());
    return promise;
}

Promise<SinglePlayerAnswerResult> EducationAPI::AnswerSinglePlayerQuestion(int passageId, const std::string& userId,
                                                                           const AnswerQuestionData& data) const {
    Json body = Timings(data, JsonFloat);
    // This route takes option indices only. A written answer stands for the one option of its question, which the
    // device has marked right; an empty list would be marked wrong there, and end the streak.
    body["answer"] = std::holds_alternative<OptionIndices>(data.answer) ? AnswerList(data.answer) : Json::array({0});
    Http::Headers headers = AnswerHeaders();
    headers["userid"] = userId;
    const Promise<SinglePlayerAnswerResult> promise;
    restAPI.Post<SinglePlayerAnswerResult>(PassageAddress(passageId), ToText(body), Resolver(promise),
                                           Rejecter(promise), headers);
    return promise;
}

} // namespace Brimwold::Education
