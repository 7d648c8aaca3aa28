#pragma once

#include "api/endpoints/Callbacks.h"

namespace Marrowbright::API {

/// The education service's older routes. Questions are asked through Brimwold::Education::EducationAPI.
class EducationAPI {
public:
    static void RegisterUser(const Json& user, JsonCallback callback);
    static void GetQuestion(TextCallback callback);
    static void SendAnswer(Json data, JsonCallback callback);
    static void GetPassage(int passageId, TextCallback callback);
    static void SendSingleAnswer(int passageId, const Json& data, TextCallback callback);
    /// Answers {"userStats": {"readingLevel": number}}.
    static void GetReadingLevel(const std::string& eduUserID, JsonCallback callback);
};

} // namespace Marrowbright::API
