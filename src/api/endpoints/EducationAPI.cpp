#include "api/endpoints/EducationAPI.h"

#include "api/endpoints/Request.h"
#include "core/Config.h"

namespace Marrowbright::API {

namespace {

constexpr auto Version2 = "application/vnd.example+json;version=2.0";

/// A beta build talks to a service of its own.
Address Route(const std::string& usual, std::string_view betaPath) {
    return Address(Config::Get("beta") ? Config::Address("beta_education", betaPath) : usual);
}

Address Learners() {
    return Route(Version::Data().educationEndpoints.registerLearner, "v2.1/user");
}

Address Questions() {
    return Route(Version::Data().educationEndpoints.question2, "v2.1/questions");
}

Address Passages() {
    return Route(Version::Data().educationEndpoints.single, "v2.1/single");
}

} // namespace

void EducationAPI::RegisterUser(const Json& user, JsonCallback callback) {
    Post(Learners(), user).ForEducation().Label("Register User").Send(std::move(callback));
}

void EducationAPI::GetQuestion(TextCallback callback) {
    Get(Questions() / APIUtils::getCurrentEducationUserId())
        .ForEducation()
        .Label("Get Question")
        .SendRaw(std::move(callback));
}

void EducationAPI::SendAnswer(Json data, JsonCallback callback) {
    APIUtils::addUserId(data);
    Post(Questions(), data).Header("Accept", Version2).ForEducation().Label("Send Answer").Send(std::move(callback));
}

void EducationAPI::GetPassage(int passageId, TextCallback callback) {
    // The older window asks in its own dialect, which leaves out the questions that it has no widget for.
    Get((Passages() / passageId).Query("dialect", "older"))
        .ForEducation()
        .Header("userid", APIUtils::getCurrentEducationUserId())
        .Label("Get Passage")
        .SendRaw(std::move(callback));
}

void EducationAPI::SendSingleAnswer(int passageId, const Json& data, TextCallback callback) {
    Post(Passages() / passageId, data)
        .Header("Accept", Version2)
        .ForEducation()
        .Header("userid", APIUtils::getCurrentEducationUserId())
        .Label("Send Single Answer")
        .SendRaw(std::move(callback));
}

void EducationAPI::GetReadingLevel(const std::string& eduUserID, JsonCallback callback) {
    Get(Address(Version::Data().educationEndpoints.registerLearner) / eduUserID / "stats")
        .WithoutHeaders()
        .ForEducation()
        .Send(std::move(callback));
}

} // namespace Marrowbright::API
