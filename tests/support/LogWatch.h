#pragma once

#include "engine/runtime/Event.h"

/// Collects what is logged at a level or above, for as long as it lives.
struct LogWatch : Owner {
    explicit LogWatch(Log::Level lowest = Log::Level::Debug) {
        Log::OnEntry().Add(this, [this, lowest](const Log::Entry& entry) {
            if (entry.level >= lowest) messages.push_back(entry.message);
        });
    }

    mutable std::vector<std::string> messages;
};

/// A logged exception, which is also how a QML warning arrives, fails the test unless one of these is alive.
struct ExpectedExceptions : LogWatch {
    ExpectedExceptions() : LogWatch(Log::Level::Exception) { current = this; }

    static inline Ref<ExpectedExceptions> current;
};
