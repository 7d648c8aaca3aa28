// Tells a client where everything is, and which switches are set.

#include "server/services/Services.h"

namespace server {
namespace {

// Answers the public GET routes that point a client at this server, and builds the client's own
// settings in DescribeClient. Every service name leads to the one base address in the backend, so
// the split into services exists only in the names. Paths are joined to that address by plain
// concatenation, so it has to end in a slash. The Pages table feeds both GetPage and
// DescribeClient: an entry added there is served and linked together.
constexpr const char* MinimumVersion = "1.0.0";

Response GetVersion(Call& call) {
    const std::string& url = call.backend.url;
    Json services;
    for (const char* name : {"asset", "achievement", "clan", "enemy", "leaderboard", "user", "playerMetrics", "reward",
                             "microPlayer", "microScene", "microFriend", "microAttack", "microHero", "updateScene",
                             "season", "world", "microReward", "playerSettings", "microAuditTrail"}) {
        services[name] = url;
    }
    // The three education paths are the beginnings of routes in EducationRoutes and must change
    // with them. With a base of "x/", "question2" becomes "x/v2.1/questions".
    return Json{
        {"minimumAndroidVersion", MinimumVersion},
        {"mixpanelProxy", url},
        {"serviceEndpoints", services},
        {"constants", Json::object()},
        {"educationEndpoints",
         {{"question2", url + "v2.1/questions"}, {"register", url + "v2.1/user"}, {"single", url + "v2.1/single"}}}};
}

/// A signed-in game is also told the tutorial that its player's class plays.
Response GetRemoteConfiguration(Call& call) {
    // The flags are a string that itself holds JSON, not a nested object, so the reader has to
    // parse it a second time.
    Json values{{"FeatureFlags", R"({"features":[]})"}};
    // The route is open to anyone, so a request that matches no player is still answered, with the
    // flags alone.
    if (const auto player = call.backend.FindBearer(call.request.Header("authorization"))) {
        const auto variant =
            call.database.Value<std::string>("SELECT tutorial_variant FROM players WHERE id = ?", player->id);
        // A missing or empty variant leaves the member out instead of sending a blank one.
        if (variant && !variant->empty()) values["no_tutorial"] = *variant;
    }
    return values;
}

// The views own nothing, so a page must be built from text that outlives it, as the string
// literals below do.
struct Page {
    std::string_view name;
    std::string_view title;
    // Markup that GetPage inserts as it stands, so a literal "<" or "&" has to be written as an
    // entity.
    std::string_view text;
};

/// The pages for grown-ups that the game links to. The game lets only a grown-up reach them.
constexpr std::array Pages{
    Page{"terms", "Terms of use",
         "<p>Quillhaven is a reading game that runs on this computer or on a server of your school or family.</p>"
         "<p>Use it for reading practice. Be kind to other players. The people who run this server may remove an "
         "account that is misused.</p>"},
    Page{"privacy", "Privacy",
         "<p>This server keeps an invented username, the grade, the class and, when one was given, a parent's e-mail "
         "address. It never stores a child's name. Passwords are kept only as salted, slow hashes.</p>"
         "<p>Analytics and error reports stay in a file on this server and are sent nowhere else.</p>"},
    Page{"deletion", "Deleting an account",
         "<p>An account, with its haven and all of its progress, is deleted by whoever runs this server, with:</p>"
         "<pre>quillhaven-server remove-player --data-dir DIR --name USERNAME</pre>"
         "<p>On a computer that plays alone, DIR is the folder <code>server</code> inside the game's data folder. "
         "Nothing can be restored afterwards.</p>"},
    Page{"feedback", "Feedback",
         "<p>Thank you for wanting to tell us what you think. Please tell the person who runs this server, or the "
         "child's teacher: what went well, and what did not.</p>"},
    Page{"newsletter", "The Chronicle",
         "<p>News of Quillhaven: new passages to read, new buildings and the seasons to come are announced here.</p>"},
};

Response GetPage(Call& call) {
    // Names match exactly, including case.
    const auto page = std::ranges::find(Pages, call.Param("page"), &Page::name);
    if (page == Pages.end()) throw Refusal(Status::NotFound, "There is no such page.");
    // Doubled braces come out as single ones in the style sheet. The title fills {0} twice and the
    // text fills {1}; braces inside either are not read as placeholders.
    return {"text/html; charset=utf-8",
            fmt::format("<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>{0}</title><style>"
                        "body{{font-family:sans-serif;max-width:40em;margin:3em auto;color:#33264d;"
                        "background:#fffaf0;line-height:1.5}}</style></head><body><h1>{0}</h1>{1}</body></html>",
                        page->title, page->text)};
}

} // namespace

// The signing key handed out here is the one ReadSignedMessage checks with, so a client that signs
// with another has its answers refused.
Json DescribeClient(const Backend& backend) {
    const Keys& keys = backend.keys;
    // This becomes an object only because each element is a pair that starts with a string. One
    // element of another shape would make it an array, and the named assignments below would
    // throw.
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
    // "terms" gives the member "page_terms" ending in "pages/terms", which the "pages/{page}"
    // route serves. The loop also writes a plain feedback link, so the assignment after it must
    // stay after it.
    for (const Page& page : Pages)
        client["page_" + std::string(page.name)] = backend.url + "pages/" + std::string(page.name);
    // The player's id is appended.
    client["page_feedback"] = backend.url + "pages/feedback?player=";
    return client;
}

Routes DirectoryRoutes() {
    return {
        {"GET", "version", Access::Anyone, GetVersion},
        {"GET", "remote-config", Access::Anyone, GetRemoteConfiguration},
        {"GET", "pages/{page}", Access::Anyone, GetPage},
    };
}

} // namespace server
