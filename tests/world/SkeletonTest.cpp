/*
 * Builds rigs from short art texts, advances them by exact times and compares the pose with
 * figures worked out by hand. Most tests go from RigOf() to a Skeleton, then play, advance and
 * read the pose, in which pieces stand in drawing order. Others damage encoded data, measure the
 * heap around a painting, or watch the revision number, which tells whether anything needs drawing
 * again.
 */
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/Drawing.h"
#include "engine/skeleton/detail/Strokes.h"
#include "world/ArtSource.h"

#include <QPainter>
#include <malloc.h>
#include <numbers>

using namespace testing;

namespace {

// The arm hangs on the body and is twice as wide as it, so a width alone tells which part and
// which figure was drawn. The part zzz starts invisible and shows up in the sleep animation.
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
    // Speed 2 at time scale 0.5 cancels out, so 2.5 seconds of a 2 second loop is 0.5 seconds in.
    // The body has moved 25. The point at 30 lies 20 from the arm's pivot at 10, and a quarter
    // turn puts it at (10, 20), so with the body it ends at (35, 20).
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
    // A held end leaves the revision alone, so a finished figure is not drawn again.
    const unsigned atRest = skeleton.Revision();
    skeleton.Advance(1);
    EXPECT_EQ(skeleton.Revision(), atRest);

    skeleton.Play("wave", false);
    skeleton.Queue("sleep", true);
    // An unknown name is refused and disturbs neither the running animation nor the queue, as the
    // next steps show.
    EXPECT_FALSE(skeleton.Play("missing", true));
    skeleton.Advance(1.9f);
    EXPECT_EQ(skeleton.CurrentAnimation(), "wave");
    // 1.9 + 0.2 passes the end of the wave at 2 seconds, and the queued animation takes over.
    skeleton.Advance(0.2f);
    EXPECT_EQ(skeleton.CurrentAnimation(), "sleep");
    EXPECT_EQ(skeleton.Pose().at(2).alpha, 0.5f);
}

TEST(Skeleton, ATextureKeepsTheAnimationTheSkinAndTheRigsShareOfTheFigure) {
    Skeleton skeleton(RigOf(Figure + "rig a skins=1,2\n only arm\n figure $skin"));
    // Skin 1 makes the figure 1 wide and its arm 2. `only arm` leaves out the rest.
    EXPECT_THAT(Widths(skeleton), ElementsAre(2));
    skeleton.Play("wave", true);
    skeleton.Advance(1);
    skeleton.SetTexture(SpriteOf(Figure + "rig b skins=1,2; figure {skin*10}"));
    EXPECT_TRUE(skeleton.SetSkin("2"));
    EXPECT_FALSE(skeleton.SetSkin("3"));
    // The texture's figure is 2 * 10 = 20 wide, so its arm is 40. The texture has all the parts,
    // yet just the arm appears, because the rig's own choice still holds.
    EXPECT_THAT(Widths(skeleton), ElementsAre(40));
    // The arm's pivot at 10 plus half the body's way of 100: the animation went on through the
    // change of texture and skin.
    EXPECT_NEAR(skeleton.Pose().front().transform(ArtPoint{10, 0}).x, 60, 0.01);
    // The bounds stay those of the rig's own arm, which runs from 10 to 14 in skin 2, whatever
    // texture is on.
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
    // Both skins draw the head, so the later one wins with 2. The body comes from the first and
    // the hat from the second.
    EXPECT_THAT(Widths(skeleton), ElementsAre(2, 3, 4));
}

TEST(Skeleton, UnsoundDataIsRefused) {
    const auto sound = nlohmann::json::parse(RigOf(Figure + "rig a; figure")->Encode());
    // One fault at a time: no skins, a parent that comes after its child, references past the end,
    // no duration and no keys.
    for (const auto& [path, value] :
         std::map<std::string, nlohmann::json>{{"/skins", nlohmann::json::array()},
                                               {"/skins/0/bones/1/parent", 2},
                                               {"/skins/0/pieces/0/0", 9},
                                               {"/skins/0/pieces/0/1", 9},
                                               {"/animations/0/duration", 0},
                                               {"/animations/0/tracks/0/keys", nlohmann::json::array()}}) {
        auto broken = sound;
        // at() throws if the path isn't there, so a renamed member fails the test instead of
        // quietly adding a new one.
        broken.at(nlohmann::json::json_pointer(path)) = value;
        EXPECT_FALSE(SkeletonData::Decode(broken.dump())) << path;
    }
}

TEST(Skeleton, PaintingADrawingLeavesItsStrokesNoLarger) {
    // A disc of 40,000 corners, whose painted form would be some 800 kB.
    std::string corners;
    for (int corner = 0; corner < 40'000; ++corner) {
        const double angle = corner * 2 * std::numbers::pi / 40'000;
        corners += fmt::format("{:.4f},{:.4f} ", 50 + 40 * std::cos(angle), 50 + 40 * std::sin(angle));
    }
    const Drawing drawing(fmt::format(R"(<polygon fill="#3a6" points="{}"/>)", corners));
    const Strokes& strokes = drawing.GetStrokes();
    const auto held = [] {
        const struct mallinfo2 heap = mallinfo2();
        // Large blocks may be mapped outside the ordinary heap, so both figures are added. As
        // doubles they can also shrink without wrapping around.
        return double(heap.uordblks + heap.hblkhd);
    };
    // Taken after the strokes exist, so that just what painting leaves behind is measured.
    const double before = held();
    {
        // The image keeps its painter's engine, and that its buffers, for as long as it lives.
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(2, 2);
        strokes.Paint(painter, drawing.Bounds());
        painter.end();
        // Doubled in scale, the disc's centre at 50 lands on pixel 100. The check proves that
        // something was painted.
        EXPECT_EQ(image.pixelColor(100, 100), QColor("#3a6"));
    }
    EXPECT_LT(held() - before, 100'000);
}

TEST(Skeleton, AtRestTheIdleLoopAndTheSwayingBonesHoldWhileWhatFlowsGoesOn) {
    Skeleton skeleton(RigOf(R"(
rig a
  part smoke 0 0
    move y 0 -20 secs=2 ease=linear
    move alpha 0 1 0 secs=2
    ~rect ink 0 0 10 10
  part flag 0 0
    move rot -10 10 -10 secs=2
    ~rect ink 0 0 10 10
  part body 0 0
    ~rect ink 0 0 10 10
  anim idle 2
    body y 0 -8 0
  anim notice 2
    body x 0 100 ease=linear
)"));
    skeleton.Play("idle", true);
    skeleton.Advance(0.5f);
    // A copy, so that advancing further can't change what the later poses are compared with.
    const auto before = skeleton.Pose();
    const unsigned revision = skeleton.Revision();
    // The false puts the figure at rest: the idle animation and the swinging turn stop, while
    // movement in position and alpha given by `move` goes on.
    skeleton.Advance(0.5f, false);
    const auto& now = skeleton.Pose();
    EXPECT_GT(skeleton.Revision(), revision);
    EXPECT_NE(now[0].transform.y, before[0].transform.y) << "smoke rises";
    EXPECT_NE(now[0].alpha, before[0].alpha) << "and fades with it";
    EXPECT_EQ(now[1].transform.a, before[1].transform.a) << "the flag holds";
    EXPECT_EQ(now[2].transform.y, before[2].transform.y) << "the loop holds";
    skeleton.Advance(0.5f);
    EXPECT_NE(skeleton.Pose()[2].transform.y, before[2].transform.y) << "and goes on where it stopped";
    // Another loop, as one that asks to be noticed, goes on.
    skeleton.Play("notice", true);
    // Both samples, at 0.3 and 0.6 seconds, lie within the first 2 second round, so x can't have
    // jumped back to 0 between them.
    skeleton.Advance(0.3f, false);
    const float noticed = skeleton.Pose()[2].transform.x;
    skeleton.Advance(0.3f, false);
    EXPECT_GT(skeleton.Pose()[2].transform.x, noticed);

    // With nothing that flows, resting changes nothing, so nothing is drawn again.
    Skeleton still(RigOf("rig b\n  part body 0 0\n    ~rect ink 0 0 10 10\n  anim idle 2\n    body y 0 -8 0"));
    still.Play("idle", true);
    // Read after Play(), so that starting the animation is not mistaken for a change made at rest.
    const unsigned stillRevision = still.Revision();
    still.Advance(0.5f, false);
    EXPECT_EQ(still.Revision(), stillRevision);
}
