/*
 * Holds the fixed tables of the career to the figures and pictures that the game depends on. The
 * tests walk whole tables, of bowlers, coded challenges and sides, gather counts and ranges as
 * they go, and compare the totals at the end, so an edit to a single row shows up. Pictures are
 * looked up by name in the test catalogue, and the rarity of special cards is measured by drawing
 * many of them.
 */
#include "career/bowlers/bowlers.h"
#include "career/series/series_table.h"
#include "career/specials/special_catalogue.h"
#include "career/teams/teams.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <set>

namespace kiv {
namespace {

TEST(BowlerTable, EverySideHasALegalAttackOfItsOwn)
{
    std::set<std::string_view> everyone;
    std::set<std::string> heads;
    for (int number = 0; number < TEAM_COUNT; ++number) {
        const auto team = static_cast<Team>(number);
        SCOPED_TRACE(scr_team_get_name(team));
        std::map<std::string_view, int> overs;
        for (int entry = 0; entry < BOWLING_ENTRIES; ++entry) {
            const Bowler bowler = bowler_of(team, entry);
            // One entry is one over, so a bowler may appear at most four times, and the next check
            // keeps him from bowling two entries running.
            EXPECT_LE(++overs[bowler.name], 4);
            EXPECT_TRUE(entry == 0 || bowler.name != bowler_of(team, entry - 1).name);
            EXPECT_THAT(bowler.name.size(), testing::AllOf(testing::Ge(3U), testing::Le(10U)));
            EXPECT_TRUE(test_catalogue().find(scr_team_get_pose_head(bowler)));
            everyone.insert(bowler.name);
            heads.emplace(scr_team_get_pose_head(bowler).name());
        }
        // The map has one key for each name, so its size is the number of bowlers that the side
        // uses.
        EXPECT_EQ(overs.size(), team == TEAM_INDIA ? 5U : team == TEAM_IRELAND ? 7U : 6U);
    }
    // 5 for India, 7 for Ireland and 6 for each of nine others make 66, a total that is reached
    // only if no two sides share a name.
    EXPECT_EQ(everyone.size(), 66U);
    EXPECT_EQ(heads.size(), 14U);
}

TEST(SeriesTable, HoldsEachTypeAsOftenAndWithinTheRangesThatTheCareerIsBalancedFor)
{
    /// The count, then the lowest and highest target and limit.
    using Tally = std::array<int, 5>;
    std::map<ChallengeType, Tally> found;
    for (int series = 1; series <= numberOfCodedSeries; ++series) {
        for (int row = 1; row <= SERIES_SLOTS; ++row) {
            const auto [type, target, limit] = coded_challenge(series, row);
            // A type seen for the first time starts with a count of 0 and with its own target and
            // limit as both lowest and highest. The update below then counts that row like any
            // other.
            Tally& tally = found.try_emplace(type, Tally{0, target, target, limit, limit}).first->second;
            tally = {tally[0] + 1, std::min(tally[1], target), std::max(tally[2], target), std::min(tally[3], limit),
                     std::max(tally[4], limit)};
            // A limit in balls must be a whole number of overs.
            EXPECT_TRUE(type != CHAL_BALLS || limit % 6 == 0);
        }
    }
    // A value of -4 means that the type has no such number. The counts add up to 270, the number
    // of rows in the table, so changing the type of one row upsets two lines here.
    const std::map<ChallengeType, Tally> expected{
        {CHAL_BALLS, {59, 19, 200, 6, 120}},
        {CHAL_TARGET_TIMED, {28, 26, 101, 30, 420}},
        {CHAL_BASH_5, {24, -4, -4, -4, -4}},
        {CHAL_BASH_10, {29, -4, -4, -4, -4}},
        {CHAL_BASH_15, {10, -4, -4, -4, -4}},
        {CHAL_SIXES, {17, 4, 15, -4, -4}},
        {CHAL_FOURS, {13, 4, 16, -4, -4}},
        {CHAL_BOUNDRIES, {14, 7, 20, -4, -4}},
        {CHAL_RUNS_IN_OVER, {14, 10, 30, -4, -4}},
        {CHAL_RUNS_WITHOUT_HOWZAT, {12, 20, 50, -4, -4}},
        {CHAL_AVG, {17, -4, -4, -4, -4}},
        {CHAL_PREVIOUS_INNINGS, {15, -4, -4, -4, -4}},
        {CHAL_HIGHSCORE, {7, -4, -4, -4, -4}},
        {CHAL_100, {6, 100, 100, -4, -4}},
        {CHAL_50, {5, 50, 50, -4, -4}},
    };
    EXPECT_EQ(found, expected);
}

TEST(Teams, EveryPictureNamedAfterASideExists)
{
    for (int number = 0; number < TEAM_COUNT; ++number) {
        for (int skin = 0; skin < SKIN_COUNT; ++skin) {
            // Two of the poses are chosen from the save and not from arguments, so each pair of
            // skin and side needs a game whose save names them, in keys 1 and 2.
            TestGame game{{}, fmt::format("[2]\n1={}\n2={}\n", skin, number)};
            const auto team = static_cast<Team>(number);
            const ProfilePose pose = profile_pose(team, skin);
            for (const Sprite& picture : {scr_team_get_card_back(team), scr_team_get_card_back_flag(team),
                                          teamBackground(team), pose.top, pose.full_legs, pose.transparent_legs,
                                          scr_team_get_pose_50(game.save()), scr_team_get_pose_runout(game.save()),
                                          scr_team_get_pose_arm_top(skin), scr_team_get_pose_arm_bottom(skin)})
                EXPECT_TRUE(test_catalogue().find(picture)) << picture.name();
            // This is an equality, so the test also fails if a howzat picture for Zimbabwe
            // appears.
            EXPECT_EQ(test_catalogue().find(scr_team_get_pose_howzat(team)) != nullptr, team != TEAM_ZIMBABWE);
        }
    }
}

TEST(SpecialCards, ARandomCardIsRareSixTimesInAHundredAndOne)
{
    // The seed is fixed, so a run repeats the same draws and the margins below cannot fail now and
    // then by chance.
    Random random{7};
    std::map<SpecialKind, int> drawn;
    for (int i = 0; i < 202'000; ++i)
        ++drawn[scr_special_get_random_const(random)];
    // 202,000 * 6 / 101 is 12,000 rare cards, or 3,000 for each of four kinds. The other 190,000
    // are shared by five common kinds, 38,000 each. A kind that is never drawn reads as 0 and
    // fails.
    for (const SpecialKind kind : RARE_SPECIALS)
        EXPECT_NEAR(drawn[kind], 3000, 200);
    for (const SpecialKind kind : COMMON_SPECIALS)
        EXPECT_NEAR(drawn[kind], 38'000, 700);
}

} // namespace
} // namespace kiv
