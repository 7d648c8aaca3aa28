/*
 * Checks what the engine exchanges with the desktop: links going out, links coming in from another
 * start of the game, and changes of focus. Each test puts a recording callback in place and
 * compares what it collected. Incoming links and focus changes arrive later than the call that
 * causes them, so time or frames must run first.
 */
#include "engine/platform/Platform.h"

#include "driver/Driver.h"
#include "engine/platform/DeepLinks.h"
#include "engine/storage/DataFolder.h"
#include "support/RealTime.h"
#include "support/TempFolder.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Platform, OpensOnlyWebAndStoreLinks) {
    std::vector<std::string> opened;
    Platform::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* url : {"https://example.org/a", "file:///bin/sh", "javascript:alert(1)", "/etc/passwd", "",
                            "market://details?id=x"}) {
        Platform::OpenUrl(url);
    }
    EXPECT_THAT(opened, ElementsAre("https://example.org/a", "market://details?id=x"));
}

TEST(DeepLinks, ReachTheGameThatHasTheDataFolder) {
    const TempFolder home;
    DataFolder::Open(home.Path() / std::string(150, 'a'));
    RealTime time;
    // With no game listening yet, the link is refused, which tells the caller that nobody took it.
    EXPECT_FALSE(DeepLinks::HandOver("quillhaven://too-early"));

    std::vector<std::string> links;
    DeepLinks::OnActivated().AddForever([&](const std::string& link) { links.push_back(link); });
    ASSERT_TRUE(DeepLinks::Listen());
    EXPECT_FALSE(DeepLinks::Listen()) << "a second game took the same folder";
    EXPECT_TRUE(DeepLinks::HandOver("quillhaven://login/google?token=JWT+a.b.c"));
    ASSERT_TRUE(time.Until([&] { return !links.empty(); }));
    EXPECT_THAT(links, ElementsAre("quillhaven://login/google?token=JWT+a.b.c"));
}

TEST(Platform, TellsOfEachChangeOfFocusOnceAndBetweenFrames) {
    Driver driver;
    Platform::StartWatching();
    std::vector<bool> focus;
    Platform::OnFocusChanged().AddForever([&](bool focused) { focus.push_back(focused); });
    // Watching begins as focused, so the first Active is no change. Inactive gives false, Hidden
    // adds nothing, the next Active gives true and the last one repeats it: five signals, two
    // events.
    for (const auto state : {Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationHidden,
                             Qt::ApplicationActive, Qt::ApplicationActive}) {
        emit qGuiApp->applicationStateChanged(state);
    }
    EXPECT_THAT(focus, ElementsAre());
    driver.Step();
    EXPECT_THAT(focus, ElementsAre(false, true));
}
