/*
 * Compiles small art sources from text and checks the results at each stage: expanded expressions,
 * reported mistakes, drawn bounds, and the bundles and asset list that packing writes. Mistakes
 * are collected in the compiled result instead of being thrown, so a test can look at them beside
 * the variants that did succeed. Packing is checked by reading the files back with the same types
 * that load bundles elsewhere.
 */
#include "art/compiler/Expression.h"
#include "art/compiler/Pack.h"
#include "engine/bundles/Bundle.h"
#include "engine/storage/DataFolder.h"
#include "world/ArtSource.h"

using namespace testing;

TEST(ArtCompiler, WorksOutExpressions) {
    art::Environment environment;
    environment.variables.Set("n", "-2");
    environment.variables.Set("fur", "gold");
    // With n = -2, 1+n*3 is -5 and (1-n)/2 is 1.5, while $n outside braces is put in as text. A
    // word that is no number stays a word, so fur.l becomes gold.l. pick counts from 0 and wraps
    // around: 4 among three choices is 1, hence b. In the last case -n is 2 and max(-2, 1) is 1.
    for (const auto& [text, expected] :
         std::map<std::string, std::string>{{"{1+n*3}", "-5"},
                                            {"{(1-n)/2},$n", "1.5,-2"},
                                            {"{n<0 && fur==gold ? fur.l : #fff}", "gold.l"},
                                            {"{pick(4,a,b,c)}", "b"},
                                            {"{X(1,0)} {Y(1,0)}", "35.355 -25"},
                                            {"M{-n}h{max(n,cos(0))}", "M2h1"}})
        EXPECT_EQ(art::Expand(text, environment), expected) << text;
}

TEST(ArtCompiler, NamesTheLineOfAMistakeAndKeepsTheRest) {
    for (const auto& [line, message] :
         std::map<std::string, std::string>{{"blob 1", "no command \"blob\""},
                                            {"circle mauve 0 0 5", "no paint \"mauve\""},
                                            {"circle ink 0 0", "does not take 2 numbers"},
                                            {"circle ink 0 0 $r", "no variable \"r\""},
                                            {"circle ink 0 0 {1/0}", "no finite value"},
                                            {"circle ink 0 0 5 width=2", "no option \"width\""},
                                            {"path ink M0,0 L<", "is not a path"},
                                            {"anim a 1; root x .8:1 .2:0", "must rise"},
                                            {"again", "without end"}}) {
        const auto compiled = CompileText("def again; again\nrig bad\n  " + line + "\nrig good\n  circle ink 0 0 5");
        EXPECT_THAT(compiled.mistakes, ElementsAre(AllOf(HasSubstr("test.art:4"), HasSubstr(message)))) << line;
        // The faulty rig is dropped whole, and the one after it is still compiled.
        EXPECT_THAT(compiled.variants, ElementsAre(Field(&art::Variant::name, "good")));
    }
    EXPECT_THAT(CompileText("rig twin\nrig twin").mistakes, ElementsAre(HasSubstr("already made")));
    // With back=1 the plain name "ko" is refused; the packing test below uses "ko-down", from
    // which "ko-up" is made.
    EXPECT_THAT(CompileText("asset troop 1 ko back=1").mistakes, ElementsAre(HasSubstr("\"down\"")));
}

TEST(ArtCompiler, ScalesShapesButNotTheirOutlines) {
    // The radius becomes 10 * 3 = 30, but the outline of 2 stays as it is and adds 1 on each side.
    // That gives 100 - 31 = 69 on the left and 31 at the bottom; a scaled outline would give 67
    // and 33.
    const ArtBounds bounds = SpriteOf("def dot r=5\n circle ink 0 0 $r w=2\nrig a\n dot 10 at=100,0 scale=3")->Bounds();
    EXPECT_NEAR(bounds.left, 69, 0.01);
    EXPECT_NEAR(bounds.bottom, 31, 0.01);
}

TEST(ArtCompiler, PacksEveryVariantUnderTheNameTheGameAsksFor) {
    const TempFolder folder;
    // The width shows the level and the height the look, so the bounds of a packed sprite tell
    // which variant it is. The block is defined in one file and used in another, in a folder
    // below.
    Written(folder / "art/_shared.art", "paint ink #000\ndef block; ~rect ink 0 0 {level*10} {look==ice ? 2 : 1}");
    Written(folder / "art/things/all.art", "asset building 7 hall levels=1,4 looks=ice baseUiY=2.5; block\n"
                                           "asset troop 1 ko-down back=1; block\n"
                                           "texture avatartext 3 avatartext-3 back=1; block");
    const art::Compiled compiled = art::Compile({folder / "art"});
    ASSERT_THAT(compiled.mistakes, IsEmpty());
    art::Pack(compiled, folder / "out");

    const auto bundle = [&](const char* name) {
        // value() throws when the file is missing or can't be decoded, which fails the test.
        return Bundle::Decode(ReadFile(folder / "out/bundles" / name).value()).value();
    };
    for (const char* name : {"building/hall", "building/hall-ice", "buildingskel/7/4/down", "troop/ko-up"}) {
        const auto rig = SkeletonData::FromBundle(bundle(name));
        ASSERT_TRUE(rig) << name;
        // The sources define no animation at all, so both must have been added along the way.
        EXPECT_TRUE(rig->HasAnimation("idle") && rig->HasAnimation("tap")) << "every rig idles and answers a tap";
    }
    EXPECT_TRUE(Sprite::FromBundle(bundle("avatartext/avatartext-3-up")));
    // Level 4 makes the block 4 * 10 = 40 wide, and the ice look makes it 2 high.
    EXPECT_EQ(Sprite::FromBundle(bundle("buildingtext/7/4/ice/down"))->Bounds(), (ArtBounds{0, 0, 40, 2}));

    const auto assets = nlohmann::json::parse(*ReadFile(folder / "out/assets.json"));
    EXPECT_EQ(assets.at(1), R"({"assetId": "hall-ice", "type": "building", "id": 7, "name": "hall", "skinId": "ice",
        "baseUiY": 2.5, "path": "hall-ice", "hasUpAnimation": false, "isLeveled": true, "levels": [
        {"level": 1, "path": "1", "skin": "default"}, {"level": 4, "path": "4", "skin": "default"}]})"_json);
}
