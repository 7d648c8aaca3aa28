/*
 * Takes a pupil through nine questions, saving a snapshot of each one filled in and another after
 * checking; the seventh and eighth pass false to Fill.
 */
#include "driver/Pupil.h"
#include "support/Journey.h"

TEST_F(Journey, Look) {
    Play();
    Pupil pupil(driver);
    pupil.Open();
    for (int i = 0; i < 9; ++i) {
        driver.Wait(0.5);
        if (i == 0) Snapshot("passage");
        pupil.Fill(pupil.LookUp(), i != 6 && i != 7);
        Snapshot(fmt::format("q{}", i));
        pupil.Check();
        driver.Wait(i == 0 ? 0.4 : 2);
        Snapshot(fmt::format("a{}", i));
        pupil.Next();
    }
    pupil.Leave();
    std::cout << SavedBase()["gameClock"] << "\n";
}
