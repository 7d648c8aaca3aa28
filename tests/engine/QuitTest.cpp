/*
 * Asks a running game to quit by closing its window and by two signals, and checks that they share
 * one path. That path raises OnQuitting once, then waits for held delays, but not without end.
 */
#include "driver/Driver.h"
#include "engine/runtime/Application.h"
#include "engine/ui/detail/Host.h"

#include <QQuickWindow>
#include <csignal>
#include <gmock/gmock.h>

// A program quits but once, so each way of asking is tried in a process of its own.
TEST(Quitting, TheWindowAndBothSignalsTakeTheQuitPathWhichWaitsAWhileForWorkInFlight) {
    const std::pair<const char*, void (*)()> ways[] = {
        {"close",
         [] {
             QCloseEvent close;
             QCoreApplication::sendEvent(&Host::Window(), &close);
             EXPECT_FALSE(close.isAccepted()) << "the window closed before the game was ready";
         }},
        {"SIGINT", [] { std::raise(SIGINT); }},
        {"SIGTERM", [] { std::raise(SIGTERM); }},
    };
    for (const auto& [name, ask] : ways) {
        SCOPED_TRACE(name);
        // The macro runs the block in a child process, where failed checks reach the parent only
        // through the exit code. Since _exit flushes nothing, stdout is flushed by hand first. The
        // delay is held throughout: at about 4.9 seconds the game still waits, at about 5.1 it
        // gives up waiting.
        EXPECT_EXIT(
            {
                Driver driver;
                int raised = 0;
                Application::OnQuitting().AddForever([&] { ++raised; });
                const Application::QuitDelay saving = Application::DelayQuit();
                ask();
                driver.Step();
                ask();
                driver.Wait(4.9f);
                EXPECT_EQ(raised, 1);
                EXPECT_TRUE(Application::IsQuitting());
                EXPECT_FALSE(Application::IsReadyToExit());
                driver.Wait(0.2f);
                EXPECT_TRUE(Application::IsReadyToExit()) << "a save that never ends held up the end";
                std::fflush(stdout);
                _exit(HasFailure());
            },
            testing::ExitedWithCode(0), "");
    }
}
