/*
 * Runs parsed lines in order, building each command from its line and the current environment just
 * before it acts. RunLine handles what needs the raw line, RunCommand the rest, and
 * RunDrawingCommand takes over while `canvas` is set. Temporary changes go through Override and
 * Scope, whose destructors undo them even when a mistake is thrown. Definitions and calls point
 * into the lines kept in `sources`, so those must stay in place while the names are in use.
 */
#include "art/compiler/Interpreter.h"

#include <utility>

#include <fmt/format.h>

namespace art {
namespace {

namespace fs = std::filesystem;

constexpr size_t DeepestCall = 64;

/// The `_*.art` files of the file's folder and of those above it up to the one named "art", outermost first.
std::vector<fs::path> SharedFilesFor(const fs::path& file) {
    // For /x/art/birds/duck.art this collects birds, then art; the reverse walk below lets birds
    // redefine what art set. Without a folder named art, only the file's own folder is kept.
    std::vector<fs::path> folders{fs::absolute(file).lexically_normal().parent_path()};
    while (folders.back().filename() != "art" && folders.back().has_relative_path())
        folders.push_back(folders.back().parent_path());
    if (folders.back().filename() != "art") folders.resize(1);

    std::vector<fs::path> shared;
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        const std::set<fs::path> entries{fs::directory_iterator(*folder), {}};
        for (const fs::path& entry : entries)
            if (entry.extension() == ".art" && entry.filename().string().starts_with('_')) shared.push_back(entry);
    }
    return shared;
}

/// Gives a variable another value until the end of the C++ block.
template <class T>
class Override {
public:
    // The new value is copied into the parameter before the old one is moved out, so a variable
    // can be overridden with itself just to be restored later.
    Override(T& variable, T value) : variable(variable), old(std::exchange(variable, std::move(value))) {}
    ~Override() { variable = std::move(old); }

private:
    T& variable;
    T old;
};

} // namespace

/// Forgets the variables, paints and definitions that were made during its life.
class Interpreter::Scope {
public:
    explicit Scope(Interpreter& of)
        : of(of),
          variables(of.environment.variables.Mark()),
          materials(of.materials.Mark()),
          definitions(of.definitions.Mark()) {}
    ~Scope() {
        of.environment.variables.Rewind(variables);
        of.materials.Rewind(materials);
        of.definitions.Rewind(definitions);
    }

private:
    Interpreter& of;
    size_t variables, materials, definitions;
};

void Interpreter::RunFile(const fs::path& file) {
    openFiles = {file};
    // Inserting into a std::map moves no element, so `lines` stays valid while the includes add
    // theirs.
    const auto& lines = sources[file] = ReadSource(file);
    for (const fs::path& shared : SharedFilesFor(file)) Include(shared);
    RunLines(lines);
}

// Runs the file in the includer's scope, so its paints and definitions stay after the return. Its
// declarations meet an empty handler and make nothing.
void Interpreter::Include(const fs::path& file) {
    if (openFiles.size() > DeepestCall) throw Mistake("files include each other without end");
    // Parsed once but run at each include: reading it again would destroy lines that definitions
    // still point to.
    if (!sources.contains(file)) sources[file] = ReadSource(file);
    auto files = openFiles;
    files.push_back(file);
    const Override opened(openFiles, files);
    const Override<DeclarationHandler> ignoring(declare, [](Interpreter&, Command&) {});
    RunLines(sources[file]);
}

// Variables that stand at the time of the call stay visible beneath the bindings. The random state
// starts from 1 for each skin, so variants do not differ by chance. `variables` must hold "skin",
// or `at` throws after the drawing.
SkeletonData Interpreter::DrawSkin(const Command& declaration, const Bindings& variables) {
    Canvas fresh;
    const Override drawing(canvas, &fresh);
    const Override sameChances(environment.randomState, uint32_t{1});
    const Scope scope(*this);
    for (const auto& [name, value] : variables) environment.variables.Set(name, value);
    RunLines(declaration.line.block);
    return fresh.Finish(variables.at("skin"));
}

void Interpreter::RunBlock(const std::vector<Line>& block) {
    const Scope scope(*this);
    RunLines(block);
}

void Interpreter::RunLines(const std::vector<Line>& lines) {
    // Starts as true so that an "elif" or "else" with no "if" before it in this block is skipped.
    bool branchTaken = true;
    for (const Line& line : lines) {
        try {
            RunLine(line, branchTaken);
        } catch (const Mistake& mistake) {
            // PlacedMistake is no Mistake, so the outer RunLines calls let it pass and only the
            // innermost place is put in front.
            throw PlacedMistake(line.place + ": " + mistake.what());
        }
    }
}

void Interpreter::RunLine(const Line& line, bool& branchTaken) {
    const std::string& first = line.words.front();
    if (first == "if" || first == "elif" || first == "else") {
        if (first == "if") branchTaken = false;
        // Once a branch has run, later conditions are not evaluated. After a false "if" and a true
        // "elif", an "else" returns on the flag alone.
        if (branchTaken || (first != "else" && !IsTrue(line.rest, environment))) return;
        branchTaken = true;
        // What a branch sets holds after it, so that a condition can choose paints and sizes.
        RunLines(line.block);
    } else if (first == "def") {
        if (line.words.size() < 2) throw Mistake("\"def\" needs a name");
        definitions.Set(line.words[1], &line);
    } else if (first == "svg" && canvas) {
        canvas->AddSvg(Expand(line.rest, environment));
    } else {
        Command command(line, environment);
        RunCommand(command);
    }
}

void Interpreter::RunCommand(Command& command) {
    const std::string& name = command.name;
    if (name == "let") {
        environment.variables.Set(command.Argument(0, "a name"), command.From(1));
    } else if (name == "paint") {
        materials.Set(command.Argument(0, "a name"), ReadMaterial(Pieces(command.From(1)), materials));
    } else if (name == "for") {
        RunLoop(command);
    } else if (name == "include") {
        Include((openFiles.back().parent_path() / command.Argument(0, "a file")).lexically_normal());
    } else if (inAnimation && Canvas::IsTrack(command)) {
        canvas->AddTrack(command);
    } else if (name == "body" && command.arguments.empty() && !canvas) {
        RunBody();
    } else if (name == "asset" || name == "texture" || name == "rig" || name == "config") {
        if (canvas) throw Mistake("\"" + name + "\" cannot stand inside a drawing");
        // Leaves before the check for unused options, because the empty handler of an included
        // file reads none.
        return declare(*this, command);
    } else if (canvas) {
        const Override restore(canvas->state, canvas->state);
        RunDrawingCommand(command);
    } else if (const auto* definition = definitions.Find(name)) {
        RunDefinition(**definition, command);
    } else {
        throw Mistake("\"" + name + "\" is not a command outside a drawing");
    }
    command.RefuseOtherOptions();
}

void Interpreter::RunDrawingCommand(Command& command) {
    const std::string& name = command.name;
    const std::vector<Line>& block = command.line.block;
    if (const auto* definition = definitions.Find(name)) return RunDefinition(**definition, command);

    canvas->Place(command);
    if (Canvas::IsShape(name)) {
        if (!block.empty()) throw Mistake("lines are indented below a shape");
        canvas->AddShape(command, materials);
    } else if (name == "group" || name == "flat" || name == "part") {
        if (name == "flat") canvas->state.transform = canvas->state.transform * Affine::Ground();
        if (name == "part") canvas->AddBone(command);
        RunBlock(block);
    } else if (name == "mirror") {
        RunMirror(block);
    } else if (name == "merge") {
        RunMerge(block);
    } else if (name == "anim") {
        canvas->StartAnimation(command);
        const Override animating(inAnimation, true);
        RunBlock(block);
    } else if (name == "move") {
        canvas->AddMotion(command);
    } else if (name == "only" || name == "except") {
        (name == "only" ? canvas->only : canvas->except) = Pieces(command.From(0));
    } else if (name == "body") {
        RunBody();
    } else {
        throw Mistake("there is no command \"" + name + "\"");
    }
}

// With one variable each word is one value; with more, words are split, so "x,y" over "1,2" and
// "3,4" makes two turns. "0.5..2" gives 0.5 and 1.5, and "3..1" gives no value and so no turn.
void Interpreter::RunLoop(const Command& command) {
    const auto names = Pieces(command.Argument(0, "a variable"));
    std::vector<std::string> values;
    for (size_t i = 1; i < command.arguments.size(); ++i) {
        const std::string& word = command.arguments[i];
        const size_t dots = word.find("..");
        if (dots == word.npos) {
            std::ranges::copy(names.size() > 1 ? Pieces(word) : std::vector{word}, std::back_inserter(values));
            continue;
        }
        const double last = Number(word.substr(dots + 2));
        for (double n = Number(word.substr(0, dots)); n <= last; ++n) values.push_back(Print(n));
    }
    // The test for no names must come first, as a remainder by zero is undefined.
    if (names.empty() || values.size() % names.size() != 0) throw Mistake("the values do not fill the variables");
    for (size_t i = 0; i < values.size();) {
        const Scope scope(*this);
        for (const std::string& name : names) environment.variables.Set(name, values[i++]);
        RunLines(command.line.block);
    }
}

void Interpreter::RunMirror(const std::vector<Line>& block) {
    for (const char* side : {"1", "-1"}) {
        const Scope scope(*this);
        environment.variables.Set("side", side);
        RunLines(block);
        // Flips the second side; the flip after that one is undone when RunCommand restores the
        // state.
        canvas->state.transform = canvas->state.transform * Affine::Scale(-1, 1);
    }
}

void Interpreter::RunMerge(const std::vector<Line>& block) {
    // A merge inside a merge runs its block once, in the pass already under way. The outermost
    // runs it for outlines and again for fills, and resets the random state between them so that
    // both passes get the same chances.
    if (canvas->state.pass == Canvas::Pass::Whole) {
        const Override sameChances(environment.randomState, environment.randomState);
        canvas->state.pass = Canvas::Pass::Outlines;
        RunBlock(block);
        canvas->state.pass = Canvas::Pass::Fills;
    }
    RunBlock(block);
}

void Interpreter::RunDefinition(const Line& definition, Command& command) {
    if (calls.size() > DeepestCall) throw Mistake("\"" + command.name + "\" calls itself without end");
    const size_t parameters = definition.words.size() - 2;
    if (command.arguments.size() > parameters)
        throw Mistake(fmt::format("\"{}\" takes at most {} values", command.name, parameters));

    const Scope scope(*this);
    Call call{&command.line.block};
    for (size_t i = 0; i < parameters; ++i) {
        const std::string& word = definition.words[i + 2];
        const size_t length = OptionNameLength(word);
        const std::string name = length ? word.substr(0, length) : word;
        // Values fill the parameters from the left, and the remaining parameters are looked up as
        // options by name.
        std::optional<std::string> value = i < command.arguments.size() ? command.arguments[i] : command.Take(name);
        if (!value && !length) throw Mistake(fmt::format("\"{}\" needs a value for {}", command.name, name));
        if (const std::string* hidden = environment.variables.Find(name)) call.hidden[name] = *hidden;
        // The default is expanded now, so it can use the parameters set before it.
        environment.variables.Set(name, value ? *value : Expand(word.substr(length + 1), environment));
    }
    if (canvas) canvas->Place(command);

    calls.push_back(std::move(call));
    try {
        RunLines(definition.block);
    } catch (const PlacedMistake& mistake) {
        calls.pop_back();
        throw PlacedMistake(fmt::format("{}\n    called from {}", mistake.what(), command.line.place));
    }
    calls.pop_back();
}

void Interpreter::RunBody() {
    if (calls.empty()) throw Mistake("\"body\" stands outside a definition");
    const Call call = calls.back();
    // The lines belong to the caller, so they run without the innermost call: a "body" among them
    // means the one handed to the caller's own definition.
    const Override outer(calls, std::vector(calls.begin(), calls.end() - 1));
    const Scope scope(*this);
    // Only the hiding by parameters is undone; other variables set inside the definition stay
    // visible to the body.
    for (const auto& [name, value] : call.hidden) environment.variables.Set(name, value);
    RunLines(*call.body);
}

} // namespace art
