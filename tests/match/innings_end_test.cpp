/*
 * Plays innings to their end and checks what they leave behind: the challenge slot's status and
 * score, the way the batsman got out and the career totals in the save. A test usually builds a
 * TestMatch from playing(), writes innings fields directly to jump close to the deciding moment,
 * turns the last cards and calls finish() before it reads any result. The count of matches in the
 * save is checked again and again, because a dismissal, a decided challenge and the clock can all
 * close the same innings, which must still be booked once.
 */
#include "framework/events/generic_events.h"
#include "match/flow/innings_end.h"
#include "match/specials/obj_card_special.h"
#include "support/test_match.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

// An unnamed target or limit stays STORED_NONE, so a case gives only the numbers its type is meant
// to have.
MatchOptions playing(ChallengeType type, double target = STORED_NONE, int limit = STORED_NONE)
{
    return {.save = seasoned_save() + "[2]\n7=8\n",
            .challenge = {.team = TEAM_AUSTRALIA, .type = type, .target = target, .limit = limit}};
}

// Reads the save rather than the innings, so it shows how often the innings was booked: 1 is right
// after finish(), and 2 would mean two endings both ran.
int matches(TestMatch& match)
{
    return mat_dataset_get_int(match.save(), SECTION_PROFILE, PROFILE_MATCHES);
}

// Each case is played twice up to its last ball, which then either repeats the scoring pair or
// turns two HOWZATs.
TEST(ChallengeCheck, EachTypeIsWonByItsLastBallAndMissedByGettingOutBeforeIt)
{
    struct Case {
        MatchOptions options;
        CardValue card;
        // Counts pairs, the deciding one included, so balls - 1 are played before the verdict.
        int balls;
        // What the slot keeps after a win; it is 0 for several types, and a miss leaves
        // STORED_NONE instead.
        int score;
    };
    // The ball before the last must not be enough. For CHAL_50 eight sixes make 48 and the ninth
    // 54. A high score of 8 and a previous innings of 6 have to be passed, not equalled, so those
    // cases need a third ball, going from 8 to 12 and from 6 to 9.
    const Case cases[] = {
        {playing(CHAL_TARGET, 8, 1), CARD_4, 2, 8},
        {playing(CHAL_SIXES, 2), CARD_6, 2, 0},
        {playing(CHAL_FOURS, 3), CARD_4, 3, 0},
        {playing(CHAL_BOUNDRIES, 2), CARD_6, 2, 0},
        {playing(CHAL_50, 50), CARD_6, 9, 54},
        {playing(CHAL_100, 100), CARD_4, 25, 100},
        {playing(CHAL_AVG, 4), CARD_2, 3, 0},
        {playing(CHAL_HIGHSCORE, 8), CARD_4, 3, 12},
        {playing(CHAL_PREVIOUS_INNINGS, 6), CARD_3, 3, 9},
        {playing(CHAL_BALLS, 12, 12), CARD_4, 3, 0},
        {playing(CHAL_RUNS_IN_OVER, 10), CARD_4, 6, 0},
        {playing(CHAL_SIXES_IN_SAME_OVER, 6), CARD_6, 6, 6},
        {playing(CHAL_RUNS_WITHOUT_HOWZAT, 12), CARD_6, 2, 12},
        {playing(CHAL_TARGET_TIMED, 12, 60), CARD_6, 2, 12},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(scr_get_challenge_name(each.options.challenge.type));
        for (const bool wins : {true, false}) {
            TestMatch match{each.options};
            match.score(each.card, each.balls - 1);
            match.play_on();
            // Without this a challenge won too early would still pass the checks below.
            ASSERT_FALSE(match.innings().decided);
            // The over's targets are judged on its sixth ball however that ends, so those are missed a ball sooner.
            match.innings().bowls -= !wins && match.innings().bowls == 5;
            const CardValue last = wins ? each.card : CARD_HOWZAT;
            match.turn_pair(last, last);
            match.finish();
            // Getting out leaves the challenge open to another try, not failed.
            EXPECT_EQ(match.slot().status, wins ? CHALLENGE_WON : CHALLENGE_OPEN);
            EXPECT_EQ(match.slot().score, wins ? each.score : STORED_NONE);
            EXPECT_EQ(match.innings().dismissal_method, wins ? DISMISSAL_NOT_OUT : DISMISSAL_BOWLED);
            EXPECT_EQ(matches(match), 1);
        }
    }
}

TEST(ChallengeCheck, ABashEndsWithItsLastOverAndIsFailedOnlyWithoutARun)
{
    for (const auto& [type, overs] : {std::pair{CHAL_BASH_5, 5}, {CHAL_BASH_10, 10}, {CHAL_BASH_15, 15}}) {
        for (const int runs : {0, 1}) {
            TestMatch match{playing(type)};
            // For CHAL_BASH_5 play starts in over 4, the twelve dot balls bowl overs 4 and 5, and
            // the count stands at 6 when the innings closes.
            match.innings().over = overs - 1;
            match.innings().runs = runs;
            match.dot_balls(12);
            match.finish();
            EXPECT_EQ(match.slot().status, runs > 0 ? CHALLENGE_WON : CHALLENGE_FAILED);
            EXPECT_EQ(match.innings().over, overs + 1);
            EXPECT_EQ(matches(match), 1);
            EXPECT_EQ(mat_dataset_get(match.save(), SECTION_PROFILE, PROFILE_DUCKS), 1 - runs);
        }
    }
}

TEST(ChallengeCheck, AChallengeStillOpenAfterTwentyOversEndsOpen)
{
    TestMatch match{playing(CHAL_TARGET, 4, 5)};
    match.innings().over = 20;
    // Six singles pass the target of 4, but over 20 lies beyond the limit of 5, so the slot must
    // not be won.
    match.score(CARD_1, 6);
    match.finish();
    EXPECT_EQ(match.slot().status, CHALLENGE_OPEN);
    EXPECT_EQ(matches(match), 1);
}

TEST(ChallengeCheck, TheLastBallAchievementNeedsOneBallToSpare)
{
    for (const auto& [target, unlocked] : {std::pair{5, true}, {6, false}}) {
        TestMatch match{playing(CHAL_BALLS, target, 6)};
        // One run a ball: a target of 5 leaves one of the six balls over and unlocks the
        // achievement, while 6 uses them all.
        match.score(CARD_1, target);
        match.finish();
        EXPECT_EQ(match.slot().status, CHALLENGE_WON);
        EXPECT_EQ(std::ranges::count(match.journal(Journal::Kind::achievement), "ach_runs_chase_last_ball"), unlocked);
    }
}

TEST(ChallengeCheck, AnyAppealFailsAChallengeWithoutAHowzat)
{
    for (const bool bar_runs_out : {false, true}) {
        TestMatch match{playing(CHAL_RUNS_WITHOUT_HOWZAT, 20)};
        match.turn(CARD_1);
        // With no second card the pace bar drains, which counts as an appeal just as the HOWZAT
        // does.
        if (!bar_runs_out)
            match.turn(CARD_HOWZAT);
        match.finish();
        EXPECT_EQ(match.slot().status, CHALLENGE_FAILED);
    }
}

TEST(ChallengeCheck, AnOversRunsAreJudgedEvenWhenTheBarRunsOutOnItsSixthBall)
{
    TestMatch match{playing(CHAL_RUNS_IN_OVER, 20)};
    // Five fours already make the 20 needed, yet the verdict waits for the sixth ball.
    match.score(CARD_4, 5);
    match.play_on();
    match.turn(CARD_1);
    match.finish();
    EXPECT_EQ(match.slot().status, CHALLENGE_WON);
    EXPECT_EQ(match.innings().over, 1);
}

TEST(InningsEnd, ADismissalOnTheBallThatDecidesTheChallengeIsCountedOnce)
{
    TestMatch match{playing(CHAL_BALLS, 30, 6)};
    match.score(CARD_4, 5);
    // The next appeal is the fifth, so it dismisses the batsman on the sixth ball, which is also
    // the last one the challenge allows.
    match.innings().howzats = 4;
    match.turn_pair(CARD_1, CARD_HOWZAT);
    match.finish();
    // Gives a second ending time to show up as another match or doubled runs.
    match.step(600);
    EXPECT_EQ(match.slot().status, CHALLENGE_FAILED);
    EXPECT_EQ(match.innings().dismissal_method, DISMISSAL_CAUGHT);
    EXPECT_EQ(matches(match), 1);
    EXPECT_EQ(mat_dataset_get(match.save(), SECTION_PROFILE, PROFILE_RUNS), 20);
    EXPECT_EQ(mat_dataset_get(match.save(), SECTION_PROFILE, PROFILE_HIGH_SCORE_NOT_OUT), 0);
}

TEST(InningsEnd, TheTableIsNeverTappableOnceTheInningsIsDecided)
{
    for (const CardValue card : {CARD_6, CARD_HOWZAT}) {
        TestMatch match{playing(CHAL_SIXES, 1)};
        match.turn_pair(card, card);
        // Stops at whichever comes first, so a table that opens even for one step before the end
        // is caught.
        match.step_until([&] { return match.playable() || match.finished(); });
        EXPECT_TRUE(match.finished());
    }
}

TEST(InningsEnd, TheClockEndsTheInningsOnceWhateverThePlayerIsDoing)
{
    // Moves the second card across the two-second limit three steps at a time, so that the clock
    // runs out before, during and after the pair.
    for (int second_card_at = 0; second_card_at < 130; second_card_at += 3) {
        SCOPED_TRACE(second_card_at);
        TestMatch match{playing(CHAL_TARGET_TIMED, 6, 2)};
        match.turn(CARD_6);
        match.step(second_card_at);
        const bool in_time = match.playable();
        if (in_time)
            match.turn(CARD_6);
        match.finish();
        EXPECT_EQ(match.slot().status, match.innings().runs == 6 ? CHALLENGE_WON : CHALLENGE_FAILED);
        // A card refused by the table must not have scored, and one turned within the first 60
        // steps must have.
        EXPECT_TRUE(in_time || match.innings().runs == 0);
        EXPECT_TRUE(second_card_at > 60 || match.innings().runs == 6);
        // The pace bar is draining too, and must not add an appeal to an innings the clock has
        // ended.
        EXPECT_EQ(match.innings().howzats, 0);
        EXPECT_EQ(matches(match), 1);
    }
}

TEST(InningsEnd, TheClockJudgesTheChallengeAtOnceWhileACardIsTurnedAndAnEventWaitsBesideTheQueue)
{
    TestMatch match{playing(CHAL_TARGET_TIMED, 6, 2)};
    match.turn(CARD_6);
    // Its last second's tick then sets nothing moving by being made.
    mat_event_create<eve_sleep>(match.world(), 0, UNQUEUED, 600_frames);
    match.step_until([&] { return match.innings().challengeSeconds == 0; });
    EXPECT_FALSE(match.playable());
    // Far shorter than the 600 frames of the sleeping event, so the verdict cannot have waited for
    // it.
    match.step(10);
    EXPECT_EQ(match.slot().status, CHALLENGE_FAILED);
}

TEST(InningsEnd, TheClockStandsStillBetweenOvers)
{
    TestMatch match{playing(CHAL_TARGET_TIMED, 100, 60)};
    match.dot_balls(6);
    const int seconds = match.innings().challengeSeconds;
    match.step(1200);
    // The second wait covers the new over before its first ball.
    match.tap_through_until([&] { return match.innings().over == 2; });
    match.step(1200);
    // Proves the clock ran during the over; otherwise the equality below would hold for a clock
    // that never started.
    EXPECT_LT(seconds, 60);
    EXPECT_EQ(match.innings().challengeSeconds, seconds);
}

TEST(InningsEnd, CardsTakenIntoAnInningsThatEndsBeforeItsDealAreNotDealtInTheNext)
{
    TestMatch match{{.specials = {SPECIAL_REVEAL}, .to_first_ball = false}};
    // Ends the innings before its deal, so the special card taken into it is still waiting when
    // the room is entered again.
    retire_hurt(match.world());
    match.enter(rm_main);
    match.play_on();
    EXPECT_FALSE(match.world().exists<obj_card_special>());
}

} // namespace
} // namespace kiv
