// Measures the shipped game for scripts/bench, which sets it beside a bare window and prints the ratios. Each command
// prints its figures as "name value" lines.

#include "bench/bare_window.h"
#include "bench/hosts.h"
#include "bench/innings.h"
#include "bench/measure.h"
#include "career/innings.h"
#include "framework/events/ctr_mat_event_queue.h"
#include "framework/events/generic_events.h"
#include "platform/sdl/folders.h"
#include "screens/store/menu_iap_store.h"
#include "support/saves.h"

#include <fmt/format.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <span>

// POSIX leaves this declaration to the program. launch copies the list and adds its own variables
// to it.
extern char** environ;

namespace kiv::bench {
namespace {

constexpr const char* USAGE = R"(usage: kiv-bench COMMAND [ARGUMENTS]

  launch RUNS PROGRAM [ARGUMENTS]  milliseconds from starting PROGRAM to its first frame on screen
  frames INNINGS STORAGE BARE      how long a match frame takes in the real window, and in turns with it a
                                   frame of the bare window's program BARE
  tour STORAGE                     the most memory used over every screen, in the real window
  soak INNINGS                     the memory in use after 10 innings and after INNINGS, without a window
  headless INNINGS                 frames a second without a window, on one core
)";

/// A line on standard error for each innings, when KIV_BENCH_TELL is set.
void tell(World& world, int played, int frames)
{
    if (!std::getenv("KIV_BENCH_TELL"))
        return;
    // The namespace is spelled out because callers and this file also use the name innings for
    // plain counts.
    const Innings& state = kiv::innings(world);
    fmt::print(stderr, "innings {}: {} frames, {} runs in {} balls, {} howzats; {:.1f} MB in use, {:.1f} at the most\n",
               played, frames, state.runs, state.ballsFaced, state.howzats, memory_mb("VmRSS"), memory_mb("VmHWM"));
}

// Starts the program the given number of times with a preloaded library that replaces
// SDL_RenderPresent. At its first present the library writes the time to the marker file and ends
// the program, so each run costs one start. The median and the fastest run are printed.
int launch(std::span<char*> arguments)
{
    const int runs = std::stoi(arguments[0]);
    // The arguments run to the end of argv, which closes with a null pointer, so the tail can
    // serve as the child's own argument list without a copy.
    char** program = arguments.data() + 1;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    // The process id in the name keeps two benchmarks running at once from sharing a marker.
    const std::string marker =
        (std::filesystem::temp_directory_path() / fmt::format("kiv-bench-{}", getpid())).string();
    const std::string preload = "LD_PRELOAD=" + (self.parent_path() / "kiv-bench-first-frame.so").string();
    const std::string told = "KIV_BENCH_FIRST_FRAME=" + marker;
    // The list holds bare pointers into preload and told, so both strings must outlive the last
    // spawn and stay unchanged.
    std::vector<char*> environment{const_cast<char*>(preload.c_str()), const_cast<char*>(told.c_str())};
    for (char** variable = environ; *variable; ++variable)
        environment.push_back(*variable);
    environment.push_back(nullptr);

    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        // A marker left from the run before would otherwise be read as this run's time if the
        // program ended without a frame.
        std::filesystem::remove(marker);
        timespec start{};
        clock_gettime(CLOCK_MONOTONIC, &start);
        pid_t child = 0;
        if (posix_spawn(&child, program[0], nullptr, nullptr, program, environment.data()) != 0)
            throw std::runtime_error{fmt::format("cannot start {}", program[0])};
        int status = 0;
        // The status is not looked at: a marker with a number in it is the proof that a frame was
        // shown.
        waitpid(child, &status, 0);
        std::ifstream told_back{marker};
        long long shown = 0;
        if (!(told_back >> shown))
            throw std::runtime_error{fmt::format("{} ended without showing a frame", program[0])};
        // Both processes read the same monotonic clock, so the two moments can be subtracted. A
        // start at 5.2 s and a frame at 5,450,000,000 ns give 250,000,000 ns, or 250 ms.
        times.push_back(static_cast<double>(shown - (start.tv_sec * 1'000'000'000LL + start.tv_nsec)) / 1e6);
    }
    std::filesystem::remove(marker);
    fmt::print("launch_ms {:.2f}\nlaunch_fastest_ms {:.2f}\n", percentile(times, 0.5),
               *std::ranges::min_element(times));
    return 0;
}

// Plays innings in the window and times the frames from the laying of each table on. The frames
// that play_innings runs first, to get past the splash and messages, go by game.frame() directly
// and so enter neither list.
int frames(std::span<char*> arguments)
{
    // A block of the bare window's frames after every block of the game's, so that a change in the machine's load
    // falls on both alike; the blocks are short beside the seconds over which the load changes.
    constexpr std::size_t GAME_BLOCK = 200;
    constexpr int BARE_BLOCK = 40;
    const int innings = std::stoi(arguments[0]);
    const Catalogue catalogue{asset_folder()};
    WindowedGame game{catalogue, arguments[1], seasoned_save(), 1};
    BareWindow bare{arguments[2]};
    // One block before the first innings, so that there are bare times to compare with even when
    // the match has fewer than 200 frames.
    bare.frames(BARE_BLOCK);
    std::vector<double> match;
    // A frame that shows only black is not seen to take its time, and it waits for pictures being decoded as a frame
    // on the clock waits for its time: it is counted apart.
    std::vector<double> blank;
    int stuck = 0;
    for (int played = 0; played < innings; ++played) {
        const std::size_t before = match.size();
        // The block is counted in match frames, and a blank frame returns before the check, so it
        // cannot set off the same block twice. With 450 match frames the bare window draws after
        // 200 and 400, which with the first block makes 120 frames.
        stuck += !play_innings(game, played, [&] {
            const double took = game.frame();
            if (game.frame_blank())
                return blank.push_back(took);
            match.push_back(took);
            if (match.size() % GAME_BLOCK == 0)
                bare.frames(BARE_BLOCK);
        });
        tell(game.world(), played, static_cast<int>(match.size() - before));
        // The pictures, letters and surfaces in video memory should not grow with the innings either.
        if (played == 1 || played + 1 == innings)
            fmt::print("window_memory_after_{}_mb {:.1f}\n", played + 1, memory_mb("VmRSS"));
    }
    fmt::print("match_window {}x{}\nmatch_peak_mb {:.1f}\n", game.window_size().width, game.window_size().height,
               memory_mb("VmHWM"));
    fmt::print("match_frames {}\nmatch_frame_median_ms {:.3f}\nmatch_frame_p999_ms {:.3f}\nmatch_frame_worst_ms "
               "{:.3f}\nmatch_stuck_innings {}\nmatch_hitches {}\n",
               match.size(), percentile(match, 0.5), percentile(match, 0.999), percentile(match, 1), stuck,
               game.hitches());
    fmt::print("blank_frames {}\nblank_frame_worst_ms {:.3f}\n", blank.size(),
               blank.empty() ? 0 : percentile(blank, 1));
    // A reference into bare, which finish() leaves as it is: it ends the helper and answers with
    // its closing lines, which are printed after the bare times.
    const std::vector<double>& yardstick = bare.times();
    fmt::print("bare_frames {}\nbare_frame_median_ms {:.3f}\nbare_frame_p999_ms {:.3f}\nbare_frame_worst_ms {:.3f}\n{}",
               yardstick.size(), percentile(yardstick, 0.5), percentile(yardstick, 0.999), percentile(yardstick, 1),
               bare.finish());
    return 0;
}

// Walks through the screens, the store, two innings and the rm_20_OB match in one process, so that
// the peak at the end covers everything, the first launch included.
int tour(std::span<char*> arguments)
{
    constexpr int FRAMES_A_SCREEN = 300;
    const Catalogue catalogue{asset_folder()};
    // A first launch: the splash, and the making of a character.
    int first_launch_hitches = 0;
    {
        // This game lives in a block of its own, so that its window is gone before the next one
        // opens on the same folder. Its hitches must be taken out before the block ends.
        WindowedGame game{catalogue, arguments[0], "", 1};
        run_frames(game, FRAMES_A_SCREEN * 2);
        first_launch_hitches = game.hitches();
    }
    WindowedGame game{catalogue, arguments[0], seasoned_save(), 1};
    for (const Room room : {rm_splash, rm_startscreen, rm_profile_create, rm_characters, rm_options, rm_game_mode,
                            rm_pregame, rm_ad_transition}) {
        game.world().room_goto(room);
        run_frames(game, FRAMES_A_SCREEN);
        if (std::getenv("KIV_BENCH_TELL"))
            fmt::print(stderr, "sent to {}, left in {}; {:.1f} MB in use, {:.1f} at the most\n", room_name(room),
                       room_name(game.world().room()), memory_mb("VmRSS"), memory_mb("VmHWM"));
        // The store is opened by a call and not by a room in the list, so it gets its own frames
        // here, before the last room.
        if (room == rm_pregame) {
            open_store(game.world(), [](World&) {});
            run_frames(game, FRAMES_A_SCREEN);
        }
    }
    for (int innings = 0; innings < 2; ++innings) {
        const int before = game.frames();
        play_innings(game, innings);
        tell(game.world(), innings, game.frames() - before);
    }
    // As the mode's button takes the player there, half a second after the tap.
    mat_event_create<eve_room_goto>(game.world(), 0.5 * game.world().room_speed(), UNQUEUED, rm_20_OB);
    frames_until(game, 600, [&] { return game.world().room() == rm_20_OB; });
    // This match does not go through play_innings, so the review has to be marked as used here
    // too. A lost one would hold the table until LONGEST_INNINGS runs out.
    kiv::innings(game.world()).drsAlreadyUsedThisGame = true;
    const int before = game.frames();
    frames_until(game, LONGEST_INNINGS, [&] { return innings_over(game.world()); });
    tell(game.world(), 2, game.frames() - before);
    fmt::print("peak_mb {:.1f}\ntour_hitches {}\n", memory_mb("VmHWM"), first_launch_hitches + game.hitches());
    return 0;
}

// Compares the memory in use early with that at the end, so that growth from innings to innings
// shows. Counting starts at 1, so played is the number of innings finished when the figures are
// taken.
int soak(std::span<char*> arguments)
{
    constexpr int EARLY = 10;
    const int innings = std::stoi(arguments[0]);
    const Catalogue catalogue{asset_folder()};
    HeadlessGame game{catalogue, seasoned_save(), 1};
    int stuck = 0;
    for (int played = 1; played <= innings; ++played) {
        const int before = game.frames();
        stuck += !play_innings(game, played);
        tell(game.world(), played, game.frames() - before);
        // The journal would grow with every innings and pass for a leak in the game.
        game.forget_journal();
        if (played == EARLY)
            fmt::print("memory_after_{}_mb {:.2f}\n", EARLY, memory_mb("VmRSS"));
    }
    fmt::print("memory_after_{}_mb {:.2f}\nsoak_stuck_innings {}\n", innings, memory_mb("VmRSS"), stuck);
    return 0;
}

// Measures the game's speed alone, bound to one core so that the figure does not depend on how
// many the machine has.
int headless(std::span<char*> arguments)
{
    // One core, the first that this process may use.
    cpu_set_t cores;
    sched_getaffinity(0, sizeof cores, &cores);
    int core = 0;
    // The process may be barred from core 0: with cores 2 and 3 allowed, the search stops at 2.
    while (!CPU_ISSET(core, &cores))
        ++core;
    CPU_ZERO(&cores);
    CPU_SET(core, &cores);
    // Done before the game is built, because threads started later inherit the binding and those
    // already running would not.
    sched_setaffinity(0, sizeof cores, &cores);

    const int innings = std::stoi(arguments[0]);
    const Catalogue catalogue{asset_folder()};
    HeadlessGame game{catalogue, seasoned_save(), 1};
    for (int played = 0; played < innings; ++played) {
        play_innings(game, played);
        game.forget_journal();
    }
    // Loading and the player's decisions are outside this time: 120,000 frames in 40,000 ms are 40
    // seconds, or 3,000 frames a second.
    const double seconds = game.game_milliseconds() / 1000;
    fmt::print("headless_frames {}\nheadless_frames_a_second {:.0f}\n", game.frames(), game.frames() / seconds);
    return 0;
}

} // namespace
} // namespace kiv::bench

// Answers 0 when a command has run, 1 when it threw, and 2 with the usage text when the command is
// unknown or lacks arguments.
int main(int argc, char* argv[])
{
    using namespace kiv::bench;
    // Skips the program's name, and gives an empty span when argc is 0.
    const std::span<char*> arguments{argv + std::min(argc, 1), argv + argc};
    const std::pair<const char*, int (*)(std::span<char*>)> commands[] = {
        {"launch", launch}, {"frames", frames}, {"tour", tour}, {"soak", soak}, {"headless", headless}};
    // The fewest arguments for each command, in the order of the table above; a new command needs
    // its entry in both. More are let through, as launch passes the rest to its program.
    const std::size_t wanted[] = {2, 3, 1, 1, 1};
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        if (arguments.empty() || arguments[0] != std::string_view{commands[i].first})
            continue;
        if (arguments.size() - 1 < wanted[i])
            break;
        try {
            return commands[i].second(arguments.subspan(1));
        } catch (const std::exception& failure) {
            std::cerr << "kiv-bench: " << failure.what() << '\n';
            return 1;
        }
    }
    std::cerr << USAGE;
    return 2;
}
