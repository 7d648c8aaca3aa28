#pragma once

#include "engine/json/Fields.h"

#include <string>
#include <vector>

namespace Marrowbright::API {

/// How long a player spends in a session and on each question. Others fill in the moments and the counts; this works
/// out the seconds and sends them. Moments are seconds of real time since start, so time out of focus is added up apart
/// and taken off.
class PlayerMetrics {
public:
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

    static void InitSession();
    static void InitQuestion();
    static void SendSessionLog();
    /// Also starts the next question's log.
    static void SendQuestionLog();

    static inline float MainMenuLoadTime = 0;
    static inline float LoginTime = 0;
    static inline float AssetLoadTime = 0;
    static inline float lostFocusTimepoint = 0;
    static inline float totalGameTimeOutOfFocus = 0;
    static SessionLog currentSession;

    static inline float currentQuestionViewTime = 0;
    static inline float currentPassageViewTime = 0;
    static inline float totalQuestionTimeOutOfFocus = 0;
    static inline float totalPassageTimeOutOfFocus = 0;
    static QuestionLog currentQuestion;
};

} // namespace Marrowbright::API

using Marrowbright::API::PlayerMetrics;
