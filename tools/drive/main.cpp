/*
 * Turns lines on standard input into calls on a Driver and prints one line of JSON for each. main
 * sets up the game, then the driver with its window, then starts the game and hands over to Serve,
 * which splits each line into a command and its Arguments and lets Perform run it. A command that
 * fails with Driver::Failure is answered with its error and the session goes on; other exceptions
 * end the program with status 1.
 */
#include "app/Game.h"
#include "core/Config.h"
#include "driver/Driver.h"
#include "driver/Pupil.h"
#include "engine/json/Json.h"
#include "engine/runtime/Application.h"
#include "engine/ui/HostWindow.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

namespace {

/// What follows a command's name on its line.
class Arguments {
public:
    explicit Arguments(const std::string& line) : rest(line) {}

    // Takes the next value between blanks, so repeated calls walk along the line. A word that
    // isn't a number fails like a missing one.
    template <class T>
    T Next() {
        T value{};
        if (!(rest >> value)) throw Driver::Failure("a number is missing");
        return value;
    }
    // Limits the size in both directions: with 1000, both 1000 and -1000 pass and 1001 fails.
    float Number(float limit) {
        const auto value = Next<float>();
        if (std::abs(value) > limit) throw Driver::Failure(fmt::format("{} is out of range", value));
        return value;
    }
    // Braces evaluate from left to right, so x is read before y.
    Vector2 Point() { return {Number(1e5), Number(1e5)}; }
    // Gives the whole line whatever has been read from it, blanks included: "tap Play now" looks
    // for "Play now".
    std::string Text() const {
        if (rest.str().empty()) throw Driver::Failure("the command needs an argument");
        return rest.str();
    }

private:
    std::istringstream rest;
};

Json Describe(const std::vector<Driver::Control>& controls) {
    Json list = Json::array();
    // The names bind by position, so their order has to follow the fields of Driver::Control.
    for (const auto& [name, text, enabled, covered, rect] : controls) {
        const auto whole = [](float pixels) { return std::lround(pixels); };
        list.push_back({{"name", name},
                        {"text", text},
                        {"enabled", enabled},
                        {"covered", covered},
                        {"rect", {whole(rect.x), whole(rect.y), whole(rect.width), whole(rect.height)}}});
    }
    return list;
}

// Fills `answer` in place with whatever the command returns. The table is built anew for each call
// because its entries capture this call's arguments and answer; nothing in it runs until the name
// has been found.
void Perform(Driver& driver, const std::string& command, Arguments in, Json& answer) {
    const auto cell = [&] {
        const Vector2 place = in.Point();
        return driver.LocateCell(place.x, place.y);
    };
    // Takes a way to read a point, so that screen points and cells share the code. Both ends are
    // read before the drag starts, so a missing number moves nothing.
    const auto drag = [&](auto point) {
        const Vector2 from = point();
        driver.Drag(from, point());
    };
    const std::map<std::string, std::function<void()>> commands{
        {"texts", [&] { answer["texts"] = driver.Texts(); }},
        {"controls", [&] { answer["controls"] = Describe(driver.Controls()); }},
        {"tap", [&] { driver.Tap(in.Text()); }},
        {"tap-at", [&] { driver.TapAt(in.Point()); }},
        {"drag", [&] { drag([&] { return in.Point(); }); }},
        {"wheel", [&] { driver.Wheel(int(in.Number(1000))); }},
        {"tap-cell", [&] { driver.TapAt(cell()); }},
        {"drag-cell", [&] { drag(cell); }},
        {"answer", [&] { answer["correct"] = Pupil(driver).Answer(in.Text() != "wrong"); }},
        {"type", [&] { driver.Type(in.Text()); }},
        {"key", [&] { driver.Key(in.Text()); }},
        {"wait", [&] { driver.Wait(in.Number(86400)); }},
        {"until", [&] { driver.Until(in.Text()); }},
        {"shot", [&] { driver.Shot(in.Text()); }},
        {"quit", [&] { driver.Quit(); }},
    };
    if (!commands.contains(command)) throw Driver::Failure(fmt::format("there is no command \"{}\"", command));
    commands.at(command)();
}

void Serve(Driver& driver) {
    // IsQuitting is asked first, so that after "quit" the loop ends without waiting for another
    // line.
    for (std::string line; !Application::IsQuitting() && std::getline(std::cin, line);) {
        const std::size_t blank = line.find(' ');
        Json answer{{"ok", true}};
        try {
            // Without a blank, substr(0, npos) is the whole line and the arguments are empty.
            Perform(driver, line.substr(0, blank), Arguments(blank == line.npos ? "" : line.substr(blank + 1)), answer);
        } catch (const Driver::Failure& failure) {
            // Replaces the whole answer, so nothing that the failed command had already put in is
            // left.
            answer = {{"ok", false}, {"error", failure.what()}};
        }
        // Comes before the answer is printed, so a real window has had its chance to show the
        // result when the reader gets the line.
        if (!Application::IsQuitting()) driver.ShowNow();
        // Text that isn't valid UTF-8 gets replacement characters, where dump would otherwise
        // throw. endl flushes, which a reader waiting at a pipe needs.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    driver.Quit();
}

// `extra` catches anything after the height: "1280x720" reads 2 values and passes, "1280x720p"
// reads 3 and is refused. Five digits at most are read for each side, so neither can overflow.
Driver::Options WithSize(Driver::Options options, const std::string& size) {
    char extra = 0;
    const bool read = std::sscanf(size.c_str(), "%5dx%5d%c", &options.width, &options.height, &extra) == 2;
    if (!read || std::min(options.width, options.height) < 64 || std::max(options.width, options.height) > 8192)
        throw std::runtime_error("--size takes a width and a height from 64 to 8192, such as 1280x720");
    return options;
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App commandLine(
        "Plays Quillhaven, headless unless asked for a window: one command a line in, one line of JSON out.");
    Game::Options game;
    Driver::Options options;
    std::string size = "1920x1080";
    commandLine.add_option("--data-dir", game.dataFolder, "Where progress is kept");
    commandLine.add_option("--config", game.configFile, "A server's client.json, in place of the embedded server");
    commandLine.add_option("--size", size, "The window, as WxH");
    commandLine.add_option("--seed", options.seed, "For the game's random source");
    bool window = false;
    commandLine.add_flag("--window", window, "Opens a real window on the display, drawn as the game draws its own");
    try {
        // Success covers requests such as --help, which print and end with 0. Real mistakes in the
        // arguments go on to the handler at the bottom.
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& done) {
        return commandLine.exit(done);
    }
    Game running(game);
    options.headless = !window;
    options.renderer = Config::Get("renderer");
    // Declared before driver and so destroyed after it: Qt ends once the driver and its window are
    // gone, on an exception too, while the game still exists.
    const struct EndQt {
        ~EndQt() { HostWindow::EndProcess(); }
    } endQt;
    Driver driver(WithSize(options, size));
    running.Start();
    Serve(driver);
} catch (const std::exception& error) {
    std::cerr << "quillhaven-drive: " << error.what() << '\n';
    return 1;
}
