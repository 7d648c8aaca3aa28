/*
 * Pins down what masking takes out of texts and addresses and what it must leave readable. Each
 * test hands a literal or generated text to MaskSecrets or MaskUrl and compares the result. Values
 * given to RememberSecret are state that later MaskSecrets calls share, so the test that uses them
 * holds a GameRun.
 */
#include "net/Masking.h"

#include "core/GameRun.h"
#include "engine/text/Strings.h"

#include <gmock/gmock.h>

TEST(Masking, HidesSecretsAndKeepsTheRest) {
    // Masking works on broken JSON too: the cut-off "name":"Mia loses its value and gains a
    // closing quote. A number or an array becomes a quoted string.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"username":"mia","password": "a\"b","grade":3})", R"({"username":"#","password": "#","grade":3})"},
        {R"({"classCode":1234,"enabledUsers":["a"],"name":"Mia)", R"({"classCode":"#","enabledUsers":"#","name":"#")"},
        {R"({"code":401,"message":"{\"parentEmail\":\"x\"}"})", R"({"code":401,"message":"{\"parentEmail\":\"#\"}"})"},
        {"sent JWT abc.de-f.g_h and eyJhbGciOiJIUzI1NiJ9.e30.x twice", "sent JWT # and # twice"},
        {"quillhaven://login/google?token=JWT+a.b.c&x=1", "quillhaven://login/google?token=#&x=1"},
        {"write to mia.k+1@school.example today", "write to # today"},
        {"http://h/api/sw/class/OWL42 failed", "http://h/api/sw/class/# failed"},
        {"http://h/friend/info/mia?card=true", "http://h/friend/info/#?card=true"},
        {"http://h/class-level?top=50&classCode=OWL42&period=x", "http://h/class-level?top=50&classCode=#&period=x"},
        {"Invalid JWT token format.", "Invalid JWT token format."},
    };
    // The table writes # for MaskedValue, so a case cannot hold a # of its own.
    for (const auto& [text, masked] : cases) EXPECT_EQ(MaskSecrets(text), ReplaceAll(masked, "#", MaskedValue));
}

TEST(Masking, RememberedValuesGoWhereverTheyStandAsWords) {
    // What is remembered is kept for the run.
    GameRun run;
    RememberSecret("Mia K");
    RememberSecret("ann");
    RememberSecret("");
    // Matching ignores case and takes %20 for a space. The empty value remembered above changes
    // nothing.
    EXPECT_EQ(MaskSecrets("mia k cannot join /Mia%20K, Ann"), "masked-value cannot join /masked-value, masked-value");
}

TEST(Masking, CopesWithAHugeAnswer) {
    const std::string filler(500'000, 'a');
    const std::string masked = MaskSecrets(filler + R"( {"token":")" + filler + R"(hunter2"})");
    EXPECT_FALSE(Contains(masked, "hunter2"));
    EXPECT_TRUE(masked.starts_with(filler));
}

TEST(Masking, AnAddressIsCutDownToItsRoute) {
    // The query is dropped and the number is masked. In the next address v2 stays, although it
    // holds a digit.
    EXPECT_EQ(MaskUrl("https://host/hero/lvl/42?x=1"), "https:/host/hero/lvl/masked-value");
    EXPECT_EQ(MaskUrl("https://host/scene/5f1d7f3e9b1e8a0017c0ffee/v2"), "https:/host/scene/masked-value/v2");
}
