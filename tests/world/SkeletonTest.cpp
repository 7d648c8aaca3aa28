#include "engine/skeleton/Skeleton.h"
#include "world/ArtSource.h"

using namespace testing;

namespace {

const std::string Figure = R"(
def figure width=10
  part body 0 0
    ~rect ink 0 0 $width 1
    part arm 10 0
      ~rect ink 10 0 {width*2} 1
    part zzz 0 0 alpha=0
      ~rect ink 0 0 99 1
  anim wave 2
    body x 0 100 ease=linear
    arm rot 90
  anim sleep 1
    zzz alpha .5
)";

std::vector<float> Widths(const Skeleton& skeleton) {
    std::vector<float> widths;
    for (const auto& piece : skeleton.Pose()) widths.push_back((*piece.drawing)->Bounds().Width());
    return widths;
}

} // namespace

TEST(Skeleton, BonesTurnAboutTheirPivotsAndFollowTheirParents) {
    Skeleton skeleton(RigOf(Figure + "rig a; figure"));
    skeleton.Play("wave", true, 2);
    skeleton.SetTimeScale(0.5f);
    skeleton.Advance(2.5f);
    const ArtPoint hand = skeleton.Pose().at(1).transform(ArtPoint{30, 0});
    EXPECT_NEAR(hand.x, 35, 0.01);
    EXPECT_NEAR(hand.y, 20, 0.01);
}

TEST(Skeleton, AFinishedAnimationHoldsItsEndUnlessAnotherIsQueued) {
    Skeleton skeleton(RigOf(Figure + "rig a; figure"));
    skeleton.Play("wave", false);
    skeleton.Advance(5);
    EXPECT_EQ(skeleton.Pose().front().transform.x, 100);
    const unsigned atRest = skeleton.Revision();
    skeleton.Advance(1);
    EXPECT_EQ(skeleton.Revision(), atRest);

    skeleton.Play("wave", false);
    skeleton.Queue("sleep", true);
    EXPECT_FALSE(skeleton.Play("missing", true));
    skeleton.Advance(1.9f);
    EXPECT_EQ(skeleton.CurrentAnimation(), "wave");
    skeleton.Advance(0.2f);
    EXPECT_EQ(skeleton.CurrentAnimation(), "sleep");
    EXPECT_EQ(skeleton.Pose().at(2).alpha, 0.5f);
}

TEST(Skeleton, ATextureKeepsTheAnimationTheSkinAndTheRigsShareOfTheFigure) {
    Skeleton skeleton(RigOf(Figure + "rig a skins=1,2\n only arm\n figure $skin"));
    EXPECT_THAT(Widths(skeleton), ElementsAre(2));
    skeleton.Play("wave", true);
    skeleton.Advance(1);
    skeleton.SetTexture(SpriteOf(Figure + "rig b skins=1,2; figure {skin*10}"));
    EXPECT_TRUE(skeleton.SetSkin("2"));
    EXPECT_FALSE(skeleton.SetSkin("3"));
    EXPECT_THAT(Widths(skeleton), ElementsAre(40));
    EXPECT_NEAR(skeleton.Pose().front().transform(ArtPoint{10, 0}).x, 60, 0.01);
    EXPECT_EQ(skeleton.Bounds().right, 14);
    skeleton.SetTexture(nullptr);
    EXPECT_THAT(Widths(skeleton), ElementsAre(4));
}

TEST(Skeleton, CombinedSkinsTakeEachBoneFromTheLastThatDrawsOnIt) {
    Skeleton skeleton(RigOf(R"(rig a skins=plain,fancy
  part head 0 0; ~rect ink 0 0 {skin==plain ? 1 : 2} 1
  if skin==plain; part body 0 0; ~rect ink 0 0 3 1
  else; part hat 0 0; ~rect ink 0 0 4 1)"));
    ASSERT_TRUE(skeleton.CombineSkins({"plain", "fancy"}));
    EXPECT_THAT(Widths(skeleton), ElementsAre(2, 3, 4));
}

TEST(Skeleton, UnsoundDataIsRefused) {
    const auto sound = nlohmann::json::parse(RigOf(Figure + "rig a; figure")->Encode());
    for (const auto& [path, value] :
         std::map<std::string, nlohmann::json>{{"/skins", nlohmann::json::array()},
                                               {"/skins/0/bones/1/parent", 2},
                                               {"/skins/0/pieces/0/0", 9},
                                               {"/skins/0/pieces/0/1", 9},
                                               {"/animations/0/duration", 0},
                                               {"/animations/0/tracks/0/keys", nlohmann::json::array()}}) {
        auto broken = sound;
        broken.at(nlohmann::json::json_pointer(path)) = value;
        EXPECT_FALSE(SkeletonData::Decode(broken.dump())) << path;
    }
}
