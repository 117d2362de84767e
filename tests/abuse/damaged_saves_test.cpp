// Damaged saves: files cut short and mutated at random. The game always starts, and a plain player can reach a match
// and play a pair.
//
// The long form: KIV_ABUSE_FILES=10000 KIV_ABUSE_SEED=1000 kiv-tests --gtest_filter='DamagedSaves.*'

#include "support/abuse_saves.h"
#include "support/players.h"
#include "support/test_match.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>

namespace kiv {
namespace {

constexpr HeadlessOptions DEVICES[] = {{}, {.device = Device::android}, {.device = Device::ios}};

/// The file as the game writes it at each stage of a career, once an innings has been played.
const std::vector<std::string>& written_saves()
{
    static const std::vector<std::string> saves = [] {
        std::vector<std::string> written;
        for (const CareerStage& stage : career_stages()) {
            TestGame game{{}, stage.save};
            PlainPlayer plain{game};
            plain.reach_match_and_play_a_pair(5'000);
            plain.finish_innings(60'000);
            written.push_back(game.storage.files[std::string{SAVE_FILE}]);
        }
        return written;
    }();
    return saves;
}

/// Values that a number or a name should never hold, and some that it may.
constexpr std::string_view ODD_VALUES[] = {"",         "-1",         "-4",  "-0",         "0.5",         "1e308",
                                           "-1e308",   "nan",        "inf", "2147483648", "99999999999", "4.9e-324",
                                           "\"",       "\"\"\"",     "[",   "=",          "0x10",        " 7 ",
                                           "\xff\xfe", "Zo\xc3\xab", "1=2", "45",         "46",          "1000"};

/// Where the line that holds that place begins, or the newline before it.
std::size_t line_start(const std::string& text, std::size_t place)
{
    const std::size_t newline = text.rfind('\n', place);
    return newline == std::string::npos ? 0 : newline;
}

std::size_t line_end(const std::string& text, std::size_t from)
{
    return std::min(text.find('\n', from + 1), text.size());
}

std::string damaged(std::string text, std::mt19937_64& random)
{
    const auto at = [&](std::size_t size) { return size == 0 ? 0 : random() % size; };
    const int damages = 1 + static_cast<int>(random() % 4);
    for (int damage = 0; damage < damages && !text.empty(); ++damage) {
        switch (random() % 6) {
        case 0: text.resize(at(text.size())); break;
        case 1: text[at(text.size())] = static_cast<char>(random()); break;
        case 2: {
            // A value replaced.
            const std::size_t equals = text.find('=', at(text.size()));
            if (equals == std::string::npos)
                break;
            const std::size_t end = line_end(text, equals);
            text.replace(equals + 1, end - equals - 1, ODD_VALUES[at(std::size(ODD_VALUES))]);
            break;
        }
        case 3: {
            // A line lost.
            const std::size_t from = line_start(text, at(text.size()));
            text.erase(from, line_end(text, from) - from);
            break;
        }
        case 4: {
            // A line written twice, somewhere else.
            const std::size_t from = line_start(text, at(text.size()));
            const std::string line = text.substr(from, line_end(text, from) - from);
            text.insert(line_start(text, at(text.size())), line);
            break;
        }
        case 5: text.insert(at(text.size()), std::string{"\n[", 2} + std::to_string(random() % 12) + "]\n"); break;
        }
    }
    return text;
}

std::string escaped(std::string_view text)
{
    std::string out;
    for (const char each : text) {
        const auto byte = static_cast<unsigned char>(each);
        out += each == '\n'              ? std::string{"\\n"}
               : byte < 32 || byte > 126 ? fmt::format("\\x{:02x}", byte)
                                         : std::string{each};
    }
    return out;
}

TEST(DamagedSaves, TheGameAlwaysStartsAndCanBePlayed)
{
    // Short in every run; long by hand.
    const long files = abuse_size("KIV_ABUSE_FILES", 60);
    const auto first_seed = static_cast<std::uint64_t>(abuse_size("KIV_ABUSE_SEED", 1));
    const std::vector<std::string>& saves = written_saves();
    int faults = 0;
    long frames = 0;
    std::uint64_t seed = first_seed;
    for (; seed < first_seed + files && faults < 5; ++seed) {
        std::mt19937_64 random{seed};
        const std::string save = damaged(saves[seed % saves.size()], random);
        HeadlessOptions host = DEVICES[seed % std::size(DEVICES)];
        host.seed = seed;
        std::string fault;
        try {
            TestGame game{host, save};
            PlainPlayer plain{game};
            if (!plain.reach_match_and_play_a_pair(20'000))
                fault = fmt::format("no pair played by frame {}, in {}, showing: {}", game.host().journal.frame,
                                    room_name(game.world().room()), fmt::join(game.texts(), " | "));
            frames += game.host().journal.frame;
        } catch (const std::exception& error) {
            fault = error.what();
        }
        if (!fault.empty()) {
            ++faults;
            if (const char* keep = std::getenv("KIV_ABUSE_KEEP"))
                std::ofstream{fmt::format("{}/damaged-{}.ini", keep, seed), std::ios::binary} << save;
            ADD_FAILURE() << "seed " << seed << ": " << fault << "\nthe save: " << escaped(save);
        }
    }
    std::printf("damaged saves: %ld files, %ld frames\n", static_cast<long>(seed - first_seed), frames);
}

TEST(DamagedSaves, AChallengeWhoseLimitIsLostIsPlayedWithTheLimitItWasDealt)
{
    struct Case {
        const char* name;
        int series;
        ChallengeType type;
        int target;
        /// What the file holds in place of the limit.
        const char* limit_line;
        int limit;
    };
    const Case cases[] = {
        {"a timed challenge's limit that cannot be read", 12, CHAL_TARGET_TIMED, 34, "24=a minute\n", 60},
        {"a timed challenge's limit of none", 12, CHAL_TARGET_TIMED, 34, "24=-4\n", 60},
        {"a timed challenge's limit of no time", 12, CHAL_TARGET_TIMED, 34, "24=0\n", 60},
        {"a timed challenge's limit lost with its line", 12, CHAL_TARGET_TIMED, 34, "", 60},
        {"the other of a series' two timed challenges", 31, CHAL_TARGET_TIMED, 30, "24=\n", 30},
        {"a challenge of balls", 12, CHAL_BALLS, 40, "24=\n", 18},
        // A series that deals no such challenge, so that its type is itself damaged: five overs, at the least.
        {"a timed challenge in a series without one", 2, CHAL_TARGET_TIMED, 40, "24=\n", 300},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string slot = fmt::format("[3]\n0=0\n6=0\n12={}\n18={}\n{}30=-4\n", static_cast<int>(each.type),
                                             each.target, each.limit_line);
        TestGame game{{}, seasoned_save(each.series) + slot};
        EXPECT_EQ(scr_challenge_get(game.save(), 1).limit, each.limit);
    }

    // On the table, the clock starts from the time the challenge was dealt with, and the innings is played.
    TestMatch match{
        {.save = seasoned_save(12), .challenge = {.team = TEAM_AUSTRALIA, .type = CHAL_TARGET_TIMED, .target = 34}}};
    EXPECT_EQ(match.innings().challengeSeconds, 60);
    match.score(CARD_4);
    EXPECT_FALSE(match.finished());
    EXPECT_EQ(match.innings().runs, 4);
}

} // namespace
} // namespace kiv
