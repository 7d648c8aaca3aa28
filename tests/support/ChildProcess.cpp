#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::string& input) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || write(in[1], input.data(), input.size()) < 0 ||
        (id = fork()) < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        execvp(arguments.front(), arguments.data());
        _exit(127);
    }
    for (const int end : {in[0], in[1], out[1]}) close(end);
    output = fdopen(out[0], "r");
}

ChildProcess::~ChildProcess() {
    if (id > 0) kill(id, SIGKILL);
    Wait();
    std::fclose(output);
}

std::string ChildProcess::ReadLine() {
    std::string line;
    for (int c; (c = std::fgetc(output)) != EOF && c != '\n';) line += static_cast<char>(c);
    return line;
}

int ChildProcess::Wait() {
    int status = 0;
    if (id <= 0 || waitpid(std::exchange(id, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
