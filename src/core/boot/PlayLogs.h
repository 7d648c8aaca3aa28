#pragma once

#include "engine/json/Fields.h"

#include <string>
#include <vector>

/// What the session and question logs are made of. Moments are seconds of real time since start, so time out of focus
/// is added up apart and taken off.
namespace PlayLogs {

struct EducationData {
    float numQuestions = 0;
    float numCorrect = 0;
    float numIncorrect = 0;
    float rcl = 0;
    JSON_FIELDS(EducationData, numQuestions, numCorrect, numIncorrect, rcl)
};

struct SessionLog {
    float sessionSecs = 0;
    float menuSecs = 0;
    float assetLoadSecs = 0;
    float gameSecs = 0;
    std::string gameVersion;
    int itemAssetV = 0;
    int soundAssetV = 0;
    std::string timeOfDay;
    EducationData educationData;
    JSON_FIELDS(SessionLog, sessionSecs, menuSecs, assetLoadSecs, gameSecs, gameVersion, itemAssetV, soundAssetV,
                timeOfDay, educationData)
};

struct QuestionLog {
    bool ttsButtonClicked = false;
    float questionSecs = 0;
    float passageSecs = 0;
    float lessonSecs = 0;
    int clicks = 0;
    int questionId = 0;
    int passageId = 0;
    bool correct = false;
    std::string questionType;
    int contentType = -1;
    std::string question;
    int clusterId = -1;
    int lessonId = -1;
    std::vector<int> experimentGroups;
    std::string passageName;
    float questionCompleteTime = 0;
    float passageCompleteTime = 0;
    float questionStartTime = 0;
    float lostQuestionFocusTimepoint = 0;
    float lostPassageFocusTimepoint = 0;
    JSON_FIELDS(QuestionLog, ttsButtonClicked, questionSecs, passageSecs, lessonSecs, clicks, questionId, passageId,
                correct, questionType, contentType, question, clusterId, lessonId, experimentGroups, passageName,
                questionCompleteTime, passageCompleteTime, questionStartTime, lostQuestionFocusTimepoint,
                lostPassageFocusTimepoint)
};

/// The moments of this run from the main menu on. The boot scene's controller keeps them, as it lasts the run.
struct Run {
    float MainMenuLoadTime = 0;
    float LoginTime = 0;
    float AssetLoadTime = 0;
    float lostFocusTimepoint = 0;
    float totalGameTimeOutOfFocus = 0;
    SessionLog currentSession;
};

/// The question on screen, which the signed-in game keeps.
struct Question {
    float totalQuestionTimeOutOfFocus = 0;
    float totalPassageTimeOutOfFocus = 0;
    QuestionLog currentQuestion;
};

} // namespace PlayLogs
