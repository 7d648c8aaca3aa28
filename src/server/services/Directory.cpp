// Tells a client where everything is, and which switches are set.

#include "server/services/Services.h"

namespace server {
namespace {

constexpr const char* MinimumVersion = "1.0.0";

Response GetVersion(Call& call) {
    const std::string& url = call.backend.url;
    Json services;
    for (const char* name : {"asset", "achievement", "clan", "enemy", "leaderboard", "user", "playerMetrics", "reward",
                             "microPlayer", "microScene", "microFriend", "microAttack", "microHero", "updateScene",
                             "season", "world", "microReward", "playerSettings", "microAuditTrail"}) {
        services[name] = url;
    }
    return Json{
        {"minimumAndroidVersion", MinimumVersion},
        {"mixpanelProxy", url},
        {"serviceEndpoints", services},
        {"constants", Json::object()},
        {"educationEndpoints",
         {{"question2", url + "v2.2/questions"}, {"register", url + "v2.1/user"}, {"single", url + "v2.1/single"}}}};
}

Response GetRemoteConfiguration(Call&) {
    return Json{{"FeatureFlags", R"({"features":[]})"}};
}

} // namespace

Json DescribeClient(const Backend& backend) {
    const Keys& keys = backend.keys;
    Json client{{"name", "Local"},
                {"debug_mode", false},
                {"education_key", keys.education},
                {"platform_key", keys.platform},
                {"signing_key", keys.signing},
                {"pseudonym_key", keys.pseudonym},
                {"analytics_project", keys.analyticsProject},
                {"log_key", keys.log},
                {"chat_question_token", keys.chatQuestions},
                {"chat_answer_token", keys.chatAnswers},
                {"bundles", backend.url + "bundles/"},
                {"images", backend.url + "images/"}};
    for (const char* service : {"api", "education", "platform", "identity", "gateway", "speech", "realtime",
                                "analytics", "remote_config", "log", "chat"}) {
        client[service] = backend.url;
    }
    return client;
}

Routes DirectoryRoutes() {
    return {
        {"GET", "version", Access::Anyone, GetVersion},
        {"GET", "remote-config", Access::Anyone, GetRemoteConfiguration},
    };
}

} // namespace server
