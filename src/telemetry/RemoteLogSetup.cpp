/*
 * Forwards log entries of level Error and above to the log service as JSON records. Initialize
 * installs a permanent log listener; for each such entry Record adds the time, the build, the
 * platform, a stack trace and the ids held in the session part LoggedPlayer. SetPlayerData and
 * ClearPlayerData change those ids, and later records pick them up.
 */
#include "telemetry/RemoteLogSetup.h"

#include "core/Config.h"
#include "core/EnvironmentTypes.h"
#include "core/Session.h"
#include "engine/http/Http.h"
#include "engine/json/Json.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/text/DateTime.h"
#include "engine/text/EnumNames.h"
#include "net/Masking.h"

#include <execinfo.h>

namespace {

/// Whom the records of the signed-in game name, by opaque ids.
struct LoggedPlayer {
    // Both ids start as JSON null, which is what records carry until SetPlayerData is called and
    // again after ClearPlayerData.
    Json playerId;
    Json educationId;
};

/// One frame a line, as file name and offset. Folders are left out, since they can hold the name of the user.
std::string StackTrace() {
    std::array<void*, 24> frames;
    const int count = backtrace(frames.data(), frames.size());
    // backtrace_symbols returns one allocated block that holds the pointers and the texts, so a
    // single free releases everything. It is null when memory runs out, and the trace is then
    // empty.
    const std::unique_ptr<char*[], decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count), std::free);
    std::string trace;
    for (int index = 0; symbols && index < count; ++index) {
        const std::string_view frame = symbols[index];
        // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole frame is kept.
        trace.append(frame.substr(frame.rfind('/') + 1)).append("\n");
    }
    return trace;
}

Json Record(const Log::Entry& entry) {
    const std::string level = entry.level == Log::Level::Exception ? "Fatal" : "Error";
    // Read once, so that the message and the timestamp field show the same moment. At 7
    // milliseconds past 09:05:03 the message has 09:05:03.0070.
    const CivilTime now = DateTime(Time::Wall()).Local();
    return {
        {"message", fmt::format("{} {:02}:{:02}:{:02}.{:03}0|{}|RemoteLogSetup|{}", FormatIsoDate(now), now.hour,
                                now.minute, now.second, now.millisecond, ToUpper(level), MaskSecrets(entry.message))},
        {"timestamp", FormatDateTime(now)},
        {"logtype", level},
        {"username", Session::Read<LoggedPlayer>().playerId},
        {"educationId", Session::Read<LoggedPlayer>().educationId},
        {"environment", EnumName(Config::GetSelectedEnvionment())},
        {"appversion", Application::Version()},
        {"platform", Platform::Name()},
        {"service", "Quillhaven-Client"},
        {"stacktrace", StackTrace()}};
}

} // namespace

void RemoteLogSetup::Initialize() {
    const std::string url = Config::Address("log", "log/v1");
    const std::optional<std::string> key = Config::Get("log_key");
    if (url.empty() || !key) return;

    Log::Info("Remote logging is initialised: QuillhavenGame");
    // Not through the response proxy: a 401 from this service says nothing about the child's sign-in.
    Log::OnEntry().AddForever([url, key = *key](const Log::Entry& entry) {
        if (entry.level < Log::Level::Error) return;
        Http::Send({.method = "POST",
                    .url = url,
                    .headers = {{"Api-Key", key}, {"Content-Type", "application/json"}},
                    .body = ToText(Record(entry))});
    });
}

void RemoteLogSetup::SetPlayerData(const std::string& playerId, const std::string& educationId) {
    if (auto* player = Session::CurrentPart<LoggedPlayer>()) *player = {playerId, educationId};
}

void RemoteLogSetup::ClearPlayerData() {
    if (auto* player = Session::CurrentPart<LoggedPlayer>()) *player = {};
}
