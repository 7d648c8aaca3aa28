/*
 * Offers the packer as a command line with four subcommands: two write output and two print
 * reports. The subcommands' callbacks run inside app.parse, once the options have been stored, and
 * read the folders, the grade and the band by reference from main. Bad arguments and refused
 * content both reach main as exceptions, which it turns into a message and an exit code.
 */
#include "pack/Pack.h"
#include "pack/design/ArtIndex.h"
#include "pack/design/Economy.h"
#include "pack/questions/BankReport.h"

#include <CLI/CLI.hpp>

namespace {

using namespace pack;

void PrintPacing(const Folders& folders) {
    // Even this report needs the art compiler's output, because LoadDesign takes an ArtIndex. The
    // simulation begins at the base `starter`, one of those that LoadBases loads by name.
    const Design design = LoadDesign(folders.content, ArtIndex(folders.art));
    const Pacing pacing = SimulateChild(design, design.bases.at("starter"), 20'000);
    fmt::print("hall level  answers  longest wait on the way\n");
    // The row for hall level 3 shows longestWait.at(2); `at` throws if there is no such entry.
    for (const auto& [level, answers] : pacing.answersToHallLevel)
        fmt::print("{:10}  {:7}  {}\n", level, answers, pacing.longestWait.at(level - 1));
}

void PrintShelf(std::string_view name, const std::vector<Passage>& passages, bool detailed) {
    GradeReport report = MeasureGrade(passages);
    fmt::print("{}: {} passages, {} with a picture, {:.0f} words (fewest {}, median {:.0f}, most {}), reading level "
               "{:.1f}\n ",
               name, report.passages, report.pictures, report.meanWords, report.fewestWords, report.medianWords,
               report.mostWords, report.meanLevel);
    // The divisor is at least 1, so a shelf without questions shows 0 % instead of dividing by
    // zero; 3 of 12 questions give 25 %.
    const auto share = [&](int count) { return 100.0 * count / std::max(1, report.questions); };
    for (const auto& type : QuestionTypes)
        fmt::print(" {} {} ({:.0f} %);", report.byType[type.type], type.written, share(report.byType[type.type]));
    fmt::print("\n ");
    for (const auto& [skill, count] : report.bySkill) fmt::print(" {} {} ({:.0f} %);", count, skill, share(count));
    fmt::print("\n ");
    for (const auto& [genre, count] : report.byGenre) fmt::print(" {} {};", count, genre);
    // Kept at 1 or more for the same reason, as it divides the echoing keys below.
    const int choices = std::max(1, report.byType[QuestionType::Choice]);
    fmt::print(
        "\n  the longest option scores {:.0f} %, the shortest {:.0f} %; {} of {} choices ({:.0f} %) have the key "
        "that shares the most words with the passage; {} true, {} false\n",
        100 * report.longestOptionScore, 100 * report.shortestOptionScore, report.echoingKeys, choices,
        100.0 * report.echoingKeys / choices, report.trueAnswers, report.falseAnswers);
    fmt::print("  give-aways: the key is the longest option in {} of {} choices; the title's words mark {} of {} "
               "main-idea keys; \"always\", \"never\", \"all\" or \"only\" in {} true and {} false statements, "
               "{} right and {} wrong options; {} headings written as paragraphs\n",
               report.longestKeys, choices, report.titleEchoingMainIdeas, report.mainIdeaChoices, report.absoluteTrue,
               report.absoluteFalse, report.absoluteRightOptions, report.absoluteWrongOptions, report.bareHeadings);

    if (!detailed) return;
    for (const Passage& passage : passages) {
        // A shelf of one passage, so its means are that passage's own figures.
        const GradeReport one = MeasureGrade({passage});
        fmt::print(
            "  {:4.0f} words, level {:4.1f}, {} questions, longest {:3.0f} %, shortest {:3.0f} %, {} echoing  {}\n",
            one.meanWords, one.meanLevel, one.questions, 100 * one.longestOptionScore, 100 * one.shortestOptionScore,
            one.echoingKeys, passage.file.string());
    }
}

// Prints every shelf and every shortfall before it fails, so the whole report can be read even
// when the command ends with an error. Any shortfall makes the exit code 1, which lets a script
// use this as a check.
void PrintBank(const Folders& folders, int detailedGrade, const std::string& detailedBand) {
    const Bank bank = LoadBank(folders.content);
    const Campaign campaign = LoadCampaign(folders.content, bank);
    for (const auto& [grade, passages] : bank)
        PrintShelf(fmt::format("grade {}", grade), passages, grade == detailedGrade);
    for (const auto& [band, passages] : campaign)
        PrintShelf(fmt::format("campaign {}", band), passages, band == detailedBand);
    std::vector<std::string> shortfalls = Shortfalls(bank);
    std::ranges::move(Shortfalls(campaign), std::back_inserter(shortfalls));
    for (const std::string& shortfall : shortfalls) fmt::print("{}\n", shortfall);
    Require(shortfalls.empty(), "the bank and the campaign fall short in {} ways", shortfalls.size());
}

} // namespace

int main(int argc, char** argv) {
    // Filled before the options are declared: capture_default_str puts the present values into the
    // help, and an option that is not given leaves its folder as it is.
    Folders folders = BuildFolders();
    // Stays 0 unless --grade is given. The option accepts only 1 to TopGrade, so 0 cannot be asked
    // for.
    int grade = 0;
    std::string band;

    CLI::App app("Checks Quillhaven's content and packs it for the game and its server.");
    // Exactly one subcommand is required. Subcommands inherit the fallthrough setting when they
    // are added, so it has to be set before them; it allows `data --output DIR` as well as
    // `--output DIR data`.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--content", folders.content, "The sources")->capture_default_str();
    app.add_option("--art", folders.art, "The output of quillhaven-art")->capture_default_str();
    app.add_option("--output", folders.output, "Where the packed content goes")->capture_default_str();
    app.add_subcommand("data", "Pack all but the sounds")->callback([&] { PackData(folders); });
    app.add_subcommand("sounds", "Render the sounds and the music")->callback([&] { PackSounds(folders); });
    app.add_subcommand("pacing", "Tell how fast a simulated child gets on")->callback([&] { PrintPacing(folders); });
    auto* questions =
        app.add_subcommand("questions", "Report on the question bank and the campaign's passages")->callback([&] {
            PrintBank(folders, grade, band);
        });
    // These two belong to `questions` alone. They are declared after its callback, which does no
    // harm, as the callback runs only when parsing is done.
    questions->add_option("--grade", grade, "List this grade's passages")->check(CLI::Range(1, TopGrade));
    questions->add_option("--band", band, "List this band's campaign passages")
        ->check(CLI::IsMember(std::vector<std::string>(Bands.begin(), Bands.end())));

    try {
        app.parse(argc, argv);
        // By now the chosen subcommand has done its work.
        return 0;
    } catch (const CLI::ParseError& error) {
        // ParseError is itself a std::exception and so must be caught first. A call for help
        // arrives here too; app.exit prints it and returns 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        // Pushes out the report so far, so that it stands before the error when both streams go to
        // one place.
        std::fflush(stdout);
        fmt::print(stderr, "quillhaven-pack: {}\n", error.what());
        return 1;
    }
}
