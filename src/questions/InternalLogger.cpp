/*
 * Keeps the latest messages, each stamped with its UTC time of day, and joins them into one error
 * text.
 */
#include "questions/InternalLogger.h"

#include "core/util/Logging.h"
#include "engine/runtime/Time.h"
#include "engine/text/DateTime.h"

namespace Brimwold::Education {

void InternalLogger::Log(std::string_view message) {
    const CivilTime now = DateTime(Time::Wall()).Utc();
    logs.push_back(fmt::format("{:02}:{:02}:{:02} - {}", now.hour, now.minute, now.second, message));
    // The oldest line makes room for the new one; a capacity of 0 keeps nothing.
    if (logs.size() > logsCapacity) logs.pop_front();
}

void InternalLogger::SendErrorLogs(std::string_view errorMessagePrefix) {
    std::string text = fmt::format("{} + ", errorMessagePrefix);
    // The exchange empties the queue before the text is sent.
    for (const std::string& line : std::exchange(logs, {})) text += line + "EOL";
    BrimwoldLogger::LogError(text);
}

} // namespace Brimwold::Education
