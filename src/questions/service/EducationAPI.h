#pragma once

#include "api/platform/PlatformClient.h"
#include "questions/service/Question.h"

namespace Brimwold::Education {

/// The client of the education service, which chooses each learner's questions and keeps their streak. Every promise
/// settles: an answer that holds no record rejects it.
class EducationAPI : public PlatformClient<EducationAPI> {
public:
    Promise<Question> GetQuestion(const std::string& userId) const;
    Promise<Question> GetSinglePlayerModeQuestion(int passageId, const std::string& userId) const;
    Promise<AnswerResult> AnswerQuestion(const AnswerQuestionData& data) const;
    Promise<SinglePlayerAnswerResult> AnswerSinglePlayerQuestion(int passageId, const std::string& userId,
                                                                 const AnswerQuestionData& data) const;

    /// For the speech service, which takes the same key.
    static Http::Headers QuestionHeaders();

private:
    static Http::Headers AnswerHeaders();

    template <class T>
    static ResultCallback<T> Resolver(Promise<T> promise) {
        return [promise](const T& result) { promise.Resolve(result); };
    }
    template <class T>
    static ErrorCallback Rejecter(Promise<T> promise) {
        return [promise](const BrimwoldError& error) { promise.Reject(BuildException(error)); };
    }
};

/// The body of a submission: the record, and an HMAC of the Base64 of exactly those bytes.
std::string QuestionAnswerRequestBody(const AnswerQuestionData& data, std::string_view signingKey);

/// A campaign passage's question comes with one text in place of a list of paragraphs.
std::optional<Question> ReadSinglePlayerQuestion(std::string_view text);

} // namespace Brimwold::Education
