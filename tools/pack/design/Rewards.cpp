/*
 * Turns the reward sources and the loaded catalogues into the design's rewards, reward boxes,
 * offers and season. RewardTable gathers the rewards into design.rewards first, because the draw
 * tables, login and weekly lists and shops are picked from the design afterwards. LoadSeason looks
 * rewards up by name in the same design, and so belongs after LoadRewards.
 */
#include "engine/text/Strings.h"
#include "pack/design/ArtIndex.h"
#include "pack/design/Design.h"

namespace pack {
namespace {

/// Gathers the table of all rewards from the catalogues and from the rewards' own source.
class RewardTable {
public:
    RewardTable(const Design& design, const Json& source, const ArtIndex& art)
        : design(design), source(source), art(art) {}

    Json Build() {
        for (const Json& item : design.avatarItems) AddAvatarItem(item);
        for (const Json& building : design.buildings) AddBuilding(building);
        for (const Json& troop : design.troops) AddTroop(troop);
        for (const Json& id : source.at("skinnedBuildings")) AddSkins(design.Building(id));
        for (const Json& world : source.at("worlds")) Add("World", "World", world, "world");
        for (const Json& item : source.at("consumables"))
            Add("Consumable", item.at("type"), item, item.at("type") == "NumTroops" ? "troop" : "");
        return rewards;
    }

private:
    // The defaults go in first and `fields` is laid over them, so a record from a catalogue keeps
    // its own source and a skin row its own spineSkin. The known fields leave out category,
    // isTradable and assetConfig, which are set here; a source row that writes one of them is
    // refused.
    void Add(const char* category, const Json& type, const Json& fields, const std::string& assetType) {
        RequireKnownFields(fields, "type id name tier price quantity spineSkin waterfallId isHeroReward source");
        Json reward = {{"category", category}, {"type", type}, {"spineSkin", "default"}, {"source", "rewards.jsonc"}};
        reward.update(fields);
        const int tier = reward.at("tier");
        Require(tier >= 0 && tier <= 4, "{}: tiers are 0 to 4", StringField(reward, "name"));
        // Null counts as no price, so AddAvatarItem can hand on an item's price without asking
        // whether it has one.
        if (Field(reward, "price").is_null()) reward["price"] = source.at("priceByTier").at(tier);
        if (tier == 0 || type == "Unlock") reward["isTradable"] = false;
        // Looked up after the merge, since the skin may come from `fields` or be the default.
        // Without a match the reward has no assetConfig at all.
        if (const Json* config = art.Config(assetType, reward.at("id"), StringField(reward, "spineSkin")))
            reward["assetConfig"] = *config;
        rewards.push_back(reward);
    }

    static Json Named(const Json& record, const Json& tier) {
        return {{"id", record.at("id")}, {"name", record.at("name")}, {"tier", tier}, {"source", record.at("source")}};
    }

    void AddAvatarItem(const Json& item) {
        Json fields = Named(item, item.at("tier"));
        fields["id"] = item.at("numID");
        fields["price"] = Field(item, "price");
        const std::string itemType = item.at("itemType");
        // The reward type is the item type without its last letter: "Heads" becomes "Head".
        const std::string type = itemType.substr(0, itemType.size() - 1);
        const bool isPiece = type == "Head" || type == "Costume";
        if (isPiece) fields["isHeroReward"] = true;
        // A message's skin is its own name, and CheckReward lets only messages have a "-" there.
        if (type == "Message") fields["spineSkin"] = item.at("name");
        Add("Avatar", type, fields, isPiece ? "avatartext" : ToLower(type));
    }

    // A decoration becomes a consumable with a quantity, which CheckReward demands of consumables.
    // Obstacles and reward boxes give no reward. Any other building gives its default skin at tier
    // 0, so it is not tradable and, as DrawTable starts at tier 1, is never drawn.
    void AddBuilding(const Json& building) {
        if (IsKind(building, "Decoration")) {
            Json fields = Named(building, building.at("tier"));
            fields["quantity"] = 1;
            Add("Consumable", "DecorationConsumable", fields, "building");
        } else if (!IsKind(building, "Obstacle") && !IsKind(building, "RewardBox")) {
            Add("Building", "SpineSkin", Named(building, 0), "building");
        }
    }

    void AddTroop(const Json& troop) {
        if (BoolField(troop, "isPet")) {
            // A pet and its hero are tied by number: the pet with id 5 belongs to hero
            // AvatarHeroId + 5. CheckHero goes the other way.
            const Json& hero = FindRecord(design.heroes, "id", AvatarHeroId + IntField(troop, "id"));
            Json fields = Named(troop, hero.at("tier"));
            fields["price"] = troop.at("rarozPrice");
            Add("Pet", "Unlock", fields, "troop");
        } else if (troop.at("showInShopVersion") > 0) {
            Add("Troop", "SpineSkin", Named(troop, 0), "troop");
        }
    }

    void AddSkins(const Json& building) {
        // Copied, because id and name are written over for each building: a skin "Frost" on
        // "Hatch" becomes "Frost Hatch". That keeps the names apart, as CheckRules wants each
        // reward name only once.
        for (Json skin : source.at("buildingSkins")) {
            skin["id"] = building.at("id");
            skin["name"] = StringField(skin, "name") + " " + StringField(building, "name");
            Add("Building", "SpineSkin", skin, "building");
        }
    }

    const Design& design;
    const Json& source;
    const ArtIndex& art;
    Json rewards = Json::array();
};

/// Each reward's chance in percent, from the chances of tiers 1 to 4 and the shares of the types within a tier.
Json DrawTable(const Json& rewards, const Json& chances, const Json& shares) {
    Json table = Json::array();
    double total = 0;
    for (int tier = 1; tier <= 4; ++tier) {
        // Tier 1 is at index 0. A tier with chance 0 is skipped before its rewards are looked for,
        // so it may have none.
        const double chance = chances.at(tier - 1);
        total += chance;
        if (chance <= 0) continue;
        std::map<std::string, std::vector<std::string>> namesByType;
        for (const Json& reward : rewards)
            if (reward.at("tier") == tier && HasField(shares, StringField(reward, "type")))
                namesByType[reward.at("type")].push_back(reward.at("name"));
        Require(!namesByType.empty(), "no reward of tier {} can be drawn", tier);

        double allShares = 0;
        for (const auto& [type, names] : namesByType) allShares += NumberField(shares, type);
        for (const auto& [type, names] : namesByType) {
            // Shares count only against the types present in this tier. With chance 60, two Heads
            // at share 3 and three Messages at share 1, each Head weighs 60 * 3 / 4 / 2 = 22.5 and
            // each Message 60 * 1 / 4 / 3 = 5, which adds up to 60 again.
            const double weight = chance * NumberField(shares, type) / allShares / static_cast<double>(names.size());
            for (const std::string& name : names) table.push_back({{"name", name}, {"weight", weight}});
        }
    }
    Require(std::abs(total - 100) < 1e-6, "the chances {} do not add up to 100", chances.dump());
    return table;
}

Json BoxRecord(const Json& box) {
    Json tiers;
    for (int tier = 1; tier <= 4; ++tier) tiers[fmt::format("tier{}", tier)] = box.at("chances").at(tier - 1);
    return {{"name", box.at("name")},
            {"id", box.at("id")},
            {"tiers", tiers},
            {"skeletonDataAsset", "rewards/chest"},
            {"spineSkin", box.at("id")}};
}

Json RewardsNamed(const Design& design, const Json& names) {
    Json rewards = Json::array();
    for (const Json& name : names) rewards.push_back(design.Reward(name));
    return rewards;
}

Json Shop(const Design& design, const Json& source) {
    Json shop;
    // The first name is the one in the result, the second the one in the source: "bonus" is read,
    // and becomes memberRewards and memberPrices.
    for (auto [list, written] : {std::array{"standard", "standard"}, {"member", "bonus"}, {"sale", "sale"}}) {
        const Json offers = RewardsNamed(design, Field(source, written));
        Json prices = Json::array();
        for (const Json& offer : offers) {
            Require(offer.at("price") > 0, "{} is offered with no price", StringField(offer, "name"));
            prices.push_back(offer.at("price"));
        }
        shop[fmt::format("{}Rewards", list)] = offers;
        shop[fmt::format("{}Prices", list)] = prices;
    }
    // The copy is complete before the new member is added, so adding it cannot disturb what is
    // being copied.
    shop["bonusRewards"] = Json(shop["memberRewards"]);
    return shop;
}

} // namespace

// Rewards and offers are replaced but reward boxes are added to, so a second run on the same
// design would double the boxes.
void LoadRewards(Design& design, const fs::path& folder, const ArtIndex& art) {
    const Json source = ReadSource(folder / "rewards.jsonc");
    design.rewards = RewardTable(design, source, art).Build();

    const Json& shares = source.at("shareByType");
    // A share for a type that no reward has would otherwise go unnoticed, because DrawTable looks
    // only at the types it finds.
    for (const auto& share : shares.items()) FindRecord(design.rewards, "type", share.key());
    Json draws;
    for (const char* chest : {"standard", "member"})
        draws[chest] = DrawTable(design.rewards, source.at("chests").at(chest), shares);
    for (const Json& box : source.at("boxes")) {
        draws[StringField(box, "id")] = DrawTable(design.rewards, box.at("chances"), shares);
        design.rewardBoxes.push_back(BoxRecord(box));
    }

    Json login = Json::array();
    for (const Json& reward : RewardsNamed(design, source.at("login")))
        login.push_back({{"day", login.size() + 1}, {"reward", reward}});
    Require(login.size() == 7, "there are seven login rewards");
    Require(!source.at("weekly").empty(), "there is no weekly reward");

    design.offers = {{"draws", draws},
                     {"login", login},
                     {"weekly", RewardsNamed(design, source.at("weekly"))},
                     {"shop", Shop(design, source.at("shop"))},
                     {"heroShop", Shop(design, source.at("heroShop"))}};
}

void LoadSeason(Design& design, const fs::path& folder) {
    Json season = ReadSource(folder / "season.jsonc");
    const Json rows = Take(season, "tiers");
    const Json seasonId = season.at("seasonId");
    Require(!rows.empty(), "a season needs tiers");
    Require(!StringField(season, "seasonIconPath").empty(), "a season needs an icon");

    Json tiers = Json::array();
    for (const Json& row : rows) {
        Within(fmt::format("tier {}", tiers.size() + 1), [&] {
            Require(row.size() == 3, "a tier is its amulets and one reward for each track");
            // A row is amulets, standard reward, bonus reward. The amounts rise strictly from
            // above 0: after 10 and 25, another 25 is refused.
            Require(row[0] > (tiers.empty() ? 0 : IntField(tiers.back(), "amuletsRequired")), "amulets must rise");
            const Json &standard = design.Reward(row[1]), &bonus = design.Reward(row[2]);
            Require(standard.at("type") != "SeasonAmulets" && bonus.at("type") != "SeasonAmulets",
                    "a tier cannot pay amulets");
            // The size is read before the push, so the first row gets tierId 1, and of 30 rows
            // only the thirtieth, where 29 + 1 equals 30, is the last tier.
            tiers.push_back({{"tierId", tiers.size() + 1},
                             {"seasonId", seasonId},
                             {"amuletsRequired", row[0]},
                             {"lastTier", tiers.size() + 1 == rows.size()},
                             {"isLocked", false},
                             {"standardRewards", Json::array({standard})},
                             {"bonusRewards", Json::array({bonus})}});
        });
    }

    Json challenges = Json::array();
    for (Json challenge : Take(season, "challenges")) {
        Require(challenge.at("quantity") > 0 && challenge.at("count") > 0 && challenge.at("amulets") > 0,
                "{}: quantity, count and amulets are above 0", StringField(challenge, "name"));
        // Numbered from 1 in source order, so moving a challenge changes its id.
        challenge.update({{"challengeId", challenges.size() + 1}, {"seasonId", seasonId}, {"type", 0}});
        // Only the challenges are put in wire form here; the rewards inside the tiers keep their
        // enumeration names and sources.
        challenges.push_back(ToWire(challenge));
    }
    season.update({{"seasonOver", false},
                   {"current", true},
                   {"isActive", true},
                   {"tierCount", tiers.size()},
                   {"highestTierWithReward", tiers.size()},
                   {"tiers", tiers},
                   {"challengeData", {{"challenges", challenges}}}});
    design.season = season;
}

} // namespace pack
