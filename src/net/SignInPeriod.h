#pragma once

#include "engine/http/Http.h"

/// What becomes of an answer that arrives after the player has logged out.
enum class LateAnswer {
    /// The next player must not get what the last one asked for.
    Dropped,
    /// For requests that must be seen through, such as the last save. A late 401 opens no dialog.
    Delivered,
};

/// The time from one logout to the next. Both transports note the period in which a request was made.
class SignInPeriod {
public:
    static SignInPeriod Current();
    /// APIUtils::EndSignIn calls this.
    static void End();

    bool HasEnded() const;

    /// Requests that name nobody, such as the version request or a log record, belong to no sign-in.
    bool Drops(const Http::Headers& headers, LateAnswer late) const {
        return HasEnded() && late == LateAnswer::Dropped &&
               (headers.contains("Authorization") || headers.contains("userid"));
    }

private:
    explicit SignInPeriod(int number) : number(number) {}

    int number;
};
