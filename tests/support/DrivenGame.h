#pragma once

#include "engine/json/Json.h"
#include "support/ChildProcess.h"

#include <filesystem>

/// The full path of one of the programs that were built with this test.
std::string Program(std::string_view name);

/// The whole game in a process of its own, played through `quillhaven-drive`: for what must outlast a restart.
class DrivenGame {
public:
    /// `prefix` comes before the program, such as `env` and the variables that it sets.
    explicit DrivenGame(const std::vector<std::string>& arguments, const std::vector<std::string>& prefix = {});

    /// Sends one command, and gives its answer.
    Json Try(const std::string& command);
    /// Sends commands, and throws at the first that fails.
    void Do(const std::vector<std::string>& commands);
    std::vector<std::string> Texts();
    /// The record that `controls` gives of the visible control with this name; null when there is none.
    Json Control(const std::string& name);

    ChildProcess process;
};
