#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace kiv::bench {

/// The bare window's program, kept running beside the game and asked for its frames in blocks between the game's,
/// so that both are timed under the same load.
class BareWindow {
public:
    explicit BareWindow(const std::filesystem::path& program);
    BareWindow(const BareWindow&) = delete;
    ~BareWindow();

    /// Draws that many frames, while the game waits, and keeps their times.
    void frames(int count);
    const std::vector<double>& times() const { return times_; }
    /// Ends the program; answers the "name value" lines that it printed last.
    std::string finish();

private:
    pid_t child_ = 0;
    std::FILE* to_ = nullptr;
    std::FILE* from_ = nullptr;
    std::vector<double> times_;
};

} // namespace kiv::bench
