/*
 * Fills a two-tab window from a LeaderboardService and announces when a period has ended. Awake
 * binds the buttons, raises the loading overlay and makes the service; once its Initialization
 * settles, Loaded asks for the period and opens the student tab. Tab changes go through ShowTab,
 * which sets isClass first because the choice of ranking, the empty-board message and the prizes
 * depend on it. CheckPeriod sends its own request, so its answer can arrive after the rows are
 * already on screen.
 */
#include "social/leaderboards/LeaderboardWindow.h"

#include "api/Player.h"
#include "api/endpoints/SocketIOLeaderboardAPI.h"
#include "engine/http/Http.h"
#include "engine/json/Records.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Numbers.h"
#include "state/DataBaseManager.h"
#include "telemetry/AnalyticsDispatcher.h"

namespace {

constexpr int MaxStudentPlace = 100;
constexpr int MaxClassPlace = 50;
constexpr auto NotLoaded = "The leaderboard could not be loaded. Please try again later.";

/// The same four prizes that the server mails at the end of a fortnight.
std::vector<LeaderboardReward> Prizes() {
    return {{"vuviro", "Wagon of VUviro"},
            {"vuviro", "Basket of VUviro"},
            {"vuviro", "Jar of VUviro"},
            {"vuviro", "Pouch of VUviro"}};
}

} // namespace

// Works on fixed places in the text: the month is read at index 5 and the day at index 8, and
// whatever follows the tenth character is ignored. Text that is too short, has no readable numbers
// there or names a month outside 1 to 12 comes back unchanged.
std::string FormattedLeaderboardDate(const std::string& isoDate) {
    static constexpr std::array Months{"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
    if (isoDate.size() < 10) return isoDate;
    const auto month = ParseInt(isoDate.substr(5, 2));
    const auto day = ParseInt(isoDate.substr(8, 2));
    if (!month || !day || *month < 1 || *month > 12) return isoDate;
    const int tens = *day % 100 / 10;
    const int units = *day % 10;
    // The tens digit is tested first, so that 11, 12 and 13 take "th" in spite of their units. Day
    // 13 has tens 1 and gives "13th", day 22 has units 2 and gives "22nd", and day 30 has units 0
    // and gives "30th".
    const char* suffix = tens == 1 || units > 3 || units == 0 ? "th" : units == 1 ? "st" : units == 2 ? "nd" : "rd";
    return fmt::format("{} {}{}", Months.at(*month - 1), *day, suffix);
}

void LeaderboardRowView::Init(const RankItem& rankItem, bool isPlayer) {
    // A row without a place has Position 0 and so index -1, which shows neither number nor medal.
    // Places 1 to 3 become 0 to 2 and show the medal in place of the number; the first number to
    // be seen is "04".
    const int index = rankItem.Position - 1;
    positionText->SetText(fmt::format("{:02}", rankItem.Position));
    positionText->SetActive(index > 2);
    nameText->SetText(rankItem.Name);
    scoreText->SetText(FormatN0(rankItem.Score));
    medalImage->SetActive(index >= 0 && index <= 2);
    static constexpr std::array Kinds{"first", "second", "third"};
    // A medal outranks the player's own colouring: the player in place 2 gets "second", but in
    // place 7, or with no place, gets "player".
    const bool standsOut = isPlayer && (index == -1 || index >= 3);
    Set("kind", standsOut ? "player" : index >= 0 && index <= 2 ? Kinds.at(index) : "common");
}

void LeaderboardWindow::Awake() {
    isMenu = true;
    // Bound before anything loads, so that a board that never comes cannot keep the window open.
    studentButton->OnClick.Add(this, [this] { ShowTab(false); });
    classButton->OnClick.Add(this, [this] { ShowTab(true); });
    endedClaim->OnClick.Add(this, [this] { ended->SetActive(false); });
    endedClose->OnClick.Add(this, [this] { ended->SetActive(false); });
    ToggleLoadingOverlay(true);
    service = std::make_unique<LeaderboardService>(Prizes(), Prizes());
    service->Initialization.Then(WhileAlive([this] { Loaded(); }));
}

void LeaderboardWindow::OnDestroy() {
    service.reset();
}

void LeaderboardWindow::ToggleLoadingOverlay(bool enabled) {
    loadingOverlay->SetActive(enabled);
    rows->SetActive(!enabled);
}

void LeaderboardWindow::Loaded() {
    CheckPeriod();
    ShowTab(false);
}

void LeaderboardWindow::ShowTab(bool showClasses) {
    // The tab buttons are bound before the service is made, and OnDestroy resets it, so a call may
    // find none.
    if (!service) return;
    isClass = showClasses;
    AnalyticsDispatcher::TrackWindowEvent(*this, isClass ? "ClickBtn:Class" : "ClickBtn:Rank");
    studentButton->SetSelected(!isClass);
    classButton->SetSelected(isClass);
    ShowOwnRow(service->GetPlayerRank(isClass));
    ShowRanking(isClass ? service->GetClassRanks() : service->GetStudentRanks());
    PopulateRewards();
    ToggleLoadingOverlay(false);
}

void LeaderboardWindow::ShowRanking(const std::vector<RankItem>& ranks) {
    for (const auto& row : std::exchange(shownRows, {})) row->Destroy();
    std::vector<std::pair<std::size_t, const RankItem*>> ordered;
    for (std::size_t i = 0; i < ranks.size(); ++i) ordered.emplace_back(i, &ranks[i]);
    // The sort is not stable by itself, so rows that share a place are told apart by their index
    // in the board, which keeps the order the service gave them.
    std::ranges::sort(ordered, [](const auto& a, const auto& b) {
        return a.second->Position != b.second->Position ? a.second->Position < b.second->Position : a.first < b.first;
    });
    const std::string username = Player::GetUsername();
    for (const auto& [index, row] : ordered) {
        if (row->Position > MaxStudentPlace || (row->IsRequesterClass && row->Position > MaxClassPlace)) continue;
        const auto view = Templates::Create<LeaderboardRowView>("LeaderboardRow", &rows->GetObject());
        view->Init(*row, row->Name == username || row->IsRequesterClass);
        shownRows.push_back(view);
    }
    // The flag covers both boards together, so a board that has rows is shown without complaint
    // even when the other one failed.
    const bool failed = service->Failed() && ranks.empty();
    message->SetText(failed    ? NotLoaded
                     : isClass ? "No class has scored yet this fortnight."
                               : "Nobody has scored yet this fortnight.");
    message->SetActive(shownRows.empty());
}

void LeaderboardWindow::ShowOwnRow(const std::optional<RankItem>& row) {
    yourPositionRow->Init(row.value_or(RankItem(0, "NO SCORE")), true);
}

void LeaderboardWindow::PopulateRewards() {
    const auto& rewards = service->GetRewards(isClass);
    // The window has four name labels, and a longer list would index past the end of rewardNames.
    if (rewards.size() != 4) return Log::Error("Rewards should contain exactly 4 items.");
    for (std::size_t place = 0; place < rewards.size(); ++place) rewardNames[place]->SetText(rewards[place].rewardName);
    rewardAmountText->SetText(isClass ? "Every child of the four best classes wins the prize of its place."
                                      : "The four best readers of the fortnight win these.");
}

void LeaderboardWindow::CheckPeriod() {
    SocketIOLeaderboardAPI::GetLeaderboardPeriod(WhileAlive([this](int status, const std::string& text) {
        const auto period = status == 200 ? ReadTyped<LeaderboardPeriod>(text) : std::nullopt;
        if (!period) return Log::Error("Error getting leaderboard period: {}", Http::StatusName(status));
        periodText->SetText(FormattedLeaderboardDate(period->startDate) + " to " +
                            FormattedLeaderboardDate(period->endDate));
        const auto stored = DataBaseManager::GetStringQueue(PeriodFlag);
        // With nothing stored yet there is no earlier period to announce, so the key is only
        // saved. A different stored key opens the ended panel, and saving the new key below keeps
        // the panel from opening again for the same period.
        if (stored && *stored != period->key) {
            AnalyticsDispatcher::TrackWindowEvent(*this, "Open:Ended");
            ended->SetActive(true);
        }
        if (stored != period->key) DataBaseManager::SetStringQueue(PeriodFlag, period->key, true);
    }));
}
