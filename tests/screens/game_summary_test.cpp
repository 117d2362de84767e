#include "career/bowlers/bowler_table.h"
#include "career/series/series.h"
#include "career/specials/special_catalogue.h"
#include "framework/util/strings.h"
#include "screens/summary_test_support.h"

namespace kiv {
namespace {

using namespace testing;

MatchOptions playing(ChallengeType type, double target = STORED_NONE, int limit = STORED_NONE,
                     std::string save = seasoned_save())
{
    return {.save = std::move(save),
            .challenge = {.team = TEAM_AUSTRALIA, .type = type, .target = target, .limit = limit}};
}

bool names_a_bowler_of(const std::string& line, Team team)
{
    for (int entry = 0; entry < BOWLING_ENTRIES; ++entry)
        if (line.ends_with(casify(bowler_of(team, entry).name)))
            return true;
    return false;
}

TEST(GameSummary, StatesTheResultAndWritesTheDismissalLine)
{
    enum class End { out, not_out, overs_run_out };
    struct Case {
        MatchOptions options;
        End end;
        std::string band;
        std::string second_line;
        /// The start of the line, or the whole of it when it has one part.
        std::vector<std::string> line;
        int not_outs;
    };
    const Case cases[] = {
        {playing(CHAL_BASH_10), End::out, "challenge complete!", "", {"c ", "c & b"}, 0},
        {playing(CHAL_BASH_10), End::overs_run_out, "challenge complete!", "", {"not out"}, 1},
        {playing(CHAL_SIXES, 99),
         End::overs_run_out,
         "challenge missed!",
         "You did not hit enough siXes",
         {"b ", "lbw "},
         0},
        {playing(CHAL_BALLS, 99, 6),
         End::overs_run_out,
         "challenge missed!",
         "You did not reach the Runs taRget",
         {"not out"},
         1},
        {playing(CHAL_PREVIOUS_INNINGS, 99), End::out, "challenge missed!", "", {"c ", "c & b"}, 0},
        {playing(CHAL_BASH_20), End::out, "challenge missed!", "", {"c ", "c & b"}, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string{scr_get_challenge_name(each.options.challenge.type)} + " " + each.band);
        SummaryMatch match{each.options};
        const bool bash10 = each.options.challenge.type == CHAL_BASH_10;
        if (bash10)
            match.innings().over = 9;
        if (each.end == End::out) {
            if (bash10)
                match.innings().runs = 35;
            match.innings().howzats = MAX_HOWZATS - 1;
            match.turn_pair(CARD_1, CARD_HOWZAT);
        } else {
            if (!bash10 && each.options.challenge.type != CHAL_BALLS)
                match.innings().over = 20;
            match.innings().runs = 35;
            match.play_out();
        }
        menu_game_summary& summary = match.to_summary();
        const obj_summary_status& band = match.the<obj_summary_status>();
        EXPECT_EQ(band.large_text(), each.band);
        EXPECT_EQ(band.second_line(), each.second_line);
        const std::string line = match.dismissal_line();
        EXPECT_TRUE(std::ranges::any_of(each.line, [&](const std::string& start) {
            return each.line.size() == 1 ? line == start : line.starts_with(start);
        })) << line;
        if (each.line.size() > 1) {
            EXPECT_TRUE(names_a_bowler_of(line, TEAM_AUSTRALIA) || each.options.challenge.type == CHAL_BASH_20) << line;
        }
        EXPECT_EQ(match.profile(PROFILE_NOT_OUTS), each.not_outs);
        EXPECT_EQ(match.times_played(SND_SUMMARY_LOST), summary.completed ? 0 : 1);
        if (bash10) {
            EXPECT_EQ(match.slot().status, CHALLENGE_WON);
            EXPECT_EQ(match.slot().score, 35);
        }
    }
}

} // namespace
} // namespace kiv
