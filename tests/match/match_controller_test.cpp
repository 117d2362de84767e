/*
 * Checks what a match has settled by the time its room is entered: the card places drawn, the
 * opposing team and the clock. The tests write the save first and enter the room afterwards, or
 * let TestMatch do so and stop before the first ball.
 */
#include "career/teams/teams.h"
#include "match/table/table.h"
#include "support/test_match.h"

namespace kiv {
namespace {

TEST(MatchController, TheFirstTwoLessonsLeaveOutTheSpecialCardPlaces)
{
    constexpr Sprite PLACES = "bg_special_card_holders";
    struct Case {
        int series, lessons_won;
        bool places_shown;
    };
    for (const Case& each : {Case{1, 0, false}, {1, 1, false}, {1, 2, true}, {2, 1, true}}) {
        SCOPED_TRACE(fmt::format("series {}, {} won", each.series, each.lessons_won));
        TestGame game{{}, seasoned_save(each.series)};
        // Won lessons fill the slots from 2 upwards, which keeps slot 1 free for the challenge
        // about to be played.
        for (int slot = 2; slot < 2 + each.lessons_won; ++slot)
            scr_challenge_set(game.save(), slot, {.status = CHALLENGE_WON, .team = TEAM_INDIA, .type = CHAL_TARGET});
        scr_challenge_set(game.save(), 1, {.team = TEAM_INDIA, .type = CHAL_TARGET, .target = 30, .limit = 5});
        current_innings(game.world()) = {1, TEAM_INDIA, false, {}};
        game.enter(rm_main);
        game.step(2);
        EXPECT_EQ(game.shows_picture(PLACES), each.places_shown);
    }
}

TEST(MatchController, TheTwentyOverBashIsNeverAgainstThePlayersOwnSide)
{
    // The opponent depends on the seed, so one run could miss the player's own side by luck.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        TestGame game{{.seed = seed}, seasoned_save()};
        game.enter(rm_20_OB);
        EXPECT_NE(current_innings(game.world()).team, scr_get_player_team(game.save())) << seed;
    }
}

TEST(MatchController, ATimedChallengeStartsItsClockAtItsLimit)
{
    TestMatch timed{{.challenge = {.team = TEAM_INDIA, .type = CHAL_TARGET_TIMED, .target = 40, .limit = 90},
                     .to_first_ball = false}};
    EXPECT_EQ(timed.innings().challengeSeconds, 90);
    TestMatch target{
        {.challenge = {.team = TEAM_INDIA, .type = CHAL_TARGET, .target = 40, .limit = 5}, .to_first_ball = false}};
    // A limit on an untimed type must not start the clock.
    EXPECT_EQ(target.innings().challengeSeconds, 0);
}

} // namespace
} // namespace kiv
