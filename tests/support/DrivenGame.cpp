/*
 * Plays the game in another process by sending it one command per line and reading one line of
 * JSON for each. Everything goes through Try, so commands and answers stay in step.
 */
#include "support/DrivenGame.h"

namespace {

// The order is prefix, program, arguments: `env`, `A=1`, the driver, then its own options.
std::vector<std::string> CommandWith(std::vector<std::string> arguments, std::vector<std::string> prefix) {
    prefix.push_back(Program("quillhaven-drive"));
    arguments.insert(arguments.begin(), prefix.begin(), prefix.end());
    return arguments;
}

} // namespace

std::string Program(std::string_view name) {
    // The programs are looked for beside the running test, whatever the working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// Passing no input, rather than an empty one, keeps the pipe open for commands.
DrivenGame::DrivenGame(const std::vector<std::string>& arguments, const std::vector<std::string>& prefix)
    : process(CommandWith(arguments, prefix), std::nullopt) {}

Json DrivenGame::Try(const std::string& command) {
    process.WriteLine(command);
    return ParseJson(process.ReadLine());
}

void DrivenGame::Do(const std::vector<std::string>& commands) {
    for (const std::string& command : commands)
        if (const Json answer = Try(command); !BoolField(answer, "ok"))
            throw std::runtime_error(fmt::format("{}: {}", command, StringField(answer, "error")));
}

std::vector<std::string> DrivenGame::Texts() {
    return Try("texts").at("texts");
}

Json DrivenGame::Control(const std::string& name) {
    for (const Json answer = Try("controls"); const Json& control : answer.at("controls"))
        if (control.at("name") == name) return control;
    return nullptr;
}
