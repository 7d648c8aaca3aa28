/*
 * Mirrors the profile JSON as plain nested records, whose JSON_FIELDS lists name the members that
 * are read. Member defaults stand in for what the server leaves out, and an optional keeps "not
 * there" apart from blank values. A few small helpers answer questions about the data without
 * changing it.
 */
#pragma once

#include "engine/json/Fields.h"
#include "gamedata/Reward.h"

namespace Marrowbright::API {

/// The player's profile as the game server sends it.
struct PlayerResponse {
    struct PlayerSceneData {
        std::string _id;
        std::string sceneId;
        JSON_FIELDS(PlayerSceneData, _id, sceneId)
    };

    /// How the account was made: `type` "Class code" with the code as `value`, for one.
    struct JoinedWithData {
        std::string type;
        std::string value;
        bool admin = false;
        bool rm = false;
        JSON_FIELDS(JoinedWithData, type, value, admin, rm)
    };

    struct EducationData {
        float startingReadingLevel = 0;
        float currentReadingLevel = 0;
        JSON_FIELDS(EducationData, startingReadingLevel, currentReadingLevel)
    };

    struct DistrictInfo {
        std::string name;
        std::string region;
        std::string country;
        bool databaseOfSchools = false;
        JSON_FIELDS(DistrictInfo, name, region, country, databaseOfSchools)
    };

    // A player can have several of these. The district is optional, so test it before reading its
    // fields.
    struct SchoolInfo {
        std::string name;
        std::string schoolCode;
        std::string schoolCountry;
        std::string schoolRegion;
        bool databaseOfSchools = false;
        std::optional<DistrictInfo> district;
        JSON_FIELDS(SchoolInfo, name, schoolCode, schoolCountry, schoolRegion, databaseOfSchools, district)
    };

    struct ExperimentData {
        std::string name;
        std::string expiryDate;
        JSON_FIELDS(ExperimentData, name, expiryDate)
    };

    // Joins the ids of a group and its experiment with the experiment's own details, whose name
    // goes into the analytics report along with both ids.
    struct ExperimentGroup {
        int groupId = 0;
        int experimentId = 0;
        ExperimentData experiment;

        /// Tells analytics that the player is in this group.
        void IdentifyGroup() const;
        JSON_FIELDS(ExperimentGroup, groupId, experimentId, experiment)
    };

    // Counts of the player's classes. Both at 0 means that the player has none, which GetStatus
    // tells apart from having archived ones only.
    struct ClassesStatus {
        int archived = 0;
        int notArchived = 0;

        std::string GetStatus() const;
        JSON_FIELDS(ClassesStatus, archived, notArchived)
    };

    // A reward together with the message that belongs to it. The reward is a pointer, so check it
    // before use.
    struct RewardQueueItem {
        RewardPtr reward;
        std::string message;
        JSON_FIELDS(RewardQueueItem, reward, message)
    };

    /// A parent or a teacher.
    struct DashboardUserInfo {
        std::string firstName;
        std::string lastName;
        std::string email;
        JSON_FIELDS(DashboardUserInfo, firstName, lastName, email)
    };

    // Two separate flags: the name can have been changed while the popup about it is still unseen.
    struct UsernameChanged {
        bool isUsernameChanged = false;
        bool isPopupSeen = false;
        std::string oldUsername;
        JSON_FIELDS(UsernameChanged, isUsernameChanged, isPopupSeen, oldUsername)
    };

    std::string _id;
    int numOfShards = 0;
    std::string username;
    /// Empty or "-1" until one is chosen.
    std::string grade;
    std::string classNickname;
    std::string classCode;
    std::vector<PlayerSceneData> scenes;
    JoinedWithData joinedWith;
    EducationData educationData;
    std::vector<SchoolInfo> schoolInfo;
    std::vector<ExperimentGroup> experimentGroups;
    ClassesStatus classesStatus;
    std::vector<RewardQueueItem> rewardQueue;
    int educationUserId = 0;
    bool firstDailyLogin = false;
    bool didWatchVideoToday = false;
    // Starts at 1 and not 0, so a profile without the field counts as a first day.
    int daysInARow = 1;
    /// Above 0 in the tutorial, -1 once it is done, and -2 when the server sent none.
    int tutorialStep = -2;
    std::vector<DashboardUserInfo> parentInfo;
    std::vector<DashboardUserInfo> teacherInfo;
    // Absent is different from present with `isUsernameChanged` false, so check for a value first.
    std::optional<UsernameChanged> usernameChanged;
    int tutorialVersion = 0;
    std::string createdDate;
    int leaderboardPoints = 0;

    // Gives the first parent only, or a record of empty strings when the list is empty, so callers
    // need no check but can't tell a missing parent from a blank one. It returns by value because
    // the blank record is a temporary.
    DashboardUserInfo GetParentInfo() const { return parentInfo.empty() ? DashboardUserInfo{} : parentInfo.front(); }
    DashboardUserInfo GetTeacherInfo() const { return teacherInfo.empty() ? DashboardUserInfo{} : teacherInfo.front(); }

    // A member added above must be named here as well to take part in the JSON.
    JSON_FIELDS(PlayerResponse, _id, numOfShards, username, grade, classNickname, classCode, scenes, joinedWith,
                educationData, schoolInfo, experimentGroups, classesStatus, rewardQueue, educationUserId,
                firstDailyLogin, didWatchVideoToday, daysInARow, tutorialStep, parentInfo, teacherInfo, usernameChanged,
                tutorialVersion, createdDate, leaderboardPoints)
};

} // namespace Marrowbright::API
