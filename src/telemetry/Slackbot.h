#pragma once

#include <string>

/// Posts short texts to the team's chat, so that the people who run the question service see its failures as they
/// happen. Nothing is sent while the service or the bot's token is not configured.
class Slackbot {
public:
    struct Bot {
        const char* channel;
        const char* name;
        /// The member of the configuration that holds the bot's token.
        const char* tokenSetting;

        std::string Token() const;
    };

    /// For a question that could not be fetched or shown.
    static constexpr Bot QuestionErrors{"questionwindow-errors", "questionwindow-bot", "chat_question_token"};
    /// For an answer that could not be submitted.
    static constexpr Bot AnswerErrors{"questionwindow-error-answers", "qwerrorbot-answers", "chat_answer_token"};

    static void Send(const Bot& bot, const std::string& message);
    static void Send(const std::string& channelName, const std::string& botName, const std::string& token,
                     const std::string& message);
};
