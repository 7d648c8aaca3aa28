/*
 * Starts the built programs as child processes and checks how they treat bad input: a bad start
 * ends with one line and exit code 1, while a bad command to a running driver gets an error answer
 * and the driver carries on.
 */
#include "engine/storage/DataFolder.h"
#include "support/DrivenGame.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::StartsWith;

TEST(Programs, ABadOptionOrFileGetsOneClearLine) {
    const TempFolder folder;
    WriteFileAtomically(folder / "broken.json", "{\"api\": ");
    WriteFileAtomically(folder / "empty.json", "{}");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"quillhaven --bogus", "--bogus"},
        {"quillhaven --data-dir empty.json", "empty.json"},
        {"quillhaven --data-dir data --config absent.json", "absent.json"},
        {"quillhaven --data-dir data --config broken.json", "broken.json"},
        {"quillhaven --data-dir data --config empty.json", "\"api\""},
        {"quillhaven --data-dir data", "no display"},
        {"quillhaven-drive --data-dir data --size 3x", "--size"},
    };
    for (const auto& [command, clue] : cases) {
        SCOPED_TRACE(command);
        // Runs inside the folder, so the relative names in the cases resolve there. The display
        // variables are unset to make the plain start fail for lack of a display. The shell joins
        // $0, the programs' folder, to the command, and sends errors to the pipe that ReadLine
        // reads.
        ChildProcess program({"env", "-C", folder.Path(), "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u",
                              "QT_QPA_PLATFORM", "sh", "-c", "\"$0\"" + command + " 2>&1", Program("")});
        EXPECT_THAT(program.ReadLine(), AllOf(StartsWith("quillhaven"), HasSubstr(clue)));
        // Nothing may follow the one line.
        EXPECT_EQ(program.ReadLine(), "");
        EXPECT_EQ(program.Wait(), 1);
    }
}

TEST(Programs, TheDriverAnswersEveryLineAndSurvivesBadOnes) {
    const TempFolder folder;
    // Unreadable preferences must not keep the game from reaching its sign-in form.
    WriteFileAtomically(folder / "preferences.json", "\x01 not preferences");
    DrivenGame game({"--data-dir", folder.Path(), "--size", "1024x600"});
    game.Do({"until #SignIn", "shot " + (folder / "shot.png").string()});
    EXPECT_THAT(ReadFile(folder / "shot.png").value(), StartsWith("\x89PNG"));
    for (const char* line : {"", "dance", "tap", "tap #Nothing", "tap-at 5", "wait soon", "key Bogus", "tap-cell 1 1",
                             "shot /no/such/folder.png", "until \xff"}) {
        const Json answer = game.Try(line);
        EXPECT_EQ(answer.at("ok"), false) << line;
        EXPECT_NE(answer.at("error"), "");
    }
    game.Do({"quit"});
    EXPECT_EQ(game.process.Wait(), 0);
}
