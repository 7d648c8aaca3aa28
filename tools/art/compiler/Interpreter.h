#pragma once

#include <functional>
#include <map>

#include "art/compiler/Canvas.h"

namespace art {

/// Runs one art file: its variables, loops, conditions, definitions and includes. Drawing commands go to a canvas,
/// and each declaration goes to the handler, which calls `DrawSkin` for every variant that it wants.
class Interpreter {
public:
    using Bindings = std::map<std::string, std::string>;
    using DeclarationHandler = std::function<void(Interpreter&, Command&)>;

    explicit Interpreter(DeclarationHandler declare) : declare(std::move(declare)) {}

    void RunFile(const std::filesystem::path& file);
    /// Runs the declaration's block with these variables, as a rig of the one skin that `skin` names.
    SkeletonData DrawSkin(const Command& declaration, const Bindings& variables);

private:
    class Scope;
    struct Call {
        const std::vector<Line>* body;
        /// The caller's variables that the parameters hide, which its body should see again.
        Bindings hidden;
    };

    void Include(const std::filesystem::path& file);
    void RunBlock(const std::vector<Line>& block);
    void RunLines(const std::vector<Line>& lines);
    void RunLine(const Line& line, bool& branchTaken);
    void RunCommand(Command& command);
    void RunDrawingCommand(Command& command);
    void RunLoop(const Command& command);
    void RunMirror(const std::vector<Line>& block);
    void RunMerge(const std::vector<Line>& block);
    void RunDefinition(const Line& definition, Command& command);
    void RunBody();

    DeclarationHandler declare;
    std::map<std::filesystem::path, std::vector<Line>> sources;
    std::vector<std::filesystem::path> openFiles;
    Environment environment;
    Materials materials;
    Scoped<const Line*> definitions;
    std::vector<Call> calls;
    Canvas* canvas = nullptr;
    bool inAnimation = false;
};

} // namespace art
