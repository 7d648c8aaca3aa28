/*
 * Plays a short clip, encoded on the spot and served by a scripted peer, and checks the order of
 * the player's events. The fixture records prepared, ended and failed in one list, and the tests
 * wait in real time for that list or the player's state to change.
 */
#include "engine/runtime/Templates.h"
#include "engine/storage/DataFolder.h"
#include "engine/video/VideoPlayer.h"
#include "support/ChildProcess.h"
#include "support/RealTime.h"
#include "support/ScriptedPeer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using namespace testing;

// Ref is written with leading colons below because the testing namespace, opened above, has a Ref
// of its own.
struct Video : Test {
    Video() {
        Templates::Register<VideoPlayer>("Video", "engine/ui/Kit/Video.qml");
        player = Templates::Create<VideoPlayer>("Video", &Object::Root());
        player->OnPrepared.AddForever([this] { events.push_back("prepared"); });
        player->OnEnded.AddForever([this] { events.push_back("ended"); });
        player->OnFailed.AddForever([this] { events.push_back("failed"); });
    }

    ScriptedPeer peer;
    RealTime time;
    ::Ref<VideoPlayer> player;
    std::vector<std::string> events;
};

TEST_F(Video, StreamsToItsEndAndCostsNothingBefore) {
    const TempFolder folder;
    const auto file = folder.Path() / "clip.webm";
    // Fifteen frames at the source's usual 30 a second make the half second that Length is checked
    // against.
    ChildProcess encoder({"gst-launch-1.0", "-q", "videotestsrc", "num-buffers=15", "!", "vp8enc", "!", "webmmux", "!",
                          "filesink", "location=" + file.string()});
    ASSERT_EQ(encoder.Wait(), 0);
    peer.On("/clip.webm", {.body = ReadFile(file).value()});
    // Looks at the libraries mapped into this process. It has to come before the first Prepare,
    // which may load them.
    EXPECT_THAT(ReadFile("/proc/self/maps").value(), Not(HasSubstr("Multimedia")));

    player->Prepare(peer.Url("clip.webm"));
    // Play is asked for before the video is ready and must take effect once it is.
    player->Play();
    // A failure ends the wait too, so the list below shows what happened instead of the test
    // running into a timeout.
    ASSERT_TRUE(time.Until([&] { return events.size() == 2 || player->HasFailed(); }));
    EXPECT_THAT(events, ElementsAre("prepared", "ended"));
    EXPECT_NEAR(player->Length(), 0.5, 0.1);
    EXPECT_FALSE(player->IsPlaying());

    // Closing a window in the middle of its video must be safe too.
    player->PrepareFile(file);
    player->Play();
    ASSERT_TRUE(time.Until([&] { return player->IsPlaying(); }));
    player->Destroy();
    EXPECT_TRUE(time.Settle());
}

TEST_F(Video, FailsOnWhatIsMissingOrNoVideoOrNotOnTheWeb) {
    peer.On("/page", {.body = "<html>" + std::string(5000, ' ') + "</html>"});
    // A path the peer has no answer for, a page that is no video, and an address that is not on
    // the web. One player takes all three, so it must recover from each failure.
    for (const std::string& url : {peer.Url("missing"), peer.Url("page"), std::string("file:///etc/passwd")}) {
        events.clear();
        player->Prepare(url);
        ASSERT_TRUE(time.Until([&] { return player->HasFailed(); })) << url;
        EXPECT_THAT(events, ElementsAre("failed")) << url;
    }
}
