/*
 * Starts morvex-server as a child process and learns its address from the first line that it
 * prints. The constructor waits for that line on a pipe, so once it returns the server has said
 * where it listens. The destructor and the failure path share kill(), which reaps the child and
 * clears pid_, so a second call does nothing.
 */
#include "support/server_process.hpp"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace morvex {
namespace {

std::string readLine(int file) {
    std::string line;
    for (char byte; ::read(file, &byte, 1) == 1 && byte != '\n';) line += byte;
    return line;
}

} // namespace

ServerProcess::ServerProcess(const std::filesystem::path& database, std::vector<std::string> arguments) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "morvex-server";
    arguments.insert(arguments.begin(), {program, "--db", database});
    if (std::ranges::count(arguments, "--port") == 0) arguments.insert(arguments.end(), {"--port", "0"});
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL); // a test that crashes leaves no server behind
        ::dup2(output[1], STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(output[1]);
    // If the exec fails, the child's exit closes the last write end, and this returns an empty
    // line instead of waiting.
    const std::string greeting = readLine(output[0]);
    ::close(output[0]);
    if (!greeting.starts_with("listening on ")) {
        // No destructor runs for an object whose constructor throws, so the child is reaped here.
        kill();
        throw std::runtime_error("morvex-server did not start");
    }
    address_ = greeting.substr(greeting.rfind(' ') + 1);
}

void ServerProcess::kill() {
    // A failed fork's -1 or the cleared 0 would make ::kill signal far more than one process.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
}

} // namespace morvex
