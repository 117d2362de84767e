/*
 * Brings innings to an end in various ways and checks the summary that follows: result, dismissal
 * line, commentary, experience, reward cards, series progress and achievements. `playing`
 * describes a match by its challenge and save, while `innings_of` and `winning_bash_out` build on
 * it to leave a finished innings in an optional owned by the caller. Most tests set the over, runs
 * or howzats directly just before the end and then let the match finish by itself. What they
 * compare comes from the summary object, the texts on the screen, the save and the journal of the
 * host.
 */
#include "career/bowlers/bowler_table.h"
#include "career/progression/experience.h"
#include "career/series/series.h"
#include "career/specials/special_catalogue.h"
#include "framework/util/strings.h"
#include "match/flow/innings_end.h"

#include "screens/summary_test_support.h"
#include <ranges>

namespace kiv {
namespace {

using namespace testing;

// A target or limit of `STORED_NONE` stands for a challenge that has none. The opponent is
// Australia throughout, which the checks of bowlers' names depend on.
MatchOptions playing(ChallengeType type, double target = STORED_NONE, int limit = STORED_NONE,
                     std::string save = seasoned_save())
{
    return {.save = std::move(save),
            .challenge = {.team = TEAM_AUSTRALIA, .type = type, .target = target, .limit = limit}};
}

// Compares only the end of the line, because the way of dismissal stands before the name. The name
// goes through `casify` first, as the line is written in that mixed lettering.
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
    // An innings whose overs run out is not always a not-out. Missing the sixes target is written
    // as bowled or lbw and adds none, while missing the runs in the balls challenge reads "not
    // out" and adds one. The ten-over bash is complete with 35 runs whether the batsman is out or
    // not.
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
        // Nine overs are gone, so the wicket or the last over falls within the bash's ten.
        if (bash10)
            match.innings().over = 9;
        if (each.end == End::out) {
            if (bash10)
                match.innings().runs = 35;
            // One howzat short of the limit, so the single card turned next gets the batsman out.
            match.innings().howzats = MAX_HOWZATS - 1;
            match.turn_pair(CARD_1, CARD_HOWZAT);
        } else {
            // The balls challenge is left out because its own limit of 6 ends it, not the
            // twentieth over.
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
        // A case with one text wants the whole line to match. One with several accepts any of them
        // as a start, since the kind of dismissal may vary and a bowler's name follows.
        EXPECT_TRUE(std::ranges::any_of(each.line, [&](const std::string& start) {
            return each.line.size() == 1 ? line == start : line.starts_with(start);
        })) << line;
        if (each.line.size() > 1) {
            // The twenty-over bash is let off this check, so its line may name a bowler who is not
            // in Australia's table.
            EXPECT_TRUE(names_a_bowler_of(line, TEAM_AUSTRALIA) || each.options.challenge.type == CHAL_BASH_20) << line;
        }
        EXPECT_EQ(match.profile(PROFILE_NOT_OUTS), each.not_outs);
        // The losing sound belongs to a missed challenge alone and must be heard once, not once
        // for each part of the summary.
        EXPECT_EQ(match.times_played(SND_SUMMARY_LOST), summary.completed ? 0 : 1);
        // The slot keeps the score together with the win, also when the winning innings ended in a
        // dismissal.
        if (bash10) {
            EXPECT_EQ(match.slot().status, CHALLENGE_WON);
            EXPECT_EQ(match.slot().score, 35);
        }
    }
}

} // namespace
} // namespace kiv

namespace kiv {
namespace {

/// An innings of that many runs by a character of that stored level and experience, missed on its last over.
SummaryMatch& innings_of(std::optional<SummaryMatch>& match, int level, int xp, int runs)
{
    // The section appended to the save sets the stored level under key 3 and the experience under
    // key 4. Ninety-nine sixes are out of reach, so no win interferes with what the runs earn.
    match.emplace(
        playing(CHAL_SIXES, 99, STORED_NONE, seasoned_save() + fmt::format("[2]\n3={}\n4={}\n5=10\n", level, xp)));
    match->innings().over = 20;
    match->innings().runs = runs;
    match->play_out();
    return *match;
}

TEST(GameSummary, LevelUpsGrantTheTablesCardsAtOnceAndAnnounceTheNewModeOnLeavingLevelFive)
{
    // `cards` is the full number of rewards. `first_cards` names just the leading ones whose kind
    // is checked, so it may be shorter or empty.
    struct Case {
        int level;
        int xp;
        int runs;
        int level_after;
        std::vector<SpecialKind> first_cards;
        int cards;
        bool announced;
    };
    // From level 2 on, the rows that climb one level from no experience earn one run more than 30
    // + 14 x (level - 1), such as 45 at level 2 or 255 at level 17. The row with 85 stored and 216
    // earned has 301 to spend: 86, 100 and 114 leave 1 at level 8. It passes level 6, which gives
    // no card, and then levels 7 and 8, which give one each.
    const Case cases[] = {
        {3, 0, 10, 3, {}, 0, false},
        {1, 0, 80, 3, {SPECIAL_REVEAL}, 2, false},
        {2, 0, 45, 3, {SPECIAL_DRINKS_BREAK}, 1, false},
        {3, 0, 59, 4, {SPECIAL_POWER_PLAY}, 1, false},
        {4, 0, 73, 5, {SPECIAL_SUPER_DRINKS}, 1, false},
        {5, 0, 87, 6, {}, 0, true},
        {5, 85, 216, 8, {}, 2, true},
        {6, 0, 101, 7, {SPECIAL_BIG_SLOG}, 1, false},
        {7, 0, 115, 8, {SPECIAL_OVERTHROWS}, 1, false},
        {17, 0, 255, 18, {}, 1, false},
        {18, 0, 269, 19, {}, 2, false},
        {30, 0, 437, 31, {}, 3, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("level {} with {} runs", each.level, each.runs));
        std::optional<SummaryMatch> played;
        menu_game_summary& summary = innings_of(played, each.level, each.xp, each.runs).to_summary();
        EXPECT_EQ(summary.levelBefore, each.level);
        EXPECT_EQ(summary.levelAfter, each.level_after);
        // Leaving level 5 triggers the announcement even when the same innings carries the
        // character several levels further.
        EXPECT_EQ(summary.showNewModePopup, each.announced);
        ASSERT_EQ(std::ssize(summary.rewardList), each.cards);
        // Taking from a list that is too short yields fewer cards and so fails, while an empty
        // expectation passes whatever was granted.
        EXPECT_TRUE(
            std::ranges::equal(each.first_cards, summary.rewardList | std::views::take(each.first_cards.size())));
        // The cards must already be in the character's hands before a popup is opened. The counts
        // agree only because the save starts without these kinds.
        for (const SpecialKind card : summary.rewardList)
            EXPECT_EQ(played->cards(card), std::ranges::count(summary.rewardList, card));
        EXPECT_EQ(played->saved(SECTION_PROFILE, PROFILE_LEVEL), std::to_string(each.level_after));
    }
}

TEST(GameSummary, TheBarFillsTheOldLevelThenShowsTheNewOneFromNothing)
{
    std::optional<SummaryMatch> played;
    menu_game_summary& summary = innings_of(played, 1, 10, 80).to_summary();
    // Ten stored and 80 earned make 90. Level 1 takes 30 and level 2 takes 44, which leaves 16
    // towards level 4.
    EXPECT_EQ(summary.xpAfter, 80 + 10 - 30 - 44);
    played->step(60);
    // For the first 60 frames the bar rests on the experience held before the match.
    EXPECT_EQ(summary.custom, 10);
    EXPECT_EQ(summary.levelText, 1);
    played->step(59);
    // The bar has by now filled the old level to its full 30, one frame or so before the change.
    EXPECT_NEAR(summary.custom, scr_get_xp_needed(1), 1);
    played->step(2);
    // Two levels were gained, but the bar goes straight from 1 to 3 and does not fill level 2 in
    // between.
    EXPECT_EQ(summary.levelText, 3);
    EXPECT_LT(summary.custom, 2);
    played->step(60);
    EXPECT_EQ(summary.custom, summary.xpAfter);
    // The screen writes the level one lower than the stored 3, as the characters screen does.
    EXPECT_TRUE(played->shows("level 2"));
    EXPECT_TRUE(played->shows(fmt::format("{} more runs for free gift!", scr_get_xp_needed(3) - summary.xpAfter)));
}

TEST(RewardPopups, TheAnnouncementThenEachCardInTurnThenTheButtons)
{
    std::optional<SummaryMatch> played;
    // These figures give both the announcement and two reward cards, so the whole chain of popups
    // is run through.
    SummaryMatch& match = innings_of(played, 5, 85, 216);
    menu_game_summary& summary = match.to_summary();
    const std::vector<SpecialKind> earned = summary.rewardList;
    EXPECT_EQ(match.step_until([&] { return match.world().exists<obj_new_mode_popup>(); }), 4 * 60);
    match.tap<btn_new_mode_dismiss>();
    std::vector<SpecialKind> shown;
    for (int each = 0; each < 2; ++each) {
        // The way onwards must stay closed while a reward is still waiting to be taken.
        EXPECT_FALSE(match.world().exists<btn_summary_next>());
        const obj_card_reward_popup& popup = match.await<obj_card_reward_popup>();
        shown.push_back(popup.card);
        EXPECT_EQ(match.world().count<par_summary_popup>(), 1);
        // The flag is shared and outlives the popup, so it can still be read once the popup is
        // gone. Waiting for it to turn false keeps the next round from finding the same popup
        // again.
        const std::shared_ptr<const bool> open = popup.life();
        match.tap<btn_reward_take>();
        match.step_until([&] { return !*open; });
    }
    EXPECT_EQ(shown, earned);
    EXPECT_THAT(match.buttons(), ElementsAre("btn_summary_next", "btn_summary_share"));
    // One sound for the announcement and one for each of the two cards.
    EXPECT_EQ(match.times_played(SND_REWARD_POPUP), 3);
}

} // namespace
} // namespace kiv

namespace kiv {
namespace {

/// A bash that the batsman wins and is out in: its line names the dismissal.
SummaryMatch& winning_bash_out(std::optional<SummaryMatch>& match, std::string save, std::uint64_t seed = 1)
{
    MatchOptions options = playing(CHAL_BASH_5, STORED_NONE, STORED_NONE, std::move(save));
    options.host.seed = seed;
    match.emplace(options);
    // Two fours make the 8 runs that the save is later expected to hold as the last score.
    match->score(CARD_4, 2);
    match->innings().howzats = MAX_HOWZATS - 1;
    match->turn_pair(CARD_1, CARD_HOWZAT);
    return *match;
}

TEST(GameSummary, ASeriesCompletedAdvancesInTheSummarysOneWriteAndItsLineNamesTheSideThatWasPlayed)
{
    // The next series may draw Australia again, and then the line would look right even if it were
    // written from the new opponent. At least one seed must draw another side for the check of the
    // name to mean something.
    bool met_another_side = false;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        std::optional<SummaryMatch> played;
        SummaryMatch& match = winning_bash_out(played, series_save(2, 2), seed);
        // Counting the innings comes before the summary, so the history is cleared after it and
        // the one write left belongs to the summary.
        match.step_until([&] { return match.innings().counted; });
        match.storage.keeps_history = true;
        match.storage.history.clear();
        match.finish();
        menu_game_summary& summary = match.summary();
        EXPECT_EQ(match.save_writes(), 1);
        EXPECT_TRUE(summary.seriesComplete);
        EXPECT_FALSE(summary.careerComplete);
        EXPECT_EQ(match.saved(SECTION_SERIES, SERIES_NUMBER), "3");
        EXPECT_EQ(match.saved(SECTION_PROFILE, PROFILE_MATCHES), "1");
        EXPECT_EQ(match.saved(SECTION_PROFILE, PROFILE_LAST_RUNS), "8");
        EXPECT_EQ(match.the<obj_summary_status>().large_text(), "series complete!");
        const std::string line = match.dismissal_line();
        EXPECT_TRUE(names_a_bowler_of(line, TEAM_AUSTRALIA)) << line;
        // By now the slots hold the new series, so this reads the side drawn for it and not the
        // one just played.
        met_another_side |= scr_challenge_get(match.save(), 1).team != TEAM_AUSTRALIA;
    }
    EXPECT_TRUE(met_another_side);
}

TEST(GameSummary, CompletingASeriesUnlocksTheSeriesAchievementsOnlyOnce)
{
    struct Case {
        int series;
        int won;
        std::vector<std::string> unlocked;
    };
    // Completing series 9 reaches series 10. The last row starts without any achievements and must
    // catch up on every earlier mark, not only on the thirtieth.
    const Case cases[] = {
        {2, 2, {"ach_complete_first_series"}},
        {9, 3, {"ach_complete_first_series", "ach_reach_series_10"}},
        {30, 4, {"ach_complete_first_series", "ach_reach_series_10", "ach_reach_series_20", "ach_reach_series_30"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.series);
        std::optional<SummaryMatch> played;
        winning_bash_out(played, series_save(each.series, each.won)).to_summary();
        std::vector<std::string> unlocked;
        for (const std::string& name : played->journal(Journal::Kind::achievement))
            if (name.starts_with("ach_complete") || name.starts_with("ach_reach"))
                unlocked.push_back(name);
        // Comparing whole lists also catches a name that was unlocked twice or in another order.
        EXPECT_EQ(unlocked, each.unlocked);
    }
}

TEST(GameSummary, ClosingCommentaryFollowsTheRunsBeforeTheResult)
{
    struct Case {
        ChallengeType type;
        int runs;
        std::optional<Sound> line;
    };
    // The rows sit on the edges: 100 runs is a plain win and 101 a big one, while 26 runs earn
    // praise in defeat and 25 leave the commentator silent. With 14 runs the low score is spoken
    // of although the challenge is a bash like the two rows after it.
    const Case cases[] = {
        {CHAL_BASH_10, 14, SND_VO_SUMMARY_LOW_SCORE},
        {CHAL_BASH_10, 100, SND_VO_SUMMARY_WON},
        {CHAL_BASH_10, 101, SND_VO_SUMMARY_WON_BIG},
        {CHAL_SIXES, 26, SND_VO_SUMMARY_LOST_WELL},
        {CHAL_SIXES, 25, std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.runs);
        SummaryMatch match{playing(each.type, 99, STORED_NONE, seasoned_save() + "[2]\n5=10\n")};
        match.innings().over = each.type == CHAL_BASH_10 ? 10 : 20;
        match.innings().runs = each.runs;
        match.play_out();
        match.step(40);
        for (const Sound sound :
             {SND_VO_SUMMARY_LOW_SCORE, SND_VO_SUMMARY_WON, SND_VO_SUMMARY_WON_BIG, SND_VO_SUMMARY_LOST_WELL})
            EXPECT_EQ(match.times_played(sound), each.line == sound ? 1 : 0) << sound.name;
    }
}

} // namespace
} // namespace kiv

namespace kiv {
namespace {

TEST(GameSummary, ARetiredBatsmanIsRetiredHurtAndCountsANotOutOnlyWhenHeWon)
{
    // The same retirement is played under a challenge that is missed without 99 sixes and under a
    // bash that any score may complete, so only the result differs.
    for (const ChallengeType type : {CHAL_SIXES, CHAL_BASH_10}) {
        SCOPED_TRACE(scr_get_challenge_name(type));
        SummaryMatch match{playing(type, 99)};
        match.score(CARD_4, 3);
        match.play_on();
        retire_hurt(match.world());
        menu_game_summary& summary = match.to_summary();
        EXPECT_EQ(summary.completed, type == CHAL_BASH_10);
        EXPECT_EQ(match.dismissal_line(), casify("retired hurt"));
        // The line reads the same in both cases, but the not-out is added just for the completed
        // challenge.
        EXPECT_EQ(match.profile(PROFILE_NOT_OUTS), type == CHAL_BASH_10 ? 1 : 0);
        match.buttons();
        // Three fours are 12 runs from three balls, a rate of 400 per hundred, so retiring must
        // not count as a ball faced.
        EXPECT_TRUE(match.shows("400"));
        EXPECT_EQ(match.profile(PROFILE_MATCHES), 1);
    }
}

} // namespace
} // namespace kiv
