#include "state/saving/SavedBases.h"

#include "api/BaseView.h"
#include "api/Player.h"
#include "core/Constants.h"
#include "core/Session.h"
#include "core/util/JwtDecoder.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "net/APIUtils.h"
#include "state/DataBaseManager.h"

namespace SavedBases {

namespace {

/// Any later, and the player may have played on elsewhere: a blind save could undo that.
constexpr std::chrono::minutes RetryPeriod{15};

constexpr auto CorruptMessage = "There was an error! You were logged out to prevent data from being corrupted. Please "
                                "log back in and try again!";

struct Left {
    std::shared_ptr<BaseSaver> saver;
    std::chrono::system_clock::time_point since;
};

std::map<std::string, Left> leftByPlayer;
RoutineHandle retries;

void FlushLeft(const std::shared_ptr<const void>& held) {
    std::erase_if(leftByPlayer, [](const auto& entry) { return entry.second.saver->IsSettled(); });
    for (const auto& [player, left] : leftByPlayer) {
        // A refusal of an expired token would be taken for the end of the present player's session.
        if (Time::Wall() - left.since > RetryPeriod || JwtDecoder::HasExpired(left.saver->token, Time::Wall()))
            left.saver->token.clear();
        if (!left.saver->token.empty()) left.saver->Flush(held);
    }
    if (leftByPlayer.empty()) retries.Stop();
}

/// Keeps a saver that still has something to send, under its own player's token, and tries it again from time to time.
void LeaveBehind(std::shared_ptr<BaseSaver> saver, float secondsBetweenSaves) {
    if (!saver || saver->IsSettled()) return;
    leftByPlayer[saver->playerId] = {saver, Time::Wall()};
    if (!retries.IsRunning()) retries = Owner::Program().Repeat(3, secondsBetweenSaves, [] { FlushLeft(nullptr); });
}

/// The signed-in player's saver, from the load of their base to the sign-out, and the listeners through which it
/// reaches the screen. Whatever it has not sent when the signed-in game ends is left behind, never dropped.
struct OpenSaver {
    std::shared_ptr<BaseSaver> saver;
    std::optional<Owner> watch;
    /// The rules of the sign-in that opened it, which are gone by the time it is left behind.
    float secondsBetweenSaves = 0;

    OpenSaver() = default;
    OpenSaver(const OpenSaver&) = delete;
    OpenSaver& operator=(const OpenSaver&) = delete;
    ~OpenSaver() { Close(); }

    void Close() {
        watch.reset();
        LeaveBehind(std::exchange(saver, nullptr), secondsBetweenSaves);
    }
};

void Watch(OpenSaver& open) {
    auto* owner = &open.watch.emplace();
    open.saver->OnSending.Add(owner, [] { PlayerMetrics::SendSessionLog(); });
    open.saver->OnOffline.Add(owner, [] { UIManager::ShowInternetWindow(); });
    open.saver->OnCorrupt.Add(owner, [] {
        if (BaseView::instance) BaseView::instance->Logout(false, CorruptMessage);
    });
}

} // namespace

std::shared_ptr<BaseSaver> Current() {
    const auto* open = Session::CurrentPart<OpenSaver>();
    return open ? open->saver : nullptr;
}

std::shared_ptr<BaseSaver> LeftBehind() {
    const auto found = leftByPlayer.find(Player::Read().playerID);
    return found == leftByPlayer.end() ? nullptr : found->second.saver;
}

void Open(std::shared_ptr<BaseSaver> saver) {
    auto* open = Session::CurrentPart<OpenSaver>();
    if (!open) return Log::Warning("A base was loaded after its sign-in had ended");
    [[maybe_unused]] static const auto savesAtQuit =
        Application::OnQuitting().AddForever(DataBaseManager::OnApplicationQuit);
    leftByPlayer.erase(Player::Read().playerID);
    open->saver = std::move(saver);
    open->saver->token = APIUtils::getCurrentAuthToken();
    open->saver->playerId = Player::Read().playerID;
    open->secondsBetweenSaves = Session::CurrentRules().secondsBetweenSaves;
    Watch(*open);
}

void Close() {
    if (auto* open = Session::CurrentPart<OpenSaver>()) open->Close();
}

void FlushAll(const std::shared_ptr<const void>& held) {
    if (const auto saver = Current()) saver->Flush(held);
    FlushLeft(held);
}

} // namespace SavedBases
