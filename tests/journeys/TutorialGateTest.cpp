/*
 * Checks two rules of the game against tables of small bases. ChallengeGate sets out finished and
 * unfinished buildings and compares the list of what is missing, and the sentence made from that
 * list, with the expected ones. ConversationPlace sets out walls and asks where the guide stands
 * to talk to the avatar. Each case is arranged before the base is entered, because both rules look
 * at the buildings of the live base.
 */
#include "HudJourney.h"
#include "hud/gates/ChallengeBuildings.h"
#include "tutorial/TutorialUtilities.h"

using namespace Constants;

namespace {

struct GateCase {
    const char* name;
    std::vector<ItemData> buildings;
    // Compared element by element, so the order matters: Hatch, Figment Pool, Grumbol.
    std::vector<int> missing;
    /// Empty when challenges are open.
    std::string message;
};

constexpr int Building = 600;

ItemData Finished(int id, int x) {
    return {.itemId = id, .posX = x, .posZ = 4};
}

// The level decides what an unfinished building counts as: at level 1 it is being built for the
// first time and is missing, at level 2 it is being upgraded and still stands.
ItemData Going(int id, int x, int level) {
    return {.itemId = id, .posX = x, .posZ = 4, .level = level, .buildPointsRemaining = Building};
}

class ChallengeGate : public HudJourney, public testing::WithParamInterface<GateCase> {};

} // namespace

TEST_P(ChallengeGate, NamesWhatIsMissingAndWhatReadingWillFinish) {
    const GateCase& gate = GetParam();
    Arrange(3, gate.buildings, Stock(0, 0));
    Enter();
    // The stray -1 must be gone afterwards, also when nothing is missing: the call replaces the
    // list and does not append to it.
    std::vector<int> missing{-1};
    EXPECT_EQ(ChallengeBuildings::IsAbleToChallenge(missing, true), gate.missing.empty());
    EXPECT_EQ(missing, gate.missing);
    if (!gate.missing.empty())
        EXPECT_EQ(ChallengeBuildings::GetBuildChallengesBuildingsHelpString(missing), gate.message);
}

// A missing building that is going up takes precedence in the message over those not yet bought,
// and the last such one is named: with Hatch and Figment Pool both at level 1, the sentence speaks
// of the FIGMENT POOL. An upgrade is no such case, so a Hatch at level 2 leaves the sentence to
// the absent Grumbol.
INSTANTIATE_TEST_SUITE_P(
    , ChallengeGate,
    testing::Values(
        GateCase{"AllStand", {Finished(HatchId, 4), Finished(FigmentPoolId, 10), Finished(GrumbolId, 16)}, {}, ""},
        GateCase{"ANewHatchIsNotYetThere",
                 {Going(HatchId, 4, 1), Finished(FigmentPoolId, 10), Finished(GrumbolId, 16)},
                 {HatchId},
                 "Finish building the HATCH by answering questions!"},
        GateCase{"AHatchBeingUpgradedStands",
                 {Going(HatchId, 4, 2), Finished(FigmentPoolId, 10), Finished(GrumbolId, 16)},
                 {},
                 ""},
        GateCase{"AnUpgradeSaysNothingOfWhatIsMissingElsewhere",
                 {Going(HatchId, 4, 2), Finished(FigmentPoolId, 10)},
                 {GrumbolId},
                 "Build a GRUMBOL to unlock challenges."},
        GateCase{"TwoMissingOneOfThemGoingUp",
                 {Finished(FigmentPoolId, 10), Going(GrumbolId, 16, 1)},
                 {HatchId, GrumbolId},
                 "Finish building the GRUMBOL by answering questions!"},
        GateCase{"TwoMissing",
                 {Finished(GrumbolId, 16)},
                 {HatchId, FigmentPoolId},
                 "Build a HATCH and FIGMENT POOL to unlock challenges."},
        GateCase{"TheLastThatIsGoingUpIsNamed",
                 {Going(HatchId, 4, 1), Going(FigmentPoolId, 10, 1)},
                 {HatchId, FigmentPoolId, GrumbolId},
                 "Finish building the FIGMENT POOL by answering questions!"},
        GateCase{"NoneAtAll",
                 {},
                 {HatchId, FigmentPoolId, GrumbolId},
                 "You must buy and build a GRUMBOL, a FIGMENT POOL, and a HATCH before you can access challenges."}),
    [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

namespace {

struct ConvoCase {
    const char* name;
    std::vector<ItemData> walls;
    Vector3 avatar;
    Vector3 guide;
};

class ConversationPlace : public HudJourney, public testing::WithParamInterface<ConvoCase> {};

ItemData Wall(int x, int z) {
    return {.itemId = WallId, .posX = x, .posZ = z};
}

} // namespace

TEST_P(ConversationPlace, IsAFreeCellBesideTheAvatarOrElseItsOwn) {
    const ConvoCase& place = GetParam();
    Arrange(3, place.walls, Stock(0, 0));
    Enter();
    EXPECT_EQ(TutorialUtilities::GetAvatarConvoPosition(place.avatar), place.guide);
}

// The cells are tried in a fixed order of offsets from the avatar: (2,-2), (2,-1), (3,-1), (3,0)
// and on to (5,2), the eight that WalledIn blocks. From (10,10) that gives (12,8), then (12,9),
// then (13,9). From (5,0) the first three lie below the grid, so the fourth, (8,0), is taken. With
// none free the avatar's own cell is the answer.
INSTANTIATE_TEST_SUITE_P(Tutorial, ConversationPlace,
                         testing::Values(ConvoCase{"Open", {}, {10, 0, 10}, {12, 0, 8}},
                                         ConvoCase{"FirstTaken", {Wall(12, 8)}, {10, 0, 10}, {12, 0, 9}},
                                         ConvoCase{"TwoTaken", {Wall(12, 8), Wall(12, 9)}, {10, 0, 10}, {13, 0, 9}},
                                         ConvoCase{"BelowTheGrid", {}, {5, 0, 0}, {8, 0, 0}},
                                         // Past the grid's edge no cell is free: the guide comes to the avatar itself.
                                         ConvoCase{"AtTheEdge", {}, {42, 0, 42}, {42, 0, 42}},
                                         ConvoCase{"WalledIn",
                                                   {Wall(40, 30), Wall(40, 31), Wall(41, 31), Wall(41, 32),
                                                    Wall(42, 32), Wall(42, 33), Wall(43, 33), Wall(43, 34)},
                                                   {38, 0, 32},
                                                   {38, 0, 32}}),
                         [](const auto& info) { return std::string(info.param.name); });
