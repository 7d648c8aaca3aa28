#pragma once

#include <deque>
#include <string>

namespace Brimwold::Education {

/// Remembers the last few steps of the question flow, to go with the error when a submission fails.
class InternalLogger {
public:
    explicit InternalLogger(std::size_t logsCapacity) : logsCapacity(logsCapacity) {}

    void Log(std::string_view message);
    /// Writes all lines as one error, and forgets them.
    void SendErrorLogs(std::string_view errorMessagePrefix);

private:
    std::size_t logsCapacity;
    std::deque<std::string> logs;
};

} // namespace Brimwold::Education
