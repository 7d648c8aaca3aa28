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

std::shared_ptr<BaseSaver> current;
/// Owns the listeners through which the current saver reaches the screen.
std::optional<Owner> watch;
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

void Watch(BaseSaver& saver) {
    auto* owner = &watch.emplace();
    saver.OnSending.Add(owner, [] { PlayerMetrics::SendSessionLog(); });
    saver.OnOffline.Add(owner, [] { UIManager::ShowInternetWindow(); });
    saver.OnCorrupt.Add(owner, [] {
        if (BaseView::instance) BaseView::instance->Logout(false, CorruptMessage);
    });
}

} // namespace

const std::shared_ptr<BaseSaver>& Current() {
    return current;
}

std::shared_ptr<BaseSaver> LeftBehind() {
    const auto found = leftByPlayer.find(Player::Read().playerID);
    return found == leftByPlayer.end() ? nullptr : found->second.saver;
}

void Open(std::shared_ptr<BaseSaver> saver) {
    [[maybe_unused]] static const auto savesAtQuit =
        Application::OnQuitting().AddForever(DataBaseManager::OnApplicationQuit);
    leftByPlayer.erase(Player::Read().playerID);
    current = std::move(saver);
    current->token = APIUtils::getCurrentAuthToken();
    current->playerId = Player::Read().playerID;
    Watch(*current);
}

void Close() {
    watch.reset();
    const auto saver = std::exchange(current, nullptr);
    if (!saver || saver->IsSettled()) return;
    leftByPlayer[saver->playerId] = {saver, Time::Wall()};
    if (!retries.IsRunning()) {
        const float interval = Session::CurrentRules().secondsBetweenSaves;
        retries = Owner::Program().Repeat(3, interval, [] { FlushLeft(nullptr); });
    }
}

void FlushAll(const std::shared_ptr<const void>& held) {
    if (const auto saver = current) saver->Flush(held);
    FlushLeft(held);
}

} // namespace SavedBases
