#pragma once

#include "core/boot/PlayLogs.h"

namespace Marrowbright::API {

/// How long a player spends in a session and on each question. Others fill in the moments and the counts; this works
/// out the seconds and sends them.
class PlayerMetrics {
public:
    using EducationData = PlayLogs::EducationData;
    using SessionLog = PlayLogs::SessionLog;
    using QuestionLog = PlayLogs::QuestionLog;

    /// This run's moments; empty before the boot scene is there.
    static PlayLogs::Run* Run();
    /// The question on screen; empty while nobody is signed in.
    static PlayLogs::Question* Question();
    /// The log of the question on screen; empty while nobody is signed in.
    static QuestionLog* CurrentQuestion();

    static void InitSession();
    static void InitQuestion();
    static void SendSessionLog();
    /// Also starts the next question's log.
    static void SendQuestionLog();
};

} // namespace Marrowbright::API

using Marrowbright::API::PlayerMetrics;
