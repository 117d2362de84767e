/*
 * Starts a helper program with pipes on its standard input and output and talks to it a line at a
 * time. Each call of frames() sends a count and blocks until one line of that many times comes
 * back. finish() closes the request pipe, which the helper meets as end of input, then reads its
 * last lines and reaps it; no frames can be asked for after that.
 */
#include "bench/bare_window.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

extern char** environ;

namespace kiv::bench {
namespace {

std::string read_line(std::FILE* from)
{
    std::string line;
    for (int letter = std::fgetc(from); letter != EOF && letter != '\n'; letter = std::fgetc(from))
        line += static_cast<char>(letter);
    return line;
}

} // namespace

BareWindow::BareWindow(const std::filesystem::path& program)
{
    int to[2] = {-1, -1}, from[2] = {-1, -1};
    if (pipe(to) != 0 || pipe(from) != 0)
        throw std::runtime_error{"cannot talk to the bare window"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, from[1], STDOUT_FILENO);
    // The child works through the duplicates alone. If it kept to[1] open, its own input would not
    // end when the parent closes its end.
    for (const int end : {to[0], to[1], from[0], from[1]})
        posix_spawn_file_actions_addclose(&actions, end);
    const std::string path = program.string();
    char* arguments[] = {const_cast<char*>(path.c_str()), const_cast<char*>("serve"), nullptr};
    const int failed = posix_spawn(&child_, path.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(to[0]);
    close(from[1]);
    to_ = fdopen(to[1], "w");
    from_ = fdopen(from[0], "r");
    if (failed != 0 || !to_ || !from_)
        throw std::runtime_error{fmt::format("cannot start {}", path)};
}

BareWindow::~BareWindow()
{
    try {
        if (child_ != 0)
            finish();
    } catch (const std::exception&) {
        // Ending after a failure of the benchmark's own, which is what gets reported.
    }
}

void BareWindow::frames(int count)
{
    fmt::print(to_, "{}\n", count);
    std::fflush(to_);
    std::istringstream line{read_line(from_)};
    const std::size_t before = times_.size();
    for (double took = 0; line >> took;)
        times_.push_back(took);
    // An ended helper gives an empty line, so no times are added and a count of 40 is not met.
    if (times_.size() - before != static_cast<std::size_t>(count))
        throw std::runtime_error{"the bare window stopped drawing"};
}

std::string BareWindow::finish()
{
    std::fclose(to_);
    std::string figures;
    for (std::string line = read_line(from_); !line.empty(); line = read_line(from_))
        figures += line + '\n';
    std::fclose(from_);
    int status = 0;
    waitpid(child_, &status, 0);
    // Cleared before the status is judged, so that a throw here does not make the destructor close
    // both streams again.
    child_ = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error{"the bare window failed"};
    return figures;
}

} // namespace kiv::bench
