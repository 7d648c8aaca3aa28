#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "server/Calendar.h"
#include "server/Server.h"
#include "server/http/Message.h"

/// Players, their classes, and the learners that stand for them in the education service. All of this
/// runs inside a transaction.
namespace server {

class Database;

struct Account {
    std::string id;
    std::string username;
    int learnerId = 0;
    std::string sceneId;
    /// Empty outside a class.
    std::string classCode;
    /// How often the password has changed: a session token carries the count from its sign-in.
    int sessionGeneration = 0;
};

struct Learner {
    int id = 0;
    std::string grade;
    int streak = 0;
    int attempts = 0;
    int correct = 0;

    /// 1 to 6.
    int Level() const { return grade.front() - '0'; }
};

struct SchoolClass {
    std::string code;
    std::string nickname;
    bool locked = false;
    int freeSeats = 0;

    bool IsOpen() const { return !locked && freeSeats > 0; }
};

struct Enrolment {
    std::string username;
    std::string passwordHash;
    int learnerId = 0;
    std::string classCode;
    std::string parentEmail;
    /// A new child starts the tutorial; a player given a base of its own starts past it.
    bool inTutorial = false;
    /// Where in the tutorial.
    int tutorialStep = 1;
};

constexpr int TutorialVersion = 2;
/// The steps that a player can be at, and the mark of a finished tutorial.
constexpr int FirstTutorialStep = 1;
constexpr int LastTutorialStep = 7;
/// Where a child on the base that the first five steps leave is.
constexpr int ArmedTutorialStep = 6;
constexpr int TutorialDone = -1;
/// What the game is told to play for a player, and "" for the scripted tutorial.
inline constexpr std::array<std::string_view, 3> TutorialVariants{"default", "experimental", "none"};

/// Which tutorial the players of a class play from now on, and the children who join it later. Refuses an unknown
/// class or variant.
void SetClassTutorial(Database& database, const std::string& classCode, const std::string& variant);

/// These refuse what is not acceptable, and otherwise return the value as it is stored.
std::string CheckedGrade(const std::string& grade);
std::string CheckedPassword(const std::string& password);

std::optional<Account> FindAccount(Database& database, const std::string& id);
/// Ignores case.
std::optional<Account> FindAccountByName(Database& database, const std::string& username);
std::optional<Account> FindAccountOfLearner(Database& database, int learnerId);
Account CreateAccount(Database& database, const Enrolment& enrolment, const Json& base, Instant now);

/// False for a token issued before its player's password last changed, unless it made that change.
bool IsCurrentSession(Database& database, const Account& player, const Json& claims, std::string_view token);
/// Ends every session of the player but the one of `keptToken`.
void EndOtherSessions(Database& database, const std::string& playerId, std::string_view keptToken);

int CreateLearner(Database& database, const std::string& grade);
/// 404 when there is none.
Learner LoadLearner(Database& database, int id);
void SaveLearner(Database& database, const Learner& learner);

/// Deletes the player and all that the account holds: the base, the documents, the points, the learner's answers.
void RemoveAccount(Database& database, const std::string& username);
/// Gives the player a new name, and has the game tell them so once.
void RenameAccount(Database& database, const std::string& username, const std::string& newName);
/// The player's settings as the game reads them: for now, whether questions may be read aloud to them.
Json PlayerSettings(Database& database, const std::string& playerId);
void SetReadAloud(Database& database, const std::string& username, bool readAloud);

struct Teacher {
    std::string id;
    std::string username;
};

void CreateTeacher(Database& database, const std::string& username, const std::string& passwordHash,
                   const std::vector<std::string>& classCodes);
/// The teacher and the stored hash of their password.
std::optional<std::pair<Teacher, std::string>> FindTeacherByName(Database& database, const std::string& username);
std::vector<SchoolClass> LoadClassesOfTeacher(Database& database, const std::string& teacherId);

std::string CreateClass(Database& database, const NewClass& schoolClass);
/// Ignores case; 404 when there is none.
SchoolClass LoadClass(Database& database, const std::string& code);

} // namespace server
