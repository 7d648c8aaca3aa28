#include "state/saving/SavedBases.h"

#include "api/BaseView.h"
#include "api/Player.h"
#include "core/Constants.h"
#include "core/GameRun.h"
#include "core/Session.h"
#include "core/util/JwtDecoder.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Time.h"
#include "net/APIUtils.h"

namespace SavedBases {

namespace {

/// Any later, and the player may have played on elsewhere: a blind save could undo that.
constexpr std::chrono::minutes RetryPeriod{15};

constexpr auto CorruptMessage = "There was an error! You were logged out to prevent data from being corrupted. Please "
                                "log back in and try again!";

struct Kept {
    std::shared_ptr<BaseSaver> saver;
    std::chrono::system_clock::time_point since;
};

/// The savers that their players left behind, as a part of the run: they may outlast several sign-ins.
struct LeftBehindSavers {
    std::map<std::string, Kept> byPlayer;
    RoutineHandle retries;

    LeftBehindSavers() = default;
    LeftBehindSavers(const LeftBehindSavers&) = delete;
    LeftBehindSavers& operator=(const LeftBehindSavers&) = delete;
    ~LeftBehindSavers() { retries.Stop(); }
};

/// Null before the game has started and after it has ended.
LeftBehindSavers* Left() {
    return GameRun::CurrentPart<LeftBehindSavers>();
}

void FlushLeft(const std::shared_ptr<const void>& held) {
    auto* left = Left();
    if (!left) return;
    std::erase_if(left->byPlayer, [](const auto& entry) { return entry.second.saver->IsSettled(); });
    for (const auto& [player, kept] : left->byPlayer) {
        // A refusal of an expired token would be taken for the end of the present player's session.
        if (Time::Wall() - kept.since > RetryPeriod || JwtDecoder::HasExpired(kept.saver->token, Time::Wall()))
            kept.saver->token.clear();
        if (!kept.saver->token.empty()) kept.saver->Flush(held);
    }
    if (left->byPlayer.empty()) left->retries.Stop();
}

/// Keeps a saver that still has something to send, under its own player's token, and tries it again from time to time.
/// Once the game has ended there is nobody left to send it: quitting has sent all there was.
void LeaveBehind(std::shared_ptr<BaseSaver> saver, float secondsBetweenSaves) {
    auto* left = Left();
    if (!saver || saver->IsSettled() || !left) return;
    left->byPlayer[saver->playerId] = {saver, Time::Wall()};
    if (!left->retries.IsRunning())
        left->retries = Owner::Program().Repeat(3, secondsBetweenSaves, [] { FlushLeft(nullptr); });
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
        if (auto* base = BaseView::Current()) base->Logout(false, CorruptMessage);
    });
}

} // namespace

std::shared_ptr<BaseSaver> Current() {
    const auto* open = Session::CurrentPart<OpenSaver>();
    return open ? open->saver : nullptr;
}

std::shared_ptr<BaseSaver> LeftBehind() {
    const auto* left = Left();
    if (!left) return nullptr;
    const auto found = left->byPlayer.find(Player::Read().playerID);
    return found == left->byPlayer.end() ? nullptr : found->second.saver;
}

void Open(std::shared_ptr<BaseSaver> saver) {
    auto* open = Session::CurrentPart<OpenSaver>();
    if (!open) return Log::Warning("A base was loaded after its sign-in had ended");
    if (auto* left = Left()) left->byPlayer.erase(Player::Read().playerID);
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
