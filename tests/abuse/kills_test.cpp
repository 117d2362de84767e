// Kills: the real game, run by the driver in a process of its own, is killed at random instants of play, summaries,
// purchases and retirements, and launched again on the same folder. The save it finds is always one that a whole step
// left: the one from before the step that was cut short, or one that the step wrote.
//
// The long form: KIV_ABUSE_KILLS=1000 KIV_ABUSE_SEED=1000 kiv-tests --gtest_filter='Kills.*'

#include "career/specials/special_kind.h"
#include "driver/driver.h"
#include "framework/save/save_keys.h"
#include "screens/pregame/picker.h"
#include "screens/pregame/pregame_buttons.h"
#include "screens/store/menu_iap_store.h"
#include "support/abuse_saves.h"
#include "support/players.h"

#include <csignal>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace kiv {
namespace {

namespace fs = std::filesystem;

struct Setup {
    const char* device;
    const char* profile;
    HeadlessOptions host;
};

const Setup SETUPS[] = {
    {"android", "production", {.device = Device::android}},
    {"desktop", "debug", {.profile = BuildProfile::debug}},
    {"ios", "production", {.device = Device::ios}},
    {"desktop", "production", {}},
};

/// A run of commands for the driver, made by a careless player and a plain one from some point of a career.
struct Scenario {
    const Setup* setup;
    std::uint64_t seed;
    std::string save;
    std::vector<std::string> commands;
};

/// In the pregame, now and then: a pack bought in the store, or a series skipped with the debugging button, which
/// retires the character after the last series.
void run_errand(TestGame& game, std::mt19937_64& random)
{
    World& world = game.world();
    if (world.room() != rm_pregame)
        return;
    if (btn_inc_series* skip = world.first<btn_inc_series>(); skip && skip->is_active && random() % 2) {
        game.tap(*skip);
        return;
    }
    for (obj_card_special_scroll& card : world.all<obj_card_special_scroll>()) {
        if (card.special == SPECIAL_MORE_CARDS && card.is_active && world.view.area.left < card.x &&
            card.x < world.view.area.right) {
            game.tap(card);
            std::vector<btn_iap_buy_pack*> packs;
            for (int wait = 0; wait < 300 && packs.empty(); wait += 10) {
                game.step(10);
                for (btn_iap_buy_pack& pack : world.all<btn_iap_buy_pack>())
                    if (pack.is_active)
                        packs.push_back(&pack);
            }
            if (!packs.empty())
                game.tap(*packs[random() % packs.size()]);
            return;
        }
    }
}

Scenario make_scenario(std::uint64_t seed, long frames)
{
    const std::vector<CareerStage> stages = career_stages();
    Scenario made{&SETUPS[seed % std::size(SETUPS)], seed, stages[seed / std::size(SETUPS) % stages.size()].save, {}};
    HeadlessOptions host = made.setup->host;
    host.seed = seed;
    TestGame game{host, made.save};
    game.transcript = &made.commands;
    PlainPlayer plain{game};
    Abuser abuser{game, seed};
    std::mt19937_64 spells{seed};
    const auto frame = [&] { return game.host().journal.frame; };
    while (frame() < frames) {
        for (const long from = frame(); !in_match(game.world()) && frame() - from < 5'000;) {
            if (spells() % 15 == 0)
                run_errand(game, spells);
            plain.act();
        }
        for (const long from = frame(), spell = std::uniform_int_distribution<long>{50, 1500}(spells);
             frame() - from < spell;)
            abuser.act();
        // Through the summary and on to the next innings.
        for (const long from = frame(); in_match(game.world()) && frame() - from < 20'000;)
            plain.act();
        for (const long from = frame(); frame() - from < 400;)
            plain.act();
    }
    return made;
}

/// Storage in memory that keeps each state of the save file.
class SaveHistory final : public Storage {
public:
    /// Pictures to share are written into the folder, as the driver's own are.
    SaveHistory(const std::string& save, fs::path folder) : folder_{std::move(folder)}
    {
        files_.files[std::string{SAVE_FILE}] = save;
        fs::create_directories(folder_);
    }

    std::vector<std::string> states;

    std::error_code read(std::string_view name, std::string& contents) override { return files_.read(name, contents); }
    std::error_code write(std::string_view name, std::string_view contents) override
    {
        if (name == SAVE_FILE)
            states.emplace_back(contents);
        return files_.write(name, contents);
    }
    bool remove(std::string_view name) override { return files_.remove(name); }
    fs::path path(std::string_view name) const override { return folder_ / name; }

private:
    MemoryStorage files_;
    fs::path folder_;
};

/// What the scenario does to the save: each command's writes, and the file as it stands before it.
struct Reference {
    std::vector<std::string> states;
    /// The states that command i wrote are states[first[i]] up to states[first[i + 1]].
    std::vector<std::size_t> first;
    std::vector<double> seconds;
};

Reference reference(const Scenario& scenario, const fs::path& pictures)
{
    SaveHistory storage{scenario.save, pictures};
    HeadlessOptions host = scenario.setup->host;
    host.seed = scenario.seed;
    Driver driver{test_catalogue(), storage, host};
    Reference made;
    for (const std::string& command : scenario.commands) {
        made.first.push_back(storage.states.size());
        const auto start = std::chrono::steady_clock::now();
        driver.answer(command);
        made.seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    made.first.push_back(storage.states.size());
    made.states = std::move(storage.states);
    return made;
}

/// kiv-drive in a process of its own, spoken to through pipes.
class DriveProcess {
public:
    DriveProcess(const fs::path& folder, const Scenario& scenario)
    {
        int to_child[2];
        int from_child[2];
        if (::pipe2(to_child, O_CLOEXEC) != 0 || ::pipe2(from_child, O_CLOEXEC) != 0)
            throw std::runtime_error{"no pipes"};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, to_child[0], 0);
        posix_spawn_file_actions_adddup2(&actions, from_child[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const std::string seed = std::to_string(scenario.seed);
        const std::string storage = folder.string();
        std::vector<const char*> arguments{KIV_DRIVE,
                                           "--storage",
                                           storage.c_str(),
                                           "--seed",
                                           seed.c_str(),
                                           "--device",
                                           scenario.setup->device,
                                           "--profile",
                                           scenario.setup->profile,
                                           nullptr};
        const int failed =
            posix_spawn(&pid_, KIV_DRIVE, &actions, nullptr, const_cast<char**>(arguments.data()), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(to_child[0]);
        ::close(from_child[1]);
        in_ = to_child[1];
        out_ = from_child[0];
        if (failed)
            throw std::runtime_error{"cannot start " KIV_DRIVE};
    }
    DriveProcess(const DriveProcess&) = delete;
    ~DriveProcess()
    {
        if (pid_ > 0)
            kill();
        ::close(in_);
        ::close(out_);
    }

    void send(std::string_view command)
    {
        std::string line{command};
        line += '\n';
        for (std::string_view left = line; !left.empty();) {
            const ssize_t written = ::write(in_, left.data(), left.size());
            if (written <= 0)
                throw std::runtime_error{"the driver stopped listening"};
            left.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    std::string read_line()
    {
        for (;;) {
            if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            char block[4096];
            const ssize_t count = ::read(out_, block, sizeof block);
            if (count <= 0)
                throw std::runtime_error{"the driver stopped answering"};
            buffer_.append(block, static_cast<std::size_t>(count));
        }
    }

    std::string answer(std::string_view command)
    {
        send(command);
        return read_line();
    }

    void kill()
    {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

    /// Ends its input, as the app is closed, and gives its exit status.
    int close()
    {
        ::close(in_);
        in_ = -1;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid_ = 0;
    int in_ = -1;
    int out_ = -1;
    std::string buffer_;
};

std::string read_file(const fs::path& path)
{
    std::ifstream in{path, std::ios::binary};
    return {std::istreambuf_iterator<char>{in}, {}};
}

/// A value's text in the file as written: empty when it is not there.
std::string value(const std::string& text, int section, int key)
{
    const std::size_t heading = text.find(fmt::format("[{}]\n", section));
    if (heading == std::string::npos)
        return {};
    const std::size_t line = text.find(fmt::format("\n{}=", key), heading);
    if (line == std::string::npos || line > text.find("\n[", heading + 1))
        return {};
    const std::size_t start = line + fmt::formatted_size("\n{}=", key);
    return text.substr(start, text.find('\n', start) - start);
}

double number(const std::string& text, int section, int key)
{
    const std::string written = value(text, section, key);
    return written.empty() ? std::nan("") : std::stod(written);
}

/// What a write did, by what changed in the file.
std::string step_of(const std::string& before, const std::string& after)
{
    const auto changed = [&](int section, int key) {
        return value(before, section, key) != value(after, section, key);
    };
    if (changed(SECTION_PROFILE, PROFILE_NAME))
        return "a retirement or a new character";
    if (changed(SECTION_SERIES, SERIES_NUMBER))
        return "a series advance";
    if (changed(SECTION_PROFILE, PROFILE_MATCHES))
        return "an innings' summary";
    if (changed(SECTION_PROFILE, PROFILE_CARDS_RECEIVED_TOTAL))
        return "a pack's grant";
    return "another save point";
}

/// Empty when the write holds the whole of each step that it holds any of.
std::string half_a_step(const std::string& before, const std::string& after)
{
    const auto was = [&](int section, int key) { return number(before, section, key); };
    const auto now = [&](int section, int key) { return number(after, section, key); };
    const bool retired =
        value(before, SECTION_PROFILE, PROFILE_NAME) != "\"\"" && value(after, SECTION_PROFILE, PROFILE_NAME) == "\"\"";
    if (retired && (now(SECTION_SERIES, SERIES_NUMBER) != 1 || now(SECTION_PROFILE, PROFILE_MATCHES) != 0))
        return "a retirement without its new series or its blank record";
    const bool counted = now(SECTION_PROFILE, PROFILE_MATCHES) == was(SECTION_PROFILE, PROFILE_MATCHES) + 1;
    if (!retired && counted) {
        const double runs = now(SECTION_PROFILE, PROFILE_RUNS) - was(SECTION_PROFILE, PROFILE_RUNS);
        if (runs != now(SECTION_PROFILE, PROFILE_LAST_RUNS))
            return fmt::format("an innings counted with {} runs added and {} last runs", runs,
                               now(SECTION_PROFILE, PROFILE_LAST_RUNS));
    }
    const double series = now(SECTION_SERIES, SERIES_NUMBER);
    // A challenge is decided at its innings' verdict, and reaches the file with the innings counted.
    if (!retired && !counted && series == was(SECTION_SERIES, SERIES_NUMBER)) {
        for (int slot = 0; slot < SERIES_SLOTS; ++slot)
            if (was(SECTION_SERIES, SERIES_STATUS + slot) == 0 && now(SECTION_SERIES, SERIES_STATUS + slot) != 0)
                return fmt::format("slot {} decided without its innings counted", slot + 1);
    }
    if (!retired && series == was(SECTION_SERIES, SERIES_NUMBER) + 1 && series <= 45) {
        for (int slot = 0; slot < SERIES_SLOTS; ++slot)
            if (now(SECTION_SERIES, SERIES_STATUS + slot) != 0)
                return fmt::format("series {} with slot {} already played", series, slot + 1);
    }
    const double received =
        now(SECTION_PROFILE, PROFILE_CARDS_RECEIVED_TOTAL) - was(SECTION_PROFILE, PROFILE_CARDS_RECEIVED_TOTAL);
    if (!retired && received > 0) {
        double owned = 0;
        for (const SpecialKind kind : OWNABLE_SPECIALS)
            owned += now(SECTION_PROFILE, PROFILE_CARDS_OWNED(kind)) - was(SECTION_PROFILE, PROFILE_CARDS_OWNED(kind));
        // Cards may be used up in the same write, never gained without being counted.
        if (owned > received)
            return fmt::format("{} cards owned more for {} received", owned, received);
    }
    return {};
}

TEST(Kills, TheNextLaunchFindsTheSaveOfAWholeStep)
{
    std::signal(SIGPIPE, SIG_IGN);
    // Short in every run; long by hand.
    const long kills = abuse_size("KIV_ABUSE_KILLS", 12);
    const auto first_seed = static_cast<std::uint64_t>(abuse_size("KIV_ABUSE_SEED", 1));
    const long kills_a_scenario = kills < 20 ? 3 : 10;
    const fs::path folder = fs::current_path() / fmt::format("abuse-kills-{}", ::getpid());
    std::map<std::string, int> landed;
    std::map<std::string, int> written;
    int faults = 0;
    long done = 0;
    for (std::uint64_t seed = first_seed; done < kills && faults < 5; ++seed) {
        const Scenario scenario = make_scenario(seed, kills < 20 ? 2'500 : 12'000);
        const Reference expected = reference(scenario, folder.string() + "-pictures");
        // Every step, those that write the save, and those that write one of the steps that matter most.
        std::vector<std::size_t> steps;
        std::vector<std::size_t> writing;
        std::vector<std::size_t> whole_steps;
        for (std::size_t i = 0; i < scenario.commands.size(); ++i) {
            if (!scenario.commands[i].starts_with("step "))
                continue;
            steps.push_back(i);
            if (expected.first[i + 1] > expected.first[i])
                writing.push_back(i);
            for (std::size_t state = expected.first[i]; state < expected.first[i + 1]; ++state) {
                const std::string& before = state == 0 ? scenario.save : expected.states[state - 1];
                const std::string kind = step_of(before, expected.states[state]);
                ++written[kind];
                if (const std::string half = half_a_step(before, expected.states[state]); !half.empty()) {
                    ++faults;
                    ADD_FAILURE() << fmt::format("seed {}, command {} ({}) writes {}", seed, i, scenario.commands[i],
                                                 half)
                                  << "\nthe save before:\n"
                                  << before << "\nand after:\n"
                                  << expected.states[state];
                }
                if (kind != "another save point" && (whole_steps.empty() || whole_steps.back() != i))
                    whole_steps.push_back(i);
            }
        }
        std::mt19937_64 random{seed};
        for (long kill = 0; kill < kills_a_scenario && done < kills; ++kill, ++done) {
            // A third of the kills fall in a step that writes the save, and a third in one that writes a summary, a
            // series, a pack or a retirement.
            const std::size_t choice = random() % 3;
            const std::vector<std::size_t>& from = choice == 2 && !whole_steps.empty() ? whole_steps
                                                   : choice == 1 && !writing.empty()   ? writing
                                                                                       : steps;
            const std::size_t at = from[random() % from.size()];
            fs::remove_all(folder);
            fs::create_directories(folder);
            std::ofstream{folder / SAVE_FILE, std::ios::binary} << scenario.save;
            const std::string where =
                fmt::format("seed {}, {} {}, kill {} in command {} ({})", seed, scenario.setup->device,
                            scenario.setup->profile, kill, at, scenario.commands[at]);
            {
                DriveProcess drive{folder, scenario};
                for (std::size_t i = 0; i < at; ++i)
                    drive.answer(scenario.commands[i]);
                drive.send(scenario.commands[at]);
                // Anywhere in the step, and now and then just after it.
                // A write waits for the disk, which the step in memory did not.
                const double most = expected.seconds[at] * 4 + (from == steps ? 0.002 : 0.05);
                std::this_thread::sleep_for(
                    std::chrono::duration<double>{std::uniform_real_distribution<double>{0, most}(random)});
                drive.kill();
            }
            const std::string found = read_file(folder / SAVE_FILE);
            const std::size_t before = expected.first[at];
            const std::string& whole_before = before == 0 ? scenario.save : expected.states[before - 1];
            std::string fault;
            if (found == whole_before) {
                ++landed["before the step"];
            } else {
                const auto written =
                    std::find(expected.states.begin() + static_cast<long>(before),
                              expected.states.begin() + static_cast<long>(expected.first[at + 1]), found);
                if (written == expected.states.begin() + static_cast<long>(expected.first[at + 1]))
                    fault = "the save is none that a whole step left";
                else
                    ++landed["after " + step_of(whole_before, found)];
            }
            // The next launch reads it as whole, and plays on.
            if (fault.empty()) {
                DriveProcess again{folder, scenario};
                const std::string answer = again.answer("step 400") + again.answer("look");
                if (answer.find("\"room\"") == std::string::npos)
                    fault = "the next launch does not answer: " + answer;
                else if (const int status = again.close(); status != 0)
                    fault = fmt::format("the next launch ends with {}", status);
                else if (fs::exists(folder / DAMAGED_SAVE_FILE))
                    fault = "the next launch finds the save damaged";
            }
            if (!fault.empty()) {
                ++faults;
                ADD_FAILURE() << where << ": " << fault << "\nthe save found:\n" << found;
            }
        }
    }
    fs::remove_all(folder);
    fs::remove_all(folder.string() + "-pictures");
    std::printf("kills: %ld\n", done);
    for (const auto& [what, count] : landed)
        std::printf("  %d landed %s\n", count, what.c_str());
    for (const auto& [what, count] : written)
        std::printf("  the scenarios wrote %d times %s\n", count, what.c_str());
}

} // namespace
} // namespace kiv
