/*
 * Drives the career through the game's own save and world: the deal of challenges, the queue of
 * opponents, the bowlers, retirement into the hall of fame, experience, rating and averages. A
 * test writes a save as text, in numbered sections of numbered keys, starts a TestGame on it,
 * calls the career functions and reads the result back from the save or the storage. Where the
 * number of writes matters, the storage history is cleared or switched on just before the step, so
 * that only that step is counted.
 */
#include "career/bowlers/bowlers.h"
#include "career/progression/experience.h"
#include "career/progression/hall_of_fame.h"
#include "career/progression/rating.h"
#include "career/progression/statistics.h"
#include "career/series/series.h"
#include "career/series/series_table.h"
#include "career/specials/inventory.h"
#include "career/teams/team_queue.h"
#include "support/saves.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <set>

namespace kiv {
namespace {

// A save in series 46 with six wins in section 3. In section 2, key 5 holds the matches and key 6
// the runs, the figures that the hall of fame compares or shows.
std::string finished_career(int runs)
{
    return seasoned_save(46) + fmt::format("[3]\n0=1\n1=1\n2=1\n3=1\n4=1\n5=1\n[2]\n5=300\n6={}\n14=7\n", runs);
}

/// Wins slots until the series is complete, and says how many that took.
int win_series(TestGame& game)
{
    int slot = 0;
    // Completeness is asked before each win, so the result is the smallest number of wins, taken
    // from slot 1 upwards, that completes the series. One that is complete already gives 0.
    while (!scr_series_is_complete(game.world()))
        scr_challenge_set_status(game.save(), ++slot, CHALLENGE_WON);
    return slot;
}

// Checks a fresh deal against the coded table without relying on the order of the slots. Only type
// and limit are compared, not the target.
void expect_series_dealt(TestGame& game, int series)
{
    // Multisets, because a series may hold the same type and limit twice, and a plain set would
    // hide a lost duplicate.
    std::multiset<std::pair<ChallengeType, int>> dealt;
    std::multiset<std::pair<ChallengeType, int>> coded;
    for (int slot = 1; slot <= SERIES_SLOTS; ++slot) {
        const Challenge challenge = scr_challenge_get(game.save(), slot);
        EXPECT_EQ(challenge.status, CHALLENGE_OPEN);
        EXPECT_THAT(challenge.team.value(), testing::Not(testing::AnyOf(TEAM_ENGLAND, TEAM_ZIMBABWE)));
        // Slots 1 to 3 share one opponent and the slots from 4 on share another: slot 2 is
        // compared with slot 1, slot 5 with slot 4.
        EXPECT_EQ(challenge.team, scr_challenge_get(game.save(), slot <= 3 ? 1 : 4).team);
        dealt.emplace(challenge.type.value(), challenge.limit);
        coded.emplace(coded_challenge(series, slot).type, coded_challenge(series, slot).limit);
    }
    EXPECT_EQ(dealt, coded);
}

TEST(Career, RunsFromTheFirstSeriesToTheHallOfFameAcrossRestarts)
{
    TestGame game{{}, seasoned_save(1) + "[2]\n5=300\n6=15000\n"};
    std::map<int, int> series_by_wins_needed;
    std::set<SeriesType> shapes;
    for (int series = 1; series <= maxSeries; ++series) {
        SCOPED_TRACE(series);
        // Series 4, 8, 12 and so on begin with a restart, so the number asserted below must have
        // survived in storage and not just in memory.
        if (series % 4 == 0)
            game.relaunch();
        scr_challenges_set(game.world());
        ASSERT_EQ(series_number(game.save()), series);
        // Series 1 is the tutorial, whose challenges are handed out one at a time, so there is no
        // full deal to compare.
        if (series > 1)
            expect_series_dealt(game, series);
        shapes.insert(seriesType(game.save()));
        ++series_by_wins_needed[win_series(game)];

        // The history stays switched on after the first round, so it is emptied here of what has
        // been recorded since. What is left after the next call is that call's own writing: one
        // write for each series but the last, and none for the last.
        game.storage.history.clear();
        game.storage.keeps_history = true;
        scr_inc_series(game.world());
        EXPECT_EQ(game.storage.history.size(), series < maxSeries ? 1U : 0U);
    }
    // Keyed by the wins that were needed, with the number of such series as the value: 6 + 15 + 11
    // + 13 makes 45, one for each series played.
    EXPECT_EQ(series_by_wins_needed, (std::map<int, int>{{3, 6}, {4, 15}, {5, 11}, {6, 13}}));
    EXPECT_EQ(shapes.size(), 2U);

    mat_dataset_rw_all(game.save());
    // The first launch retires the finished character. The second must find nothing left to
    // retire, which is why the second place in the hall of fame is still expected to be empty.
    game.relaunch();
    game.relaunch();
    EXPECT_FALSE(scr_a_profile_exists(game.save()));
    EXPECT_EQ(game.saved(SECTION_SERIES, SERIES_NUMBER), "1");
    EXPECT_EQ(game.saved(SECTION_HOF_1, PROFILE_NAME), "\"Ada\"");
    EXPECT_TRUE(hof_slot_is_empty(game.save(), SECTION_HOF_2));
}

TEST(Career, TheTutorialSeriesGivesItsThreeChallengesInTurnAgainstAFixedSide)
{
    for (const auto& [own, opponent] : {std::pair{TEAM_ENGLAND, TEAM_IRELAND}, {TEAM_IRELAND, TEAM_WEST_INDIES}}) {
        TestGame game{{}, seasoned_save(1) + fmt::format("[2]\n2={}\n", static_cast<int>(own))};
        scr_challenges_set(game.world());
        // The slots are given in the order 5, 2, 6, and each is won before the next is given.
        for (const auto& [slot, type] : {std::pair{5, CHAL_BALLS}, {2, CHAL_FOURS}, {6, CHAL_BASH_5}}) {
            give_tutorial_challenge(game.save(), slot);
            EXPECT_EQ(scr_challenge_get(game.save(), slot).type, type);
            EXPECT_EQ(scr_challenge_get(game.save(), slot).team, opponent);
            scr_challenge_set_status(game.save(), slot, CHALLENGE_WON);
        }
        // Found complete by the next set-up, it is followed by series 2 against the same side.
        scr_challenges_set(game.world());
        EXPECT_EQ(series_number(game.save()), 2);
        EXPECT_EQ(scr_challenge_get(game.save(), 4).team, opponent);
    }
}

TEST(Career, EachLaunchHasItsOwnOrderOfOpponents)
{
    // The lambda returns by value, so the queue is copied out before the temporary game is
    // destroyed.
    const auto order = [](std::uint64_t seed) {
        return TestGame{{.seed = seed}}.world().state<OpponentQueue>().teamQueue;
    };
    // The same second on the clock, a minute apart.
    EXPECT_NE(order(1), order(61));
}

TEST(OpponentQueue, StepsOnByOneOrNowAndThenTwoAndWrapsToTheFrontOrPastIt)
{
    TestGame game{{}, seasoned_save()};
    // A reference into the live state, so it shows the queue after the player's side has been
    // taken out.
    const std::vector<Team>& queue = game.world().state<OpponentQueue>().teamQueue;
    const auto position = [&] { return mat_dataset_get_int(game.save(), SECTION_SERIES, SERIES_TEAM_QUEUE_POS); };
    // Taking the English player's own side out moves on once, however often it is asked.
    scr_team_queue_remove_player_team(game.world());
    scr_team_queue_remove_player_team(game.world());
    EXPECT_THAT(position(), testing::AnyOf(1, 2));
    EXPECT_THAT(queue, testing::UnorderedElementsAre(TEAM_AUSTRALIA, TEAM_BANGLADESH, TEAM_INDIA, TEAM_NEW_ZEALAND,
                                                     TEAM_PAKISTAN, TEAM_SOUTH_AFRICA, TEAM_SRI_LANKA, TEAM_WEST_INDIES,
                                                     TEAM_IRELAND));

    // Nine sides are left, at positions 0 to 8. From 7, one step gives 8 and two give 1, not the 0
    // that a plain remainder of 9 would give. From 8 the two outcomes are 0 and 1.
    const std::map<int, std::pair<int, int>> from_to{{2, {3, 4}}, {7, {8, 1}}, {8, {0, 1}}};
    for (const auto& [from, to] : from_to) {
        SCOPED_TRACE(from);
        int second_steps = 0;
        for (int draw = 0; draw < 10'100; ++draw) {
            // The position is put back before each draw, so that all the draws start from the same
            // place and can be counted together.
            mat_dataset_set(game.save(), SECTION_SERIES, SERIES_TEAM_QUEUE_POS, from);
            const Team opponent = scr_team_queue_next(game.world());
            ASSERT_THAT(position(), testing::AnyOf(to.first, to.second));
            EXPECT_EQ(opponent, queue[position()]);
            second_steps += position() == to.second;
        }
        // 21 chances in 101.
        EXPECT_NEAR(second_steps, 2100, 150);
    }
}

TEST(Bowlers, TheFirstTwoLessonsFaceMediumPaceAndNoBowlerCatchesOffHisOwnBowling)
{
    for (const auto& [series, won, first_type] : {std::tuple{1, 0, BowlerType::bowler_medium},
                                                  {1, 1, BowlerType::bowler_medium},
                                                  {1, 2, BowlerType::bowler_fast},
                                                  {2, 0, BowlerType::bowler_fast}}) {
        // Each win adds its key to section 3, so two wins write both 0=1 and 1=1.
        TestGame game{{}, seasoned_save(series) + (won > 0 ? "[3]\n0=1\n" : "") + (won > 1 ? "1=1\n" : "")};
        current_innings(game.world()).team = TEAM_AUSTRALIA;
        EXPECT_EQ(scr_get_current_bowler_type(game.world()), first_type) << series << " " << won;
        // The lesson changes only the type of bowler: the name is still that of the side's first
        // entry.
        EXPECT_EQ(scr_get_current_bowler_name(game.world()), bowler_of(TEAM_AUSTRALIA, 0).name);
    }

    TestGame game{{}, seasoned_save()};
    current_innings(game.world()).team = TEAM_INDIA;
    // The loop variable is the game's own bowler number, so each pass moves the match itself on to
    // the next entry. After the last entry there is no next bowler.
    for (int& number = innings(game.world()).bowlerNumber; number < BOWLING_ENTRIES; ++number) {
        for (int draw = 0; draw < 50; ++draw)
            ASSERT_NE(scr_get_random_fielder(game.world()), scr_get_current_bowler_name(game.world()));
        EXPECT_EQ(next_bowler(game.world()).has_value(), number < BOWLING_ENTRIES - 1);
    }
    EXPECT_EQ(scr_bowler_type_const_to_text(BowlerType::bowler_partTime), "slow");
    EXPECT_EQ(scr_bowler_get_type_colour(BowlerType::bowler_partTime),
              scr_bowler_get_type_colour(BowlerType::bowler_spinner));
}

TEST(Career, ARetirementIsOneWriteAndReplacesOnlyAWorseCharacter)
{
    std::string full_hall;
    int section = SECTION_HOF_1;
    // Sections 2 and 3 of the hall tie for the lowest runs, at 700. A career of 700 replaces
    // neither, and one of 701 replaces only the first of the two.
    for (const int runs : {900, 700, 700, 950, 800, 750})
        full_hall += fmt::format("[{}]\n0=Old\n5=10\n6={}\n", section++, runs);
    for (const int runs : {700, 701}) {
        TestGame game{{}, full_hall + finished_career(runs) + "[3]\n36=45\n"};
        mat_dataset_set(game.save(), SECTION_SERIES, SERIES_NUMBER, 46);
        // Recording starts once the save is prepared, so the single write counted below is the
        // retirement's own.
        game.storage.keeps_history = true;
        retire_if_career_finished(game.world());
        EXPECT_EQ(game.storage.history.size(), 1U);
        EXPECT_EQ(game.saved(SECTION_HOF_2, PROFILE_NAME), runs > 700 ? "\"Ada\"" : "\"Old\"");
        EXPECT_EQ(game.saved(SECTION_HOF_3, PROFILE_NAME), "\"Old\"");
        EXPECT_EQ(game.saved(SECTION_PROFILE, PROFILE_RUNS), "0");
        // The cards outlast the character: the runs are back at 0, but the seven cards are still
        // owned.
        EXPECT_EQ(special_cards_owned(game.save(), SPECIAL_REVEAL), 7);
    }
}

TEST(Career, ASeriesBeyondTheLastThatIsNotCompleteRetiresNobodyAndIsPlayable)
{
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        TestGame game{{.seed = seed}, seasoned_save(46)};
        ASSERT_TRUE(scr_a_profile_exists(game.save()));
        scr_challenges_set(game.world());
        for (int slot = 1; slot <= SERIES_SLOTS; ++slot) {
            const Challenge challenge = scr_challenge_get(game.save(), slot);
            EXPECT_TRUE(challenge.target > 0 || is_career_bash(challenge.type));
            // An equality of two conditions, so it fails both when a type that needs a limit lacks
            // one and when another type has one.
            EXPECT_EQ(challenge.limit > 0, challenge.type == CHAL_TARGET || challenge.type == CHAL_BALLS);
        }
    }
}

TEST(Experience, LevelsComeAtThePaceThatTheRewardsAreLaidOutFor)
{
    const auto level_after = [](int runs) {
        TestGame game;
        scr_inc_xp(game.save(), runs);
        // One check has to climb through as many levels as the runs pay for: 15,000 runs added at
        // once must reach at least level 40.
        scr_check_level_up(game.save());
        return scr_get_player_level(game.save());
    };
    EXPECT_EQ(level_after(scr_get_xp_needed(1)), 1);
    EXPECT_EQ(level_after(35), 2);
    EXPECT_GE(level_after(10 * 25), MODE_CHOICE_LEVEL);
    EXPECT_THAT(level_after(15'000), testing::AllOf(testing::Ge(40), testing::Le(50)));
}

TEST(Rating, TakesTheBestGradeThatEnoughMedalsReach)
{
    struct Case {
        int matches, not_outs, runs, hundreds;
        Rating rating;
    };
    // Neighbouring rows sit on either side of a boundary. The first two both average 14,000 / 140
    // = 100, but 301 matches instead of 300 lose the top grade. In the same way, 450 matches with
    // 5,000 runs are classy and 451 are not.
    const Case cases[] = {
        {300, 160, 14000, 30, RATING_LEGENDARY}, {301, 161, 14000, 30, RATING_MASTERY},
        {400, 0, 10000, 18, RATING_GIFTED},      {450, 0, 5000, 0, RATING_CLASSY},
        {451, 0, 5000, 0, RATING_RESPECTABLE},   {250, 175, 3000, 5, RATING_RESPECTABLE},
    };
    for (const Case& each : cases) {
        TestGame game{
            {}, fmt::format("[4]\n5={}\n27={}\n6={}\n9={}\n", each.matches, each.not_outs, each.runs, each.hundreds)};
        EXPECT_EQ(scr_profile_get_rating(game.save(), SECTION_HOF_1), each.rating) << each.matches;
    }
}

TEST(Statistics, TheAverageIsCutExactlyAndTheRunRateStartsAtAPlainZero)
{
    // The divisor is matches less not outs, and the result is cut to two places: 200 / 3 gives
    // 66.66, not 66.67. In doubles 1.16 * 100 falls just short of 116, so cutting that product
    // would turn 29 / 25 into 1.15. With nobody out, 37 runs average 37.
    for (const auto& [runs, matches, not_outs, average] :
         {std::tuple{29, 25, 0, 1.16}, {100, 3, 0, 33.33}, {200, 4, 1, 66.66}, {37, 1, 1, 37.0}, {0, 9, 0, 0.0}}) {
        TestGame game{{}, fmt::format("[2]\n6={}\n5={}\n27={}\n", runs, matches, not_outs)};
        EXPECT_EQ(scr_get_player_average(game.save(), SECTION_PROFILE), average);
    }
    Innings innings;
    EXPECT_FALSE(std::signbit(scr_get_run_rate(innings)));
    // Overs count from 1, so over 3 with 2 balls is 2 * 6 + 2 = 14 balls bowled. That leaves 30 -
    // 14 = 16 of five overs, and 36 - 14 = 22 of a limit of 36.
    innings.runs = 20;
    innings.over = 3;
    innings.bowls = 2;
    EXPECT_DOUBLE_EQ(scr_get_run_rate(innings), 20.0 * 6 / 14);
    EXPECT_EQ(scr_get_balls_remaining(innings, {.type = CHAL_BASH_5}), 16);
    EXPECT_EQ(scr_get_balls_remaining(innings, {.type = CHAL_BALLS, .limit = 36}), 22);
}

} // namespace
} // namespace kiv
