/*
 * Plays real matches to check the goal reminder that opens an innings and the batsman's shots with
 * their ball, sounds and bursts. The reminder cases stop before the first ball, because the
 * reminder is up only until it is tapped away. The batsman cases either turn pairs of cards or
 * start a named shot directly on the character, then step the match and read the ball's position
 * and the journal of sounds. Timing is part of what they check, so the numbers of steps between
 * taps matter.
 */
#include "framework/sound/sound_names.h"
#include "match/batsman/batsman.h"
#include "match/batsman/boundary_bursts.h"
#include "match/batsman/obj_anim_ball.h"
#include "match/batsman/obj_player_character.h"
#include "match/hud/match_buttons.h"
#include "match/hud/obj_goal_reminder.h"
#include "support/test_match.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

TEST(GoalReminder, StatesTheChallengeAndTakesNoTapInItsFirstSecond)
{
    struct Case {
        Challenge challenge;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{.type = CHAL_AVG, .target = 23.57}, {"beat your average of", "23.57"}},
        {{.type = CHAL_TARGET_TIMED, .target = 40, .limit = 90}, {"score 40", "in under 1:30 mins"}},
        {{.type = CHAL_BOUNDRIES, .target = 7}, {"hit 7", "boundaries"}},
        {{.type = CHAL_BASH_5}, {"5 over bash!", "how many runs can you score?"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string{scr_get_challenge_name(each.challenge.type)});
        // The table is constant, so the team is filled in on a copy.
        Challenge challenge = each.challenge;
        challenge.team = TEAM_AUSTRALIA;
        TestMatch match{{.challenge = challenge, .to_first_ball = false}};
        match.await<obj_goal_reminder>();
        match.step(30);
        for (const std::string& line : each.lines)
            EXPECT_TRUE(match.shows(line)) << line;
        EXPECT_TRUE(match.shows("challenge"));
        // About 30 frames after the reminder came up, so this tap falls in its first second and is
        // ignored. The next one comes 40 frames later, at about frame 70, and closes it.
        match.tap(TestMatch::ANYWHERE);
        match.step(40);
        EXPECT_TRUE(match.world().exists<obj_goal_reminder>());
        match.tap(TestMatch::ANYWHERE);
        match.step(30);
        EXPECT_FALSE(match.world().exists<obj_goal_reminder>());
    }
}

TEST(GoalReminder, InARuraRedaTheIntroductionWaitsForTheReminderAndNoSecondOneOpens)
{
    TestMatch match{{.challenge = {.type = CHAL_BASH_20}, .to_first_ball = false}};
    match.await<obj_goal_reminder>();
    match.step(60);
    EXPECT_TRUE(match.shows("20 rura reda!"));
    EXPECT_FALSE(match.shows_picture("spr_onboarding_20OB"));
    // The help button would open a reminder too, but not while one is already up.
    match.tap(match.the<btn_game_help>());
    EXPECT_EQ(match.world().count<obj_goal_reminder>(), 1);
    match.tap(TestMatch::ANYWHERE);
    match.step_until([&] { return !match.world().exists<obj_goal_reminder>(); });
    match.step(30);
    EXPECT_TRUE(match.shows_picture("spr_onboarding_20OB"));
}

const Shot& shot_named(std::string_view name)
{
    // Only the shots given for 4 are searched. An unknown name throws, so a misspelt shot fails
    // its test instead of playing another one.
    for (const Shot& shot : shots_for(4))
        if (shot.name == name)
            return shot;
    throw std::runtime_error{"no such shot"};
}

// Counts by prefix because a kind of line has several recordings, such as SND_VO_FOUR_1 and
// SND_VO_FOUR_SWEEP, and a test may not care which was chosen.
int times_played_any(TestMatch& match, std::string_view prefix)
{
    return static_cast<int>(std::ranges::count_if(match.journal(Journal::Kind::sound),
                                                  [&](const std::string& name) { return name.starts_with(prefix); }));
}

TEST(Batsman, EachBoundaryHasItsCrackBurstAndLineUnlessAMilestoneSpeaks)
{
    struct Case {
        int runs_before;
        CardValue first, second;
        Sound crack;
        std::string_view line;
        int lines;
    };
    // In the third row no line of any kind may be spoken, hence the short prefix. In the last row
    // 48 + 4 = 52 passes fifty, so the milestone's line is heard in place of the one for the four.
    const Case cases[] = {
        {0, CARD_NO_BALL, CARD_4, SND_BAT_HIT, "SND_VO_FOUR_", 1},
        {0, CARD_NO_BALL, CARD_6, SND_BAT_HIT_SIX, "SND_VO_SIX_", 1},
        {0, CARD_3, CARD_3, SND_BAT_HIT, "SND_VO_", 0},
        {48, CARD_4, CARD_4, SND_BAT_HIT, "SND_VO_FOUR_", 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} after {}", card_face(each.second).name(), each.runs_before));
        TestMatch match;
        match.innings().runs = each.runs_before;
        match.turn_pair(each.first, each.second);
        match.step(60);
        EXPECT_EQ(match.times_played(each.crack), 1);
        EXPECT_EQ(times_played_any(match, each.line), each.lines);
        EXPECT_EQ(match.times_played(SND_VO_FIFTY), each.runs_before == 48 ? 1 : 0);
    }
}

TEST(Batsman, ASweepForFourIsAlwaysSweptAwayAndASlogSweepIsNot)
{
    // The second name contains the first, so a shot picked out by part of its name would fail
    // here.
    for (const std::string_view name : {"sweep", "slog_sweep"}) {
        TestMatch match{{.host = {.profile = BuildProfile::development}}};
        match.the<obj_player_character>().scr_player_anim_change(shot_named(name), 4);
        match.step(10);
        EXPECT_TRUE(match.world().exists<obj_part_match_4>());
        match.step(50);
        const bool swept = name == "sweep";
        EXPECT_EQ(match.times_played(SND_VO_FOUR_SWEEP), swept ? 1 : 0) << name;
        // The sweep's line has this prefix as well, so a count of 1 also proves that no ordinary
        // line for a four was spoken on top of it.
        EXPECT_EQ(times_played_any(match, "SND_VO_FOUR_"), 1) << name;
        EXPECT_EQ(std::ranges::count(match.journal(Journal::Kind::log), "Swept away for 4!"), swept ? 1 : 0);
    }
}

TEST(Batsman, TheBallMeetsTheBatOnTheShotsContactFrameAtEitherSpeed)
{
    struct Case {
        int speed;
        std::size_t bounce, hit, leave;
        int crack;
    };
    // Six images before the contact, at two frames an image at 60 frames a second; the crack comes a quarter of the
    // way to the bat.
    for (const auto& [speed, bounce, hit, leave, crack] : {Case{60, 6, 12, 15, 3}, Case{30, 3, 6, 8, 2}}) {
        SCOPED_TRACE(speed);
        TestMatch match{{.host = {.room_speed = speed}}};
        const Shot& drive = shot_named("back_foot_drive");
        match.the<obj_player_character>().scr_player_anim_change(drive, 4);
        const obj_anim_ball& ball = match.the<obj_anim_ball>();
        std::vector<Point> path;
        int crack_at = 0;
        for (int frame = 1; frame <= 20; ++frame) {
            match.step();
            // Stored after the step, so the position on frame n is at index n - 1.
            path.push_back({ball.x, ball.y});
            if (!crack_at && match.times_played(SND_BAT_HIT))
                crack_at = frame;
        }
        EXPECT_EQ(crack_at, crack);
        EXPECT_EQ(path[bounce - 1], *drive.bounce);
        EXPECT_EQ(path[hit - 1], drive.hit);
        EXPECT_EQ(path[leave - 1], drive.leave);
        // The 20 frames run past the last point on purpose: the ball has to stay where it left.
        EXPECT_EQ(path.back(), drive.leave);
    }
}

TEST(Batsman, TapsHisBatAfterSixSecondsIdleButNeverDuringAShot)
{
    TestMatch match;
    // Six seconds are 360 frames, and the limit of 400 leaves a little room for the start.
    match.step_until([&] { return match.times_played(SND_BAT_TAP) == 1; }, 400);
    match.step(60);
    obj_player_character& batsman = match.the<obj_player_character>();
    ASSERT_TRUE(batsman.at_idle());
    EXPECT_EQ(batsman.image_index, 0);
    EXPECT_EQ(batsman.image_speed, 0);

    // With the 60 frames above, 300 have passed since the first tap. The shot takes more than 60,
    // so an idle count that ran on through it would reach 360 and tap in the middle of the shot.
    match.step(240);
    batsman.scr_player_anim_change(shot_named("pull"), 4);
    EXPECT_FALSE(batsman.at_idle());
    const int frames = match.step_until([&] { return batsman.at_idle(); });
    EXPECT_GT(frames, 60);
    EXPECT_EQ(match.times_played(SND_BAT_TAP), 1);
    // Once he is idle again, the next tap is due within six seconds.
    match.step_until([&] { return match.times_played(SND_BAT_TAP) == 2; }, 361);
}

} // namespace
} // namespace kiv
