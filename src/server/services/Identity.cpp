// Registration, sign-in and classes.

#include "engine/text/Strings.h"
#include "server/auth/Secrets.h"
#include "server/auth/Token.h"
#include "server/services/Services.h"
#include "server/store/Mail.h"

namespace server {
namespace {

constexpr Admission Hashing{.lane = Lane::Passwords};
constexpr int NameFreeFailures = 8;
constexpr int PeerFreeFailures = 100;
/// A password is changed with the current one, or within this long of signing in with it.
constexpr std::chrono::seconds FreshSession{300};

/// Short and easy to spell, because a seven-year-old has to type the result.
constexpr std::array Qualities{"Bold",  "Brave", "Calm",  "Cozy",  "Glad",  "Gold", "Grand", "Happy",
                               "Jolly", "Kind",  "Lucky", "Magic", "Merry", "Neat", "Proud", "Quick",
                               "Smart", "Snowy", "Sunny", "Super", "Swift", "True", "Wise",  "Zippy"};
constexpr std::array Animals{"Bear",  "Bee",  "Bunny", "Cat",   "Crab", "Cub",   "Deer",  "Dove",
                             "Duck",  "Elk",  "Finch", "Fox",   "Frog", "Koala", "Lion",  "Otter",
                             "Panda", "Pony", "Pup",   "Robin", "Seal", "Swan",  "Tiger", "Zebra"};

std::string InventUsername(Database& database, const std::string& surname) {
    for (std::size_t tries = 0;; ++tries) {
        const std::string words =
            fmt::format("{}{}", Qualities[RandomBelow(Qualities.size())], Animals[RandomBelow(Animals.size())]);
        if (surname.size() > 1 && ContainsIgnoreCase(words, surname)) continue;
        // The number grows longer only on a server that is running out of names.
        const std::string name = fmt::format("{}{}", words, 10 + RandomBelow(50 + tries));
        if (!FindAccountByName(database, name)) return name;
    }
}

/// Walking the codes from one address is slowed to a crawl. 404 for a code that does not exist.
SchoolClass LookUpClass(Call& call, const std::string& code) {
    Quota& unknown = call.backend.unknownClassesByPeer;
    if (!unknown.Allows(call.request.peer, call.now)) {
        throw Refusal(Status::TooManyRequests, "Too many class codes were tried. Please wait a minute and try again.");
    }
    try {
        return LoadClass(call.database, code);
    } catch (const Refusal& refusal) {
        if (refusal.status == Status::NotFound) unknown.Count(call.request.peer, call.now);
        throw;
    }
}

/// The child's name is not stored: nothing in the game shows it.
Response Register(Call& call) {
    Backend& backend = call.backend;
    const std::string& peer = call.request.peer;
    if (!backend.registrationsByPeer.Allows(peer, call.now)) {
        throw Refusal(Status::TooManyRequests, "Too many new players from here. Please try again in an hour.");
    }
    const Json body = call.Body();
    const std::string surname = ReadOptionalText(body, "lastname");
    const std::string grade = CheckedGrade(ReadText(body, "grade"));
    const std::string classCode = ReadOptionalText(body, "classCode");
    // A new child is led through the tutorial, which starts on the default base.
    Enrolment enrolment{.learnerId = ReadId(body, "educationUserId"),
                        .parentEmail = ReadOptionalText(body, "parentEmail"),
                        .inTutorial = true};
    enrolment.passwordHash = HashPassword(CheckedPassword(ReadText(body, "password")));
    const Json& base = call.content.Document("bases/default.json");

    call.database.Transact([&] {
        Learner learner = LoadLearner(call.database, enrolment.learnerId);
        if (FindAccountOfLearner(call.database, learner.id)) {
            throw Refusal(Status::Forbidden, "That learner already has an account.");
        }
        learner.grade = grade;
        SaveLearner(call.database, learner);
        if (!classCode.empty()) {
            // A class that is full or locked, or has taken many children this hour, costs the child a seat, not
            // the account.
            const SchoolClass schoolClass = LookUpClass(call, classCode);
            if (schoolClass.IsOpen() && backend.registrationsByClass.Allows(schoolClass.code, call.now)) {
                enrolment.classCode = schoolClass.code;
            }
        }
        enrolment.username = InventUsername(call.database, surname);
        CreateAccount(call.database, enrolment, base, call.now);
        SendWelcome(call.database, call.content, enrolment.username, call.now);
    });
    backend.registrationsByPeer.Count(peer, call.now);
    if (!enrolment.classCode.empty()) backend.registrationsByClass.Count(enrolment.classCode, call.now);
    return Json{{"username", enrolment.username}, {"parentEmail", enrolment.parentEmail}, {"grade", grade}};
}

std::optional<Account> CheckCredentials(Database& database, const std::string& username, const std::string& password) {
    std::optional<Account> account;
    std::optional<std::string> hash;
    database.Transact([&] {
        account = FindAccountByName(database, username);
        hash = database.Value<std::string>("SELECT password_hash FROM players WHERE username = ?", username);
    });
    if (hash) return IsPasswordOf(*hash, password) ? account : std::nullopt;
    // An unknown name takes as long as a wrong password.
    HashPassword(password);
    return std::nullopt;
}

/// A name is throttled at each address on its own, so that nobody elsewhere can lock its owner out.
std::string NameAtPeer(const Call& call, const std::string& name) {
    return name + '@' + call.request.peer;
}

/// Wrong tries slow a name down, but never keep out the one who knows its password: a classmate at another computer of
/// the school's address may be guessing at it every second. So the password is always checked, and a name that has
/// failed often from an address is told so only at its wrong tries, judged by the failures before each.
[[noreturn]] void RefuseFailure(Call& call, const std::string& name, const char* message) {
    Backend& backend = call.backend;
    const std::string key = NameAtPeer(call, name);
    // An address that has failed often only slows down: each name from it then gets no free failures.
    const bool isSuspect = backend.failuresByPeer.Failures(call.request.peer, call.now) >= PeerFreeFailures;
    const bool isThrottled = !backend.failuresByNameAtPeer.Allows(key, call.now, isSuspect ? 0 : NameFreeFailures);
    backend.failuresByNameAtPeer.CountFailure(key, call.now);
    backend.failuresByPeer.CountFailure(call.request.peer, call.now);
    if (isThrottled) throw Refusal(Status::TooManyRequests, "Too many tries. Please wait a minute and try again.");
    throw Refusal(Status::Unauthorized, message);
}

/// A whole school may share one address, so any success there forgets its failures.
void ForgetFailures(Call& call, const std::string& name) {
    call.backend.failuresByNameAtPeer.Forget(NameAtPeer(call, name));
    call.backend.failuresByPeer.Forget(call.request.peer);
}

Response SignIn(Call& call) {
    const Json body = call.Body();
    const std::string username = ToLower(ReadText(body, "username"));
    const std::string password = ReadText(body, "password");
    Backend& backend = call.backend;
    const auto account = CheckCredentials(call.database, username, password);
    if (!account) RefuseFailure(call, username, "Incorrect username or password.");
    ForgetFailures(call, username);
    return Json{{"token", IssueToken(account->id, account->learnerId, backend.keys.session, call.now, PlayerRole,
                                     account->sessionGeneration)}};
}

/// Teachers share the throttle of players, under a name that no player can have.
Response SignInTeacher(Call& call) {
    const Json body = call.Body();
    const std::string username = ToLower(ReadText(body, "username"));
    const std::string password = ReadText(body, "password");
    const std::string throttled = "teacher " + username;
    std::optional<std::pair<Teacher, std::string>> teacher;
    call.database.Transact([&] { teacher = FindTeacherByName(call.database, username); });
    if (!teacher) HashPassword(password);
    if (!teacher || !IsPasswordOf(teacher->second, password)) {
        RefuseFailure(call, throttled, "Incorrect e-mail or password.");
    }
    ForgetFailures(call, throttled);
    const std::string token = IssueToken(teacher->first.id, 0, call.backend.keys.session, call.now, TeacherRole);
    return Json{{"status", 200}, {"token", token}};
}

/// Only to the teacher, whose token it takes.
Response GetClassesOfTeacher(Call& call) {
    const auto teacherId =
        VerifyToken(call.request.Header("authorization"), call.backend.keys.session, call.now, TeacherRole);
    if (!teacherId) throw Refusal(Status::Forbidden, "Only the teacher may see their classes.");
    Call::RequireOwn(call.Param("teacher"), *teacherId);
    Json classes = Json::array();
    for (const SchoolClass& schoolClass : LoadClassesOfTeacher(call.database, *teacherId)) {
        classes.push_back({{"name", schoolClass.nickname}, {"code", schoolClass.code}});
    }
    return classes;
}

/// A new password needs the current one, or a session that began with it a moment ago.
void CheckRightToChangePassword(Call& call, const Json& data) {
    if (Has(data, "currentPassword")) {
        const auto account = CheckCredentials(call.database, call.player.username, ReadText(data, "currentPassword"));
        if (!account) throw Refusal(Status::Forbidden, "Incorrect current password.");
        return;
    }
    const auto claims = VerifiedClaims(call.request.Header("authorization"), call.backend.keys.session, call.now);
    const std::int64_t issued = claims ? claims->value("iat", std::int64_t{0}) : 0;
    if (UnixSeconds(call.now) - issued >= FreshSession.count()) {
        throw Refusal(Status::Forbidden, "Sign in again to change the password.");
    }
}

Response UpdateAccount(Call& call) {
    call.RequireOwn(call.Param("player"), call.player.id);
    const Json data = ReadObject(call.Body(), "data");
    if (!Has(data, "grade") && !Has(data, "password")) RefuseMember("data");
    if (Has(data, "password")) CheckRightToChangePassword(call, data);
    const std::string grade = Has(data, "grade") ? CheckedGrade(ReadText(data, "grade")) : "";
    const std::string hash = Has(data, "password") ? HashPassword(CheckedPassword(ReadText(data, "password"))) : "";
    call.database.Transact([&] {
        if (!grade.empty())
            call.database.Run("UPDATE learners SET grade = ? WHERE id = ?", grade, call.player.learnerId);
        if (hash.empty()) return;
        call.database.Run("UPDATE players SET password_hash = ? WHERE id = ?", hash, call.player.id);
        EndOtherSessions(call.database, call.player.id, call.request.Header("authorization"));
    });
    return Done();
}

Response CheckClass(Call& call) {
    const SchoolClass schoolClass = LookUpClass(call, call.Param("code"));
    return Json{{"status", "Active"},
                {"code", schoolClass.code},
                {"isLocked", schoolClass.locked},
                {"seatsAvailable", schoolClass.freeSeats}};
}

Response GetClassNicknames(Call& call) {
    const Json codes = ParseJson(call.Query("classCodes"));
    if (!HasShape(codes, Json::array({""}))) RefuseMember("classCodes");
    Json classes = Json::array();
    for (const Json& code : codes) {
        const SchoolClass schoolClass = LookUpClass(call, code);
        call.RequireOwn(schoolClass.code, call.player.classCode);
        classes.push_back({{"code", schoolClass.code}, {"nickname", schoolClass.nickname}});
    }
    return classes;
}

Response JoinClass(Call& call) {
    call.RequireOwn(call.Param("player"), call.player.id);
    const SchoolClass schoolClass = LookUpClass(call, ReadText(call.Body(), "classCode"));
    if (schoolClass.code == call.player.classCode) return Done();
    if (!schoolClass.IsOpen()) throw Refusal(Status::Forbidden, "That class is not taking new players.");
    Quota& joined = call.backend.registrationsByClass;
    if (!joined.Allows(schoolClass.code, call.now)) {
        throw Refusal(Status::TooManyRequests, "That class has taken many new players. Please try again in an hour.");
    }
    call.database.Run("UPDATE players SET class = ? WHERE id = ?", schoolClass.code, call.player.id);
    joined.Count(schoolClass.code, call.now);
    return Done();
}

} // namespace

Routes IdentityRoutes() {
    return {
        {"POST", "api/sw/player/registeruser", Access::Key, Register, Hashing},
        {"POST", "api/sw/player/authenticate", Access::Key, SignIn, Hashing},
        {"POST", "api-gateway/auth/player", Access::Key, SignIn, Hashing},
        {"POST", "api/user/authenticate", Access::Anyone, SignInTeacher, Hashing},
        {"GET", "class/user/{teacher}", Access::Anyone, GetClassesOfTeacher},
        {"PUT", "player/id/{player}", Access::Player, UpdateAccount, Hashing},
        {"PUT", "player/{player}/class", Access::Player, JoinClass},
        {"GET", "class/nicknames", Access::Player, GetClassNicknames},
        {"GET", "class/{code}", Access::Anyone, CheckClass},
        {"GET", "api/sw/class/{code}", Access::Anyone, CheckClass},
    };
}

} // namespace server
