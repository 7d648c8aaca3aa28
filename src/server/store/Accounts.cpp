/*
 * Keeps players, learners, teachers and classes in SQL tables, checking what comes in and throwing
 * a `Refusal` with an HTTP status for what is not acceptable. Player lookups by id, name or
 * learner share one SELECT, whose columns fill an `Account`. A new player needs a learner first:
 * `CreateLearner` gives the id that the enrolment carries into `CreateAccount`, which also stores
 * the base. Several functions write a row and can still refuse afterwards, so the caller's
 * transaction has to undo the whole when one throws. `CreateClass` stores codes in upper case, and
 * class lookups here raise the given code to match.
 */
#include "server/store/Accounts.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/Crypto.h"
#include "server/auth/Secrets.h"
#include "server/http/Input.h"
#include "server/store/Bases.h"
#include "server/store/Database.h"

namespace server {
namespace {

// The refusal texts below spell out the 5, the 32 and the six in words, so changing one of these
// limits means changing its text too.
constexpr std::size_t MinPasswordLength = 5;
constexpr std::size_t MaxPasswordBytes = 256;
constexpr std::size_t MaxUsernameLength = 32;
constexpr std::size_t ClassCodeLength = 6;
/// 24 hexadecimal digits, the form that the client masks in its error reports.
constexpr std::size_t IdBytes = 12;

// An empty text passes, since `all_of` over nothing is true, so callers test for emptiness or
// length themselves.
bool IsPlainWord(std::string_view text, std::string_view alsoAllowed = "") {
    return std::ranges::all_of(text, [&](unsigned char c) {
        // `unsigned char` keeps the argument of `isalnum` in its defined range, and the test
        // against 128 refuses the bytes of multi-byte UTF-8 whatever the locale. A name that
        // passes is therefore ASCII, and its size in bytes is its number of characters.
        return (c < 128 && std::isalnum(c)) || alsoAllowed.find(static_cast<char>(c)) != alsoAllowed.npos;
    });
}

// `condition` becomes part of the SQL, so it must be fixed text with one placeholder; anything
// from a request belongs in `value`, which is bound.
std::optional<Account> FindAccountWhere(Database& database, const char* condition, const auto& value) {
    const std::string sql =
        fmt::format("SELECT id, username, learner, scene, class, sessions FROM players WHERE {}", condition);
    SQLite::Statement row = database.Query(sql.c_str(), value);
    if (!row.executeStep()) return std::nullopt;
    // Columns are matched to the members of `Account` by position, so the SELECT, the struct and
    // the 6 must change together.
    return row.getColumns<Account, 6>();
}

void CheckUsername(Database& database, const std::string& name) {
    if (name.empty() || name.size() > MaxUsernameLength || !IsPlainWord(name, "._-")) {
        throw Refusal(Status::BadRequest, "A username is 1 to 32 letters, digits, dots, hyphens or underscores.");
    }
    if (FindAccountByName(database, name)) throw Refusal(Status::BadRequest, "That username is taken.");
}

Account FindNamedAccount(Database& database, const std::string& username) {
    auto account = FindAccountByName(database, username);
    if (!account) throw Refusal(Status::NotFound, "There is no such player.");
    return std::move(*account);
}

// The code is raised to upper case before the comparison, so "bcd347" finds the class stored as
// "BCD347".
bool HasClass(Database& database, const std::string& code) {
    return database.Value<int>("SELECT 1 FROM classes WHERE code = upper(?)", code).has_value();
}

std::string InventClassCode(Database& database) {
    // No vowels, so that it spells nothing, and nothing that a child would take for another sign.
    constexpr std::string_view Signs = "BCDFGHJKMNPRTWXZ34679";
    std::string code(ClassCodeLength, ' ');
    do {
        // Six signs out of 21 make about 85.8 million codes. A clash with an existing class draws
        // all six again.
        for (char& sign : code) sign = Signs[RandomBelow(Signs.size())];
    } while (HasClass(database, code));
    return code;
}

/// Only a digest is stored: the token itself would be a key to the session.
std::string Digest(std::string_view token) {
    // A token given with its "JWT " prefix and the same token given bare must have one digest, or
    // a kept session would not be recognised.
    if (token.starts_with("JWT ")) token.remove_prefix(4);
    return HexEncode(Sha256(token));
}

} // namespace

std::string CheckedGrade(const std::string& grade) {
    // Both spellings are stored as "6+". `Learner::Level` reads the first character, so it still
    // gives 6.
    if (grade == "6" || grade == "6+") return "6+";
    // The size has to be tested as well, because strings compare character by character: "10" lies
    // between "1" and "5".
    if (grade.size() == 1 && grade >= "1" && grade <= "5") return grade;
    throw Refusal(Status::BadRequest, "The grade must be 1, 2, 3, 4, 5 or 6+.");
}

std::string CheckedPassword(const std::string& password) {
    if (password.size() < MinPasswordLength) {
        throw Refusal(Status::BadRequest, "Password must be at least 5 characters long.");
    }
    if (password.size() > MaxPasswordBytes) throw Refusal(Status::BadRequest, "That password is too long.");
    return password;
}

std::optional<Account> FindAccount(Database& database, const std::string& id) {
    return FindAccountWhere(database, "id = ?", id);
}

// The query folds no case itself: whether "Ann" finds "ann" rests on the collation of the username
// column.
std::optional<Account> FindAccountByName(Database& database, const std::string& username) {
    return FindAccountWhere(database, "username = ?", username);
}

std::optional<Account> FindAccountOfLearner(Database& database, int learnerId) {
    return FindAccountWhere(database, "learner = ?", learnerId);
}

// Makes no learner row, but records the id that the enrolment names. The returned account has a
// session generation of 0, the member's default.
Account CreateAccount(Database& database, const Enrolment& enrolment, const Json& base, Instant now) {
    const std::string& name = enrolment.username;
    CheckUsername(database, name);

    Account account{RandomHex(IdBytes), name, enrolment.learnerId, RandomHex(IdBytes), enrolment.classCode};
    // A player outside a class gets NULL as class and '' as tutorial variant, while one in a class
    // takes over the variant of that class. The code is compared without `upper` here, so the
    // enrolment must carry it as `LoadClass` returns it.
    database.Run("INSERT INTO players (id, username, password_hash, learner, scene, class, parent_email, created,"
                 " tutorial_step, tutorial_version, tutorial_variant) VALUES (?, ?, ?, ?, ?, nullif(?, ''), ?, ?, ?, ?,"
                 " coalesce((SELECT tutorial_variant FROM classes WHERE code = nullif(?, '')), ''))",
                 account.id, name, enrolment.passwordHash, account.learnerId, account.sceneId, account.classCode,
                 enrolment.parentEmail, UnixSeconds(now), enrolment.inTutorial ? enrolment.tutorialStep : TutorialDone,
                 TutorialVersion, account.classCode);
    // This can still refuse the base, for instance one without the required building, after the
    // player's row has been inserted.
    ReplaceBase(database, account, base);
    return account;
}

void SetClassTutorial(Database& database, const std::string& classCode, const std::string& variant) {
    if (std::ranges::find(TutorialVariants, variant) == TutorialVariants.end()) {
        throw Refusal(Status::BadRequest, "The tutorial is default, experimental or none.");
    }
    if (!HasClass(database, classCode)) throw Refusal(Status::NotFound, "There is no such class.");
    // "default" is stored as "", the same value that `CreateAccount` falls back on for a player
    // without a class.
    const std::string stored = variant == "default" ? "" : variant;
    database.Run("UPDATE classes SET tutorial_variant = ? WHERE code = upper(?)", stored, classCode);
    // Players hold their own copy of the variant, taken when they were created, so changing the
    // class alone would reach just those who join later.
    database.Run("UPDATE players SET tutorial_variant = ? WHERE class = upper(?)", stored, classCode);
}

/// A whole second is too coarse to tell a session from a change of the password, so the count of changes decides.
/// Tokens from before there was a count carry none, and their players' changes were told by the second.
bool IsCurrentSession(Database& database, const Account& player, const Json& claims, std::string_view token) {
    SQLite::Statement row = database.Query("SELECT sessions_since, kept_session FROM players WHERE id = ?", player.id);
    if (!row.executeStep()) return false;
    // A token without "gen" counts as generation 0 and so matches a player whose count has not
    // risen. `player` supplies the count, so it must be freshly loaded.
    const bool isOfThisPassword = claims.value("gen", 0) == player.sessionGeneration &&
                                  claims.value("iat", std::int64_t{0}) >= row.getColumn(0).getInt64();
    // The session that changed the password still carries the old count. With the count raised
    // from 2 to 3, its token says 2 and fails the first test, but its digest is the stored one;
    // another token that says 2 matches neither.
    return isOfThisPassword || row.getColumn(1).getString() == Digest(token);
}

// There is room for one kept digest. A second change overwrites it, which ends the session kept by
// the first unless that session made this change too.
void EndOtherSessions(Database& database, const std::string& playerId, std::string_view keptToken) {
    database.Run("UPDATE players SET sessions = sessions + 1, kept_session = ? WHERE id = ?", Digest(keptToken),
                 playerId);
}

int CreateLearner(Database& database, const std::string& grade) {
    // The education service is sent no session token, so its ids are at least not ones that can be counted through.
    for (;;) {
        // Gives nine digits, from 100000000 to 999999999, which fits an `int`.
        const int id = 100'000'000 + static_cast<int>(RandomBelow(900'000'000));
        // A drawn id that is already taken inserts no row, so `exec` returns 0 and the loop draws
        // again. This tests and claims the id in one statement. The grade is stored as given and
        // should come from `CheckedGrade`.
        if (database.Query("INSERT OR IGNORE INTO learners (id, grade) VALUES (?, ?)", id, grade).exec() > 0) return id;
    }
}

Learner LoadLearner(Database& database, int id) {
    SQLite::Statement row =
        database.Query("SELECT id, grade, streak, attempts, correct FROM learners WHERE id = ?", id);
    if (!row.executeStep()) throw Refusal(Status::NotFound, "There is no such learner.");
    return row.getColumns<Learner, 5>();
}

// Writes the figures as absolute values, so a learner must be loaded and saved within one
// transaction or a change in between is lost. An id without a row changes nothing and raises no
// error.
void SaveLearner(Database& database, const Learner& learner) {
    database.Run("UPDATE learners SET grade = ?, streak = ?, attempts = ?, correct = ? WHERE id = ?", learner.grade,
                 learner.streak, learner.attempts, learner.correct, learner.id);
}

// The account is read first, since its row is what leads from the name to the learner. Rows that
// refer to the player go before the player, and the player before the learner, an order that
// foreign keys would also demand.
void RemoveAccount(Database& database, const std::string& username) {
    const Account account = FindNamedAccount(database, username);
    for (const char* table : {"base_members", "documents", "points", "audit_events"}) {
        // A table name cannot be bound as a parameter, so it is formatted in; the names come from
        // the literal list above.
        database.Run(fmt::format("DELETE FROM {} WHERE player = ?", table).c_str(), account.id);
    }
    database.Run("DELETE FROM players WHERE id = ?", account.id);
    for (const char* table : {"served_questions", "campaign_questions", "campaign_streaks"}) {
        database.Run(fmt::format("DELETE FROM {} WHERE learner = ?", table).c_str(), account.learnerId);
    }
    database.Run("DELETE FROM learners WHERE id = ?", account.learnerId);
}

// Just the latest former name is kept: renaming a to b and then b to c leaves b as the old one.
// The id stays the same, so whatever is stored under it stays attached.
void RenameAccount(Database& database, const std::string& username, const std::string& newName) {
    const Account account = FindNamedAccount(database, username);
    CheckUsername(database, newName);
    database.Run("UPDATE players SET username = ?, old_username = ?, rename_told = 0 WHERE id = ?", newName,
                 account.username, account.id);
}

Json PlayerSettings(Database& database, const std::string& playerId) {
    return database.LoadDocument(playerId, "settings", Json{{"general", {{"ttsEnabled", true}}}});
}

void SetReadAloud(Database& database, const std::string& username, bool readAloud) {
    const Account account = FindNamedAccount(database, username);
    // The whole document is loaded, changed in one place and written back, so that the other
    // settings survive.
    Json settings = PlayerSettings(database, account.id);
    settings["general"]["ttsEnabled"] = readAloud;
    database.SaveDocument(account.id, "settings", settings);
}

void CreateTeacher(Database& database, const std::string& username, const std::string& passwordHash,
                   const std::vector<std::string>& classCodes) {
    if (username.empty() || username.size() > MaxUsernameLength || !IsPlainWord(username, "._-@+")) {
        throw Refusal(Status::BadRequest, "A teacher's name is 1 to 32 letters, digits or . _ - @ +.");
    }
    if (FindTeacherByName(database, username)) throw Refusal(Status::BadRequest, "That teacher's name is taken.");
    const std::string id = RandomHex(IdBytes);
    database.Run("INSERT INTO teachers (id, username, password_hash) VALUES (?, ?, ?)", id, username, passwordHash);
    for (const std::string& code : classCodes) {
        // `LoadClass` refuses an unknown code and returns the stored spelling, so "bcd347" is
        // linked as "BCD347". A class listed twice causes no error. The teacher's row already
        // exists when a code is refused.
        database.Run("INSERT OR IGNORE INTO teacher_classes VALUES (?, ?)", id, LoadClass(database, code).code);
    }
}

// The hash is returned beside the `Teacher` and not in it, so a `Teacher` can be handed on without
// it.
std::optional<std::pair<Teacher, std::string>> FindTeacherByName(Database& database, const std::string& username) {
    SQLite::Statement row =
        database.Query("SELECT id, username, password_hash FROM teachers WHERE username = ?", username);
    if (!row.executeStep()) return std::nullopt;
    return std::pair{Teacher{row.getColumn(0), row.getColumn(1)}, row.getColumn(2).getString()};
}

std::vector<SchoolClass> LoadClassesOfTeacher(Database& database, const std::string& teacherId) {
    std::vector<std::string> codes;
    SQLite::Statement rows =
        database.Query("SELECT class FROM teacher_classes WHERE teacher = ? ORDER BY class", teacherId);
    while (rows.executeStep()) codes.push_back(rows.getColumn(0));
    std::vector<SchoolClass> classes;
    // Runs one query a class, and a link to a class that no longer exists makes `LoadClass` refuse
    // the entire list.
    for (const std::string& code : codes) classes.push_back(LoadClass(database, code));
    return classes;
}

std::string CreateClass(Database& database, const NewClass& schoolClass) {
    // An invented code passes through the same checks as a given one, so the two paths cannot
    // drift apart.
    const std::string code = schoolClass.code.empty() ? InventClassCode(database) : schoolClass.code;
    if (code.size() != ClassCodeLength || !IsPlainWord(code)) {
        throw Refusal(Status::BadRequest, "A class code is six letters or digits.");
    }
    RequireUtf8(schoolClass.nickname, "class's name");
    if (HasClass(database, code)) throw Refusal(Status::BadRequest, "That class code is taken.");
    database.Run("INSERT INTO classes (code, nickname, seats, locked) VALUES (upper(?), ?, ?, ?)", code,
                 schoolClass.nickname, schoolClass.seats, int{schoolClass.locked});
    // Reading the class back gives the code as stored: "ab12cd" comes back as "AB12CD".
    return LoadClass(database, code).code;
}

SchoolClass LoadClass(Database& database, const std::string& code) {
    // Free seats are counted at each load and not stored. In the inner query `code` is that of the
    // outer class row. With 30 seats and 28 players it gives 2; with 25 seats and 26 players it
    // gives -1, which `IsOpen` treats as full.
    SQLite::Statement row = database.Query("SELECT code, nickname, locked, seats - (SELECT count(*) FROM players"
                                           " WHERE class = code) FROM classes WHERE code = upper(?)",
                                           code);
    if (!row.executeStep()) throw Refusal(Status::NotFound, "There is no class with that code.");
    return {row.getColumn(0), row.getColumn(1), row.getColumn(2).getInt() != 0, row.getColumn(3)};
}

} // namespace server
