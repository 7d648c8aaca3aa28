/*
 * Reads one of three subcommands, compiles the chosen art once, and hands the result to the
 * matching writer. The two picture commands fill the same `sources` and `only`, while pack takes a
 * single folder and leaves `only` empty, which keeps every declaration. Mistakes are printed
 * before anything is written, and once compiling is done they decide both whether bundles are
 * packed and the exit code.
 */
#include <CLI/CLI.hpp>
#include <QGuiApplication>

#include "art/cli/Film.h"
#include "art/cli/Sheet.h"
#include "art/compiler/Pack.h"

namespace {

bool Report(const art::Compiled& compiled) {
    for (const std::string& mistake : compiled.mistakes) fmt::print(stderr, "{}\n", mistake);
    return compiled.mistakes.empty();
}

} // namespace

// The try covers the whole body, so an exception from compiling or writing ends as one line on
// stderr and exit code 1.
int main(int argc, char** argv) try {
    CLI::App options("Packs Quillhaven's art, or shows it on a contact sheet. See docs/art.md.");
    options.require_subcommand(1);
    std::vector<std::filesystem::path> sources;
    std::string only;
    art::SheetOptions sheet;
    std::filesystem::path root, output;

    CLI::App* sheetCommand = options.add_subcommand("sheet", "Draw a labelled contact sheet");
    sheetCommand->add_option("sources", sources, "Art files or folders")->required()->check(CLI::ExistingPath);
    sheetCommand->add_option("-o,--output", sheet.file, "The picture to write");
    sheetCommand->add_option("--only", only, "Only art whose name contains this");
    sheetCommand->add_option("--variant", sheet.variant, "Only variants whose label contains this: L4, back, a look");
    sheetCommand->add_option("--anim", sheet.animation, "Show frames of this animation; * matches any ending");
    sheetCommand->add_option("--frames", sheet.frames, "Frames of each animation")->check(CLI::Range(1, 60));
    sheetCommand->add_option("--cell", sheet.cell, "The size of each picture")->check(CLI::Range(32, 4000));
    sheetCommand->add_option("--width", sheet.width, "The width of the sheet");

    art::FilmOptions film;
    CLI::App* filmCommand = options.add_subcommand("film", "Write the frames of one drawing's animation as pictures");
    filmCommand->add_option("sources", sources, "Art files or folders")->required()->check(CLI::ExistingPath);
    filmCommand->add_option("--only", only, "The drawing whose name contains this")->required();
    filmCommand->add_option("-o,--output", film.folder, "The folder to write frame000.png and on into");
    filmCommand->add_option("--anim", film.animation, "The animation to film");
    filmCommand->add_option("--fps", film.fps, "Frames a second")->check(CLI::Range(1, 60));
    filmCommand->add_option("--width", film.width, "Of each frame, in pixels")->check(CLI::Range(16, 4000));
    filmCommand->add_option("--height", film.height, "Of each frame, in pixels")->check(CLI::Range(16, 4000));
    filmCommand->add_option("--view", film.view, "Left, top, width and height of what is filmed")->expected(4);

    CLI::App* packCommand = options.add_subcommand("pack", "Write the bundles and asset configurations");
    packCommand->add_option("root", root, "The folder of all art")->required()->check(CLI::ExistingDirectory);
    packCommand->add_option("output", output, "The folder to fill")->required();
    // The macro returns from main after a bad command line or a request for help, so past this
    // point exactly one subcommand has been chosen.
    CLI11_PARSE(options, argc, argv);

    const art::Compiled compiled = art::Compile(*packCommand ? std::vector{root} : sources, only);
    const bool sound = Report(compiled);
    // Pictures are drawn even after mistakes, from the variants that did compile. Bundles are held
    // back unless there were none.
    if (*sheetCommand || *filmCommand) {
        // Qt picks its platform plugin while the application is constructed, so this has to come
        // first. With "offscreen" no display is needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps a reference to the count, so it must outlive the application. A
        // count of 1 shows Qt the program name alone and hides the options meant for CLI11.
        int qtArgc = 1;
        const QGuiApplication application(qtArgc, argv);
        if (*sheetCommand) art::WriteSheet(compiled.variants, sheet);
        if (*filmCommand) art::WriteFilm(compiled.variants, film);
    } else if (sound) {
        art::Pack(compiled, output);
    }
    return sound ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "quillhaven-art: {}\n", error.what());
    return 1;
}
