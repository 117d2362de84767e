/*
 * Checks when the popups over the table appear, what they say and when they let play go on. A pair
 * is turned to cause the popup, await() or step_until() finds it, and counted steps then lead from
 * one of its moments to the next. The texts drawn and the sounds journalled are the evidence,
 * since a popup can exist well before it shows anything. Popups that wait for a tap are tested
 * both ways: they must stay without it and go soon after it.
 */
#include "framework/screen/anchors.h"
#include "framework/sound/sound_names.h"
#include "framework/util/strings.h"
#include "match/batsman/batsman.h"
#include "match/flow/over_start.h"
#include "match/hud/obj_goal_reminder.h"
#include "match/hud/popups/milestone_popups.h"
#include "match/hud/popups/obj_popup_free_hit.h"
#include "match/hud/popups/obj_popup_howzat.h"
#include "match/hud/popups/obj_popup_over_bowled.h"
#include "match/hud/popups/obj_popup_tap_shuffle.h"
#include "support/test_match.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

TEST(FreeHit, TheNoBallTurnsIntoTheFreeHitAndGoesWithItsBall)
{
    TestMatch match;
    match.turn_pair(CARD_NO_BALL, CARD_6);
    match.await<obj_popup_free_hit>();
    // The same popup changes its words between 60 and 120 steps after it is found.
    match.step(60);
    EXPECT_TRUE(match.shows("no ball"));
    match.step(60);
    EXPECT_TRUE(match.shows("free hit!"));
    EXPECT_FALSE(match.shows("no ball"));

    match.play_on();
    match.turn(CARD_1);
    match.turn(CARD_2);
    // A missed pair uses up the free hit, so the popup has to leave although nothing was scored.
    match.step(25);
    EXPECT_FALSE(match.world().exists<obj_popup_free_hit>());
}

TEST(FreeHit, IsTakenAwayEvenBeforeItIsCalled)
{
    TestMatch match;
    match.turn_pair(CARD_NO_BALL, CARD_6);
    match.await<obj_popup_free_hit>();
    match.play_on();
    // Makes sure the next ball really comes before the call; otherwise this would only repeat the
    // test above.
    ASSERT_TRUE(match.shows("no ball"));
    match.turn(CARD_1);
    match.turn(CARD_2);
    match.step(25);
    EXPECT_FALSE(match.world().exists<obj_popup_free_hit>());
}

// The fifth appeal is out, and in CHAL_RUNS_WITHOUT_HOWZAT so is the first. Two HOWZATs are out
// whatever the count, and leave it as it was, 1 before and 1 after.
TEST(Appeal, TheUmpireGivesItOutOnlyAtTheFifthOrWhereNoAppealIsAllowed)
{
    struct Case {
        ChallengeType type;
        int howzats_before;
        CardValue second;
        bool out;
        int howzats_after;
    };
    const Case cases[] = {
        {CHAL_SIXES, 0, CARD_1, false, 1},     {CHAL_SIXES, 3, CARD_1, false, 4},
        {CHAL_SIXES, 4, CARD_1, true, 5},      {CHAL_RUNS_WITHOUT_HOWZAT, 0, CARD_1, true, 1},
        {CHAL_SIXES, 1, CARD_HOWZAT, true, 1},
    };
    // Half the speed must take half the steps: the 110 before the verdict become 55 at 30 a
    // second.
    for (const int speed : {60, 30}) {
        // Frames at 60 a second.
        const auto frames = [speed](int at_60) { return at_60 * speed / 60; };
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{} after {} appeals at {}", scr_get_challenge_name(each.type),
                                     each.howzats_before, speed));
            TestMatch match{{.host = {.device = Device::android, .room_speed = speed},
                             .challenge = {.team = TEAM_AUSTRALIA, .type = each.type, .target = 99}}};
            match.innings().howzats = each.howzats_before;
            match.turn_pair(CARD_HOWZAT, each.second);
            match.await<obj_popup_howzat>();
            EXPECT_EQ(match.times_played(SND_HOWZAT_APPEAL), 1);
            EXPECT_EQ(match.journal(Journal::Kind::vibrate).size(), 1U);
            // The verdict has to fall in the 20 frames after these 110, and the popup has to be
            // gone 90 frames later.
            match.step(frames(110));
            EXPECT_EQ(match.times_played(SND_OUT), 0);
            match.step(frames(20));
            EXPECT_TRUE(match.shows(each.out ? "out!" : "not out!"));
            // Both texts are checked, so a popup that showed the two at once would fail.
            EXPECT_FALSE(match.shows(each.out ? "not out!" : "out!"));
            EXPECT_EQ(match.times_played(SND_OUT), each.out ? 1 : 0);
            match.step(frames(90));
            EXPECT_FALSE(match.world().exists<obj_popup_howzat>());
            EXPECT_EQ(match.innings().howzats, each.howzats_after);
        }
    }
}

TEST(OverBowled, WaitsForTheShotToEndAndForFortyFiveFramesBeforeATap)
{
    TestMatch match;
    match.dot_balls(5);
    // The over ends on a scoring shot, so the batsman is still moving when the popup is made and
    // it has something to wait for.
    match.score(CARD_4);
    match.await<obj_popup_over_bowled>();
    EXPECT_FALSE(scr_player_anim_at_idle(match.world()));
    EXPECT_FALSE(match.shows("over bowled"));
    match.step_until([&] { return match.shows("over bowled"); });
    EXPECT_TRUE(scr_player_anim_at_idle(match.world()));
    // Forty steps are still inside the hold, so the first tap must be ignored. The same tap a
    // little later closes the popup.
    match.step(40);
    match.tap(TestMatch::ANYWHERE);
    EXPECT_TRUE(match.world().exists<obj_popup_over_bowled>());
    match.step(3);
    match.tap(TestMatch::ANYWHERE);
    match.step(20);
    EXPECT_FALSE(match.world().exists<obj_popup_over_bowled>());
}

TEST(OverBowled, NamesTheNextBowlerAndThenAsksForTheTap)
{
    TestMatch match;
    match.dot_balls(6);
    match.await<obj_popup_over_bowled>();
    // The bowler's name is not fixed here, so only the start of the line is compared, in the
    // casing that casify() gives it.
    match.step(80);
    EXPECT_TRUE(match.shows("over bowled"));
    const std::vector<std::string> texts = match.texts();
    EXPECT_TRUE(
        std::ranges::any_of(texts, [](const std::string& text) { return text.starts_with(casify("next bowler: ")); }));
    match.step(150);
    EXPECT_TRUE(match.shows("tap anywhere for next over"));
}

TEST(TapToShuffle, ComesOnlyToAPlayerWhoWaitsAndNeverOverTheReminder)
{
    TestMatch match{{.to_first_ball = false}};
    match.await<obj_goal_reminder>();
    // A long wait with the reminder up must not bring the prompt, which may come only once the
    // reminder has gone.
    match.step(300);
    EXPECT_FALSE(match.shows("tap anywhere to shuffle cards"));
    match.tap(TestMatch::ANYWHERE);
    match.step_until([&] { return !match.world().exists<obj_goal_reminder>(); });
    match.step_until([&] { return match.shows("tap anywhere to shuffle cards"); }, 400);
    match.play_on();
    EXPECT_FALSE(match.world().exists<obj_popup_tap_shuffle>());

    match.dot_balls(6);
    match.tap_through_until([&] { return match.world().exists<eve_wait_for_screen_tap>(); });
    // Taps before the prompt is due; the 300 steps that follow would reveal one that was still on
    // its way.
    match.step(150);
    match.tap(TestMatch::ANYWHERE);
    EXPECT_FALSE(match.world().exists<eve_wait_for_screen_tap>());
    match.step(300);
    EXPECT_FALSE(match.world().exists<obj_popup_tap_shuffle>());
    EXPECT_FALSE(match.shows("tap anywhere to shuffle cards"));
}

TEST(Milestones, TheFiftyAndTheHundredHoldTheTableUntilATap)
{
    struct Case {
        int runs_before;
        std::vector<std::string> lines;
        Sound cheer;
    };
    // A four carries 48 to 52 and 98 to 102, so the milestone is passed without being hit exactly.
    const Case cases[] = {
        {48, {"nice", "50", "bro!"}, SND_FIFTY},
        {98, {"that's a", "fantastic", "100!"}, SND_HUNDRED},
    };
    for (const Case& each : cases) {
        TestMatch match;
        match.innings().runs = each.runs_before;
        match.score(CARD_4);
        // The first hundred's achievement is told in a message box.
        match.step_until([&] {
            match.dismiss_messages();
            return match.world().exists<par_milestone_popup>();
        });
        match.step(150);
        for (const std::string& line : each.lines)
            EXPECT_TRUE(match.shows(line)) << line;
        EXPECT_EQ(match.times_played(each.cheer), 1);
        // The 150 steps above brought no end to the popup by themselves: only the tap gives the
        // table back.
        EXPECT_FALSE(match.playable());
        match.tap(TestMatch::ANYWHERE);
        match.step(20);
        EXPECT_FALSE(match.world().exists<par_milestone_popup>());
        // The batsman's figure is an object of its own and has to go with the popup.
        EXPECT_FALSE(match.world().exists<obj_popup_character>());
        match.play_on();
        EXPECT_TRUE(match.playable());
    }
}

TEST(Milestones, TheHundredsBatsmanStandsWhollyInViewOnEveryShapeOfScreen)
{
    // Shapes of 9:16, 9:20 and 3:4, from a tall phone to a tablet, since the width in view may
    // differ with each.
    for (const Size display : {Size{1080, 1920}, Size{1080, 2400}, Size{1536, 2048}}) {
        SCOPED_TRACE(fmt::format("{}x{}", display.width, display.height));
        TestMatch match{{.host = {.device = Device::android, .display = display}}};
        match.innings().runs = 98;
        match.score(CARD_4);
        match.step_until([&] {
            match.dismiss_messages();
            return match.world().exists<obj_popup_character>();
        });
        match.step(60);
        const std::optional<Box> figure = match.the<obj_popup_character>().figure_box();
        // The box is optional, so it must be known to hold a value before its edges are read.
        ASSERT_TRUE(figure);
        const Anchors& view = anchors(match.world());
        // Only the sides are compared, so the figure's height plays no part in this test.
        EXPECT_GE(figure->left, view.VX1);
        EXPECT_LE(figure->right, view.VX2);
    }
}

} // namespace
} // namespace kiv
