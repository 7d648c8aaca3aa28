/*
 * Runs all tests and turns each log entry of level Exception into a test failure, unless expected
 * exceptions are declared at that moment.
 */
#include "engine/runtime/Loop.h"
#include "engine/ui/HostWindow.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Log::OnEntry().AddForever([](const Log::Entry& entry) {
        if (entry.level == Log::Level::Exception && !ExpectedExceptions::current) ADD_FAILURE() << entry.message;
    });
    const int result = RUN_ALL_TESTS();
    Loop::Shutdown();
    HostWindow::EndProcess();
    return result;
}
