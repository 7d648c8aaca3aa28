#pragma once

#include "support/Journey.h"
#include "support/Leaks.h"
#include "support/LogWatch.h"

/// A journey through the sign-in screen. When it is over, no file, log line or telemetry record may hold the password
/// or a token, and no log line or record anything else that was `typed`.
class AccountJourney : public Journey {
protected:
    static constexpr auto SignInRoute = "POST /api-gateway/auth/player";

    /// Waits for the forms' message.
    std::string Message() {
        driver.Until("#Error-Message", 5);
        return driver.TextOf("#Error-Message");
    }

    void TearDown() override {
        std::vector<std::string> records = log.messages;
        for (const char* route : {"/events/*", "/collect/*", "/log/*", "/api/chat*"})
            for (const auto& request : network.Requests(route))
                records.push_back(fmt::format("{} {} {}", request.path, request.query, request.body));
        for (const char* secret : {Password, TokenStart}) {
            EXPECT_THAT(FilesHolding(folder.Path(), secret), testing::IsEmpty()) << secret;
            typed.push_back(secret);
        }
        for (const std::string& record : records)
            for (const std::string& secret : typed) EXPECT_FALSE(Contains(record, secret)) << secret << ": " << record;
    }

    const LogWatch log;
    std::vector<std::string> typed{Username};
};
