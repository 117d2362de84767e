/*
 * Checks that the match's display follows the state of the innings: the challenge tabs, the run
 * rate, the over and ball counts, the appeal icons, the run counter, and the help and pause
 * buttons. Each test brings a TestMatch to a known score, by turning cards or by writing to the
 * innings directly, then steps it so that the display catches up and compares the texts, sprites
 * or popups found in the world. The button tests also depend on what is on the table or on screen
 * at the moment of the tap.
 */
#include "framework/ui/ctr_pause.h"
#include "match/flow/counters.h"
#include "match/hud/ball_count.h"
#include "match/hud/challenge_tabs.h"
#include "match/hud/hud.h"
#include "match/hud/info_bar.h"
#include "match/hud/match_buttons.h"
#include "match/hud/obj_goal_reminder.h"
#include "match/hud/obj_slideout_over_balls_left.h"
#include "match/hud/obj_ui_howzats.h"
#include "match/hud/popups/obj_popup_free_hit.h"
#include "match/hud/popups/obj_popup_over_bowled.h"
#include "match/hud/text_runs.h"
#include "support/test_match.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Gives name and value of each tab in the world's order, which the tests rely on. A tab without a
// value reads "?", so it cannot be mistaken for one whose value is an empty text.
std::vector<std::pair<std::string, std::string>> tabs(TestMatch& match)
{
    std::vector<std::pair<std::string, std::string>> shown;
    for (const par_slideout& tab : match.world().all<par_slideout>())
        shown.emplace_back(tab.name(), tab.value().value_or("?"));
    return shown;
}

TEST(ChallengeTabs, EachChallengeCountsDownToOneRunMoreThanAScoreToBeat)
{
    struct Case {
        Challenge challenge;
        int runs;
        std::pair<std::string, std::string> first, second;
    };
    // A score to beat needs one run more than itself: an average of 23.57 is beaten by 24, so 10
    // runs leave 14, and an average of 23 with 23 runs still leaves 1. A target only has to be
    // reached, so 50 - 20 leaves 30, and 45 runs against 40 show 0 instead of a negative number.
    const Case cases[] = {
        {{.type = CHAL_AVG, .target = 23.57}, 10, {"obj_slideout_average", "23.57"}, {"obj_slideout_runs_to_go", "14"}},
        {{.type = CHAL_AVG, .target = 23}, 23, {"obj_slideout_average", "23"}, {"obj_slideout_runs_to_go", "1"}},
        {{.type = CHAL_HIGHSCORE, .target = 30},
         30,
         {"obj_slideout_best_score", "30"},
         {"obj_slideout_runs_to_go", "1"}},
        {{.type = CHAL_PREVIOUS_INNINGS, .target = 30},
         0,
         {"obj_slideout_runs_to_go", "31"},
         {"obj_slideout_target", "31"}},
        {{.type = CHAL_50, .target = 50}, 20, {"obj_slideout_runs_to_go", "30"}, {"obj_slideout_target", "50"}},
        {{.type = CHAL_TARGET, .target = 40, .limit = 5},
         45,
         {"obj_slideout_target", "40"},
         {"obj_slideout_runs_to_go", "0"}},
        {{.type = CHAL_BOUNDRIES, .target = 5},
         0,
         {"obj_slideout_this_over", ""},
         {"obj_slideout_boundaries", "0 / 5"}},
        {{.type = CHAL_RUNS_WITHOUT_HOWZAT, .target = 30},
         0,
         {"obj_slideout_target", "30"},
         {"obj_slideout_no_howzats", ""}},
        {{.type = CHAL_TARGET_TIMED, .target = 40, .limit = 90},
         0,
         {"obj_slideout_target", "40"},
         {"obj_slideout_time_left", "1:30"}},
        {{.type = CHAL_BASH_10}, 0, {"obj_slideout_this_over", ""}, {"obj_slideout_rpo", "0"}},
        {{.type = CHAL_SIXES_IN_SAME_OVER, .target = 2},
         0,
         {"obj_slideout_template", ""},
         {"obj_slideout_template", "0 / 2"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string{scr_get_challenge_name(each.challenge.type)});
        Challenge challenge = each.challenge;
        challenge.team = TEAM_AUSTRALIA;
        TestMatch match{{.challenge = challenge}};
        match.innings().runs = each.runs;
        // The runs were written straight into the innings, so the tabs need a step to take them
        // up.
        match.step();
        EXPECT_THAT(tabs(match), ElementsAre(each.first, each.second));
    }
}

TEST(InfoBar, ShowsEachBallOfTheOverAndTheRunRate)
{
    TestMatch match;
    EXPECT_EQ(match.the<text_run_rate>().myText, "0");
    match.dot_balls(1);
    match.score(CARD_2);
    match.turn_pair(CARD_NO_BALL, CARD_1);
    match.step();
    EXPECT_EQ(match.the<text_runs_this_over>().myText, " . 2 1NB");
    match.score(CARD_3);
    match.score(CARD_2);
    match.step();
    // The no ball's run and its extra are not a ball.
    EXPECT_EQ(match.innings().runs, 9);
    // Nine runs came off four counted balls, the dot, the 2, the 3 and the 2, and 9 / 4 * 6 is
    // 13.5.
    EXPECT_EQ(match.the<text_run_rate>().myText, "13.50");
}

TEST(BallCount, CountsTheOverAndTheBallsLeftAndSwapsAtATap)
{
    TestMatch match{{.host = {.profile = BuildProfile::development}}};
    match.dot_balls(3);
    match.step();
    // The figure before the point is the number of the over in play, not of the overs completed,
    // so three balls into the innings it reads 1.3. The balls left are 20 * 6 - 3 = 117.
    EXPECT_EQ(match.the<text_over>().myText, "1.3 OVERS");
    EXPECT_EQ(match.the<text_balls_left>().myText, "117 BALLS LEFT");
    EXPECT_TRUE(match.shows("117 balls left"));
    EXPECT_TRUE(match.the<text_over>().visible);
    EXPECT_FALSE(match.the<text_balls_left>().visible);

    match.tap(match.the<btn_ui_over_change>());
    EXPECT_FALSE(match.the<text_over>().visible);
    EXPECT_TRUE(match.the<text_balls_left>().visible);
    EXPECT_THAT(match.journal(Journal::Kind::log), testing::Contains("Changing label"));

    match.dot_balls(3);
    match.step();
    // After the sixth ball the count stays at 1.6 and moves to 2.0 only when play goes on to the
    // next over.
    EXPECT_EQ(match.the<text_over>().myText, "1.6 OVERS");
    match.play_on();
    EXPECT_EQ(match.the<text_over>().myText, "2.0 OVERS");
}

TEST(BallCount, TheLeftTabBlinksFromTheThirdLastBall)
{
    TestMatch match{{.challenge = {.team = TEAM_AUSTRALIA, .type = CHAL_BALLS, .target = 99, .limit = 6}}};
    // True only if the tab's text was seen on some frames and missing on others. The expected text
    // is built anew from the balls faced, so it fits whichever ball is next.
    const auto blinks = [&] {
        bool shown = false, hidden = false;
        for (int frame = 0; frame < 70; ++frame) {
            match.step();
            (match.shows(fmt::format("{} balls left", 6 - match.innings().ballsFaced)) ? shown : hidden) = true;
        }
        return shown && hidden;
    };
    // Two of six balls bowled leave four, one too many for the blinking. The next ball leaves
    // three and starts it.
    match.dot_balls(2);
    EXPECT_FALSE(blinks());
    match.dot_balls(1);
    EXPECT_TRUE(blinks());
    match.dot_balls(1);
    EXPECT_TRUE(blinks());
}

TEST(AppealIcons, TurnRedFromTheRightAndBackWhenAnAppealIsTakenBack)
{
    TestMatch match;
    // Lists the icons in the world's order, which runs from left to right, so the last entries
    // turn red first.
    const auto red = [&] {
        std::vector<bool> icons;
        for (const obj_ui_howzat_icon& icon : match.world().all<obj_ui_howzat_icon>())
            icons.push_back(icon.sprite_index == Sprite{"spr_hud_appeal_red"});
        return icons;
    };
    EXPECT_THAT(red(), ElementsAre(false, false, false, false, false));
    match.turn_pair(CARD_HOWZAT, CARD_1);
    match.turn_pair(CARD_HOWZAT, CARD_1);
    match.play_on();
    EXPECT_THAT(red(), ElementsAre(false, false, false, true, true));
    // All five are turned red first, so that going down to 4 has to change the leftmost icon back.
    match.innings().howzats = 5;
    update_appeal_icons(match.world());
    match.innings().howzats = 4;
    update_appeal_icons(match.world());
    EXPECT_THAT(red(), ElementsAre(false, true, true, true, true));
}

TEST(RunCounter, ClimbsOneRunEveryFiveFrames)
{
    TestMatch match;
    match.innings().runs = 10;
    // Lets the counter finish climbing to 10, otherwise the steps below would mix with that climb.
    match.step(60);
    const text_runs& counter = match.the<text_runs>();
    ASSERT_EQ(counter.myText, "10");
    scr_inc_runs(match.world(), 4);
    std::vector<std::string> shown;
    for (int frame = 1; frame <= 16; ++frame) {
        match.step();
        shown.push_back(counter.myText);
    }
    // The first run shows at once and the others at intervals of 5 frames: 11 on frame 1, 12 on
    // frame 6, 13 on frame 11 and 14 on frame 16. Frame 15, at index 14, must still read 13.
    EXPECT_EQ(shown.front(), "11");
    EXPECT_EQ(shown[5], "12");
    EXPECT_EQ(shown[10], "13");
    EXPECT_EQ(shown[14], "13");
    EXPECT_EQ(shown[15], "14");
}

TEST(MatchButtons, HelpWaitsForThePairAndPauseForTheOverBowled)
{
    TestMatch match;
    match.turn(CARD_1);
    // One card of the pair is open, so the help button has to do nothing until the second is
    // turned.
    match.tap(match.the<btn_game_help>());
    EXPECT_FALSE(match.world().exists<obj_goal_reminder>());
    match.turn(CARD_2);
    match.play_on();

    match.tap(match.the<btn_game_help>());
    // A second tap while the reminder is up must not stack another on top.
    match.tap(match.the<btn_game_help>());
    EXPECT_EQ(match.world().count<obj_goal_reminder>(), 1);
    EXPECT_FALSE(match.playable());
    match.play_on();
    EXPECT_FALSE(match.world().exists<obj_goal_reminder>());

    match.turn_pair(CARD_NO_BALL, CARD_6);
    match.await<obj_popup_free_hit>();
    // A free hit's popup does not stop the pause, unlike the popup at the end of an over in the
    // next test.
    match.tap(match.the<btn_game_pause>());
    EXPECT_TRUE(match.the<ctr_pause>().is_paused());
}

TEST(MatchButtons, PauseIsRefusedWhileTheOverBowledIsUp)
{
    TestMatch match;
    match.dot_balls(6);
    match.await<obj_popup_over_bowled>();
    match.step(30);
    match.tap(match.the<btn_game_pause>());
    EXPECT_FALSE(match.the<ctr_pause>().is_paused());
}

} // namespace
} // namespace kiv
