// The reward table, draws, shops, and the login and weekly rewards. Nothing is granted here: the client does that.

#include <random>

#include "engine/text/Numbers.h"
#include "server/auth/Secrets.h"
#include "server/services/Services.h"

namespace server {
namespace {

constexpr int AltType = 0;
constexpr int SkinType = 8;

// The result refers into the content document and is not a copy: FindRewards keeps pointers into
// it, and GetWeeklyReward copies its entry before adding to it. A missing section makes `at`
// throw.
const Json& Table(Call& call, const char* name) {
    return call.content.Document("rewards.json").at(name);
}

/// An alternative look is asked for as a skin named "alt" and its own id, of the item that it replaces.
struct RewardKey {
    // A record without a type counts as an alternative look. One with type 0, id 7 and replaceId 3
    // ends up with type 8, id 3 and skin "alt7".
    explicit RewardKey(const Json& reward)
        : category(reward.value("category", 0)),
          type(reward.value("type", AltType)),
          id(reward.value("id", -1)),
          skin(reward.value("spineSkin", "default")) {
        if (type != AltType) return;
        type = SkinType;
        // The skin takes the look's own id, so it must be built before the next line overwrites
        // that id.
        skin = fmt::format("alt{}", id);
        id = reward.value("replaceId", 0);
    }

    int category;
    int type;
    int id;
    std::string skin;
};

// An empty text gives nullopt, which FindRewards takes as no filter. Other text that is not a
// number is refused.
std::optional<int> NumberInQuery(const Call& call, const char* name) {
    const std::string text = call.Query(name);
    const auto number = ParseInt(text);
    if (!number && !text.empty()) RefuseMember(name);
    return number;
}

std::vector<const Json*> FindRewards(Call& call) {
    const auto category = NumberInQuery(call, "category");
    const auto id = NumberInQuery(call, "id");
    auto type = NumberInQuery(call, "type");
    // RewardKey never ends up with type 0, so a request for that type would match nothing unless
    // it were turned into the skin type as well.
    if (type == AltType) type = SkinType;
    const std::string skin = call.Query("spineSkin");

    std::vector<const Json*> found;
    for (const Json& reward : Table(call, "rewards")) {
        const RewardKey key(reward);
        // Sparse records of other types carry a skin too, but it does not tell them apart.
        const bool skinFits = key.type != SkinType || skin.empty() || skin == key.skin;
        // A filter that was not given falls back on the key's own value, and so always matches.
        if (category.value_or(key.category) == key.category && type.value_or(key.type) == key.type &&
            id.value_or(key.id) == key.id && skinFits) {
            found.push_back(&reward);
        }
    }
    return found;
}

// With `multi` the answer is the list of all matches, which may be empty. Otherwise it is the one
// best match, and both category and type are required.
Response GetFullReward(Call& call) {
    const std::vector<const Json*> found = FindRewards(call);
    if (call.Query("multi") == "true") {
        Json rewards = Json::array();
        for (const Json* reward : found) rewards.push_back(*reward);
        return Json{{"rewards", rewards}};
    }
    if (call.Query("category").empty() || call.Query("type").empty()) RefuseMember("type");
    if (found.empty()) throw Refusal(Status::NotFound, "There is no such reward.");
    // The amount asked for only chooses among rewards of the table; it never changes one.
    const auto quantity = NumberInQuery(call, "quantity");
    // Pairs compare by their first half first, so a reward with the right skin beats one with only
    // the right quantity. The first in the table wins a tie. Without a quantity in the query,
    // nullopt equals no number and only the skin counts.
    return **std::ranges::max_element(found, {}, [&](const Json* reward) {
        return std::pair(RewardKey(*reward).skin == call.Query("spineSkin"), reward->value("quantity", -1) == quantity);
    });
}

Response Draw(Call& call, const std::string& box) {
    const Json& draws = Table(call, "draws");
    if (!draws.contains(box)) throw Refusal(Status::NotFound, "There is no such reward box.");
    std::vector<double> weights;
    for (const Json& entry : draws[box]) weights.push_back(entry.at("weight"));
    SecureRandom random;
    // The weights stand in the order of the entries, so the index drawn is the entry's own. With
    // weights 1 and 3 the second entry comes up three times in four.
    const Json& name = draws[box].at(std::discrete_distribution(weights.begin(), weights.end())(random)).at("name");
    for (const Json& reward : Table(call, "rewards")) {
        if (reward.at("name") == name) return reward;
    }
    throw std::runtime_error("A box holds a reward that is not in the reward table.");
}

Response DrawFromBox(Call& call) {
    return Draw(call, call.Query("rewardBoxId"));
}

Response DrawFromChest(Call& call) {
    return Draw(call, call.request.Header("ismember") == "True" ? "member" : "standard");
}

Response GetShop(Call& call) {
    return Table(call, "shop");
}

Response GetHeroShop(Call& call) {
    return Table(call, "heroShop");
}

Response GetWeeklyReward(Call& call) {
    using namespace std::chrono;
    const Json& rewards = Table(call, "weekly");
    // The weeks cycle through the list, which must not be empty because its size is the divisor.
    Json reward = rewards.at(WeekNumber(call.now) % rewards.size());
    // A week belongs to the year that holds its Thursday.
    const local_days today = LocalDay(call.now);
    // Subtracting weekdays gives 0 to 6 days, so Sunday counts as the end of its week. Sunday 3
    // January 2027 goes back 6 days to 28 December, then on to Thursday 31 December 2026.
    const local_days thursday = today - (weekday(today) - Monday) + days(3);
    const year weekYear = year_month_day(thursday).year();
    // In that example 364 days have passed since 1 January 2026, which is 52 whole weeks, so this
    // is week 53 of 2026.
    reward["weeklyRewardWeek"] = (thursday - local_days(weekYear / January / 1)) / weeks(1) + 1;
    reward["weeklyRewardYear"] = static_cast<int>(weekYear);
    return reward;
}

Response GetLoginRewards(Call& call) {
    return Json{{"loginRewards", Table(call, "login")}};
}

} // namespace

Routes RewardRoutes() {
    return {
        {"GET", "rewardbox", Access::Player, DrawFromBox},
        {"GET", "rewardbox/battle/reward", Access::Player, DrawFromChest},
        {"GET", "rewardbox/shop2/False", Access::Player, GetShop},
        {"GET", "rewardbox/shop2/True", Access::Player, GetHeroShop},
        {"GET", "rewardbox/weekly", Access::Player, GetWeeklyReward},
        {"GET", "rewardbox/full", Access::Anyone, GetFullReward},
        {"GET", "loginchallenge", Access::Anyone, GetLoginRewards},
    };
}

} // namespace server
