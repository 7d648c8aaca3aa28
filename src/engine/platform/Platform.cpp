/*
 * Answers questions about the machine from Qt, /proc and /sys, opens links, and turns changes of
 * focus and memory into events. StartWatching hangs both watches on one timer object, so the Qt
 * application must exist by then. Each watch remembers its last state and posts to the loop only
 * on a change; the events are raised from there.
 */
#include "engine/platform/Platform.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Loop.h"
#include "engine/ui/detail/Host.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QTimer>
#include <QUrl>

#include <fstream>

namespace {

constexpr std::chrono::seconds MemoryCheckInterval{30};
constexpr long LowMemoryKilobytes = 150 * 1024;

std::function<bool(const std::string&)> urlOpener;

// Scans word by word for the label and reads the number after it, in kilobytes. Without a readable
// figure, memory counts as not low.
bool IsMemoryLow() {
    std::ifstream report("/proc/meminfo");
    for (std::string word; report >> word;) {
        long kilobytes = 0;
        if (word == "MemAvailable:" && report >> kilobytes) return kilobytes < LowMemoryKilobytes;
    }
    return false;
}

} // namespace

std::string Platform::Name() {
    return "Linux";
}

std::string Platform::OperatingSystem() {
    return QSysInfo::prettyProductName().toStdString();
}

std::string Platform::AppVersion() {
    return Application::Version();
}

int Platform::GraphicsMemorySize() {
    std::int64_t bytes = 0;
    std::ifstream("/sys/class/drm/card0/device/mem_info_vram_total") >> bytes;
    // The file holds bytes, and 20 bits make a megabyte: 8589934592 gives 8192. An absent file
    // leaves the 0.
    return static_cast<int>(bytes >> 20);
}

bool Platform::IsNetworkReachable() {
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& candidate) {
        return candidate.flags().testFlag(QNetworkInterface::IsUp);
    });
}

bool Platform::OpenUrl(const std::string& url) {
    const QUrl parsed(QString::fromStdString(url));
    // Checked before the opener is chosen, so a replacement sees only these schemes too. QUrl
    // gives the scheme in lower case, so "HTTPS:" passes.
    if (!parsed.isValid() || !QStringList{"http", "https", "market"}.contains(parsed.scheme())) {
        Log::Warning("A link was not opened: only http, https and market links are");
        return false;
    }
    return urlOpener ? urlOpener(url) : QDesktopServices::openUrl(parsed);
}

// An empty function gives OpenUrl back to the desktop.
void Platform::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    urlOpener = std::move(opener);
}

Event<bool>& Platform::OnFocusChanged() {
    static Event<bool> event;
    return event;
}

Event<>& Platform::OnLowMemory() {
    static Event<> event;
    return event;
}

void Platform::StartWatching() {
    // The timer goes with the window, and the watch on the focus with it.
    auto* timer = new QTimer(Host::Owner());
    // The game counts as focused from the start, so listeners always see a loss before a gain.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, timer,
                     [hadFocus = true](Qt::ApplicationState state) mutable {
                         const bool hasFocus = state == Qt::ApplicationActive;
                         // Stores the new state and compares the old one: going from inactive to
                         // hidden is no focus both times and raises nothing.
                         if (std::exchange(hadFocus, hasFocus) == hasFocus) return;
                         Loop::Post([hasFocus] { OnFocusChanged().Raise(hasFocus); });
                     });
    timer->callOnTimeout([wasLow = false]() mutable {
        const bool isLow = IsMemoryLow();
        // Raised on the step from enough to low, and again only after a check has found enough
        // memory in between. The first check comes one interval after the start.
        if (!std::exchange(wasLow, isLow) && isLow) Loop::Post([] { OnLowMemory().Raise(); });
    });
    timer->start(MemoryCheckInterval);
}
