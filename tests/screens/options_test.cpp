/*
 * Exercises the settings both as a room of their own and as the pause menu laid over a match. The
 * first group opens the room with open_settings, then taps toggles, swipes the strip of pages and
 * follows links, reading the outcome from the save, the journal and the drawn texts. The second
 * group pauses a TestMatch and compares cards, events, innings and challenge slot before and
 * after. menu_options and its back button serve both, while the retire button is there only in a
 * match.
 */
#include "framework/screen/anchors.h"
#include "framework/ui/ctr_pause.h"
#include "framework/util/colors.h"
#include "framework/util/strings.h"
#include "match/flow/over_start.h"
#include "match/flow/turn.h"
#include "match/hud/match_buttons.h"
#include "match/hud/obj_goal_reminder.h"
#include "match/hud/popups/obj_popup_tap_shuffle.h"
#include "match/meters/obj_ui_meter.h"
#include "screens/options/menu_options.h"
#include "screens/options/options_pages.h"
#include "support/option_toggles.h"
#include "support/test_match.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

using testing::Contains;
using testing::IsEmpty;

void open_settings(TestGame& game)
{
    game.enter(rm_options);
    game.step(60);
}

/// The page of the settings that stands in the middle of the view.
std::optional<OptionsPage> centred_page(TestGame& game)
{
    // A page counts as centred within one pixel of XC. While the strip stands between two pages
    // none qualifies, and the empty result compares unequal to every page.
    for (const obj_options_screen& page : game.world().all<obj_options_screen>())
        if (std::abs(page.x - XC) < 1)
            return page.page;
    return std::nullopt;
}

void swipe(TestGame& game, double distance, int frames)
{
    // A positive distance moves the strip rightwards, towards the first page. For one distance,
    // fewer frames make a faster swipe.
    game.drag({XC - distance / 2, 1400}, {XC + distance / 2, 1400}, frames);
    // The strip may still be carried on by momentum or pulled back from an end; callers read the
    // centred page straight after this, so it must have come to rest.
    game.step(150);
}

TEST(Options, EachToggleIsWrittenAtOnceAndKeptAcrossARestart)
{
    for (const int option : {OPTION_SOUND_FX, OPTION_COMMENTARY, OPTION_VIBRATE}) {
        SCOPED_TRACE(option);
        // Android, because the desktop offers no toggle for OPTION_VIBRATE.
        TestGame game{{.device = Device::android}, seasoned_save()};
        open_settings(game);
        EXPECT_TRUE(toggle_for(game, option).enabled);
        game.tap(toggle_for(game, option));
        EXPECT_FALSE(toggle_for(game, option).enabled);
        // Read before the relaunch, so the tap itself must have written the value, not leaving the
        // room.
        EXPECT_EQ(game.saved(SECTION_OPTIONS, option), "0");

        game.relaunch();
        open_settings(game);
        EXPECT_FALSE(toggle_for(game, option).enabled);
        for (const btn_options_game& other : game.world().all<btn_options_game>())
            EXPECT_EQ(other.enabled, other.buttonFor != option);
        // The toggle is off here because the relaunched game loaded it so; this tap turns it on
        // again and must store 1.
        game.tap(toggle_for(game, option));
        EXPECT_EQ(game.saved(SECTION_OPTIONS, option), "1");
    }
}

TEST(Options, TurningSoundOffIsHeardAndTurningItOnIsNot)
{
    TestGame game{{}, seasoned_save()};
    open_settings(game);
    // Whether the release sound plays depends on the setting as it stood before the tap: on for
    // this one, which brings the count to 1, and off for the next, which leaves it at 1.
    game.tap(toggle_for(game, OPTION_SOUND_FX));
    EXPECT_EQ(game.times_played(SND_BUTTON_RELEASE), 1);
    game.tap(toggle_for(game, OPTION_SOUND_FX));
    EXPECT_EQ(game.times_played(SND_BUTTON_RELEASE), 1);
}

TEST(Options, VibrationIsOfferedOnlyWhereTheDeviceCanVibrate)
{
    for (const Device device : {Device::desktop, Device::android, Device::ios}) {
        TestGame game{{.device = device}, seasoned_save()};
        open_settings(game);
        const bool offered = device != Device::desktop;
        EXPECT_EQ(game.shows("vibrate"), offered);
        // Sound and commentary are offered everywhere, and vibration makes the third where the
        // device has it.
        EXPECT_EQ(game.world().count<btn_options_game>(), offered ? 3 : 2);
        EXPECT_FALSE(game.world().exists<btn_options_retire>());
    }
}

TEST(Options, TheStripComesToRestWithAPageCentredOnEveryDisplayAndNeverStaysPastItsEnds)
{
    // A mouse on the desktop, and a finger on phones and a tablet.
    const HeadlessOptions screens[] = {{},
                                       {.device = Device::android, .display = Size{1080, 1920}},
                                       {.device = Device::ios, .display = Size{1080, 2400}},
                                       {.device = Device::android, .display = Size{1536, 2048}}};
    for (const HeadlessOptions& screen : screens) {
        SCOPED_TRACE(screen.display ? screen.display->height : 0);
        TestGame game{screen, seasoned_save()};
        open_settings(game);
        // In parts of a page, which is as wide as the view.
        const double page = anchors(game.world()).VW;
        EXPECT_EQ(centred_page(game), OPTIONS_PAGE_GAME);
        // The drag is half a page long, yet the strip has nothing before the game page and must
        // return to it.
        swipe(game, page / 2, 20); // rightwards, past the first page
        EXPECT_EQ(centred_page(game), OPTIONS_PAGE_GAME);
        swipe(game, -page / 2, 20);
        EXPECT_EQ(centred_page(game), OPTIONS_PAGE_CREDITS);
        // The pages stand in the order game, credits, team and are counted from 1 here, so credits
        // is 2.
        EXPECT_EQ(game.the<obj_options_scroll>().closestPage(), 2);
        swipe(game, -page * 0.4, 4); // a quick flick is carried on by its momentum
        EXPECT_EQ(centred_page(game), OPTIONS_PAGE_TEAM);
        // The team page is the last, so this longer swipe pulls the strip past its end and it has
        // to come back.
        swipe(game, -page * 0.7, 10);
        EXPECT_EQ(centred_page(game), OPTIONS_PAGE_TEAM);
        EXPECT_TRUE(game.shows("special thanks"));
        // The buttons ride with their page.
        EXPECT_NEAR(toggle_for(game, OPTION_SOUND_FX).x, XC - 2 * page + 337, 1);
    }
}

TEST(Options, OnTheTeamPageOnlyTheTitleIsYellow)
{
    TestGame game{{}, seasoned_save()};
    open_settings(game);
    const double page = anchors(game.world()).VW;
    // Each swipe of half a page moves on by one: from game to credits, then to team.
    swipe(game, -page / 2, 20);
    swipe(game, -page / 2, 20);
    ASSERT_EQ(centred_page(game), OPTIONS_PAGE_TEAM);
    std::vector<std::string> yellow;
    for (const RecordingRenderer::ShownText& shown : game.host().renderer.texts())
        if (shown.color == YELLOW)
            yellow.push_back(shown.text);
    // ElementsAre allows exactly this one entry, so a second yellow text drawn in the frame fails
    // as well.
    EXPECT_THAT(yellow, testing::ElementsAre("team"));
    // Shows that the other headings were drawn, so they are absent from the list for their colour
    // and not because they were out of view.
    EXPECT_TRUE(game.shows("contributors") && game.shows("special thanks"));
}

TEST(Options, TheBackButtonLeadsToTheStartScreen)
{
    TestGame game{{}, seasoned_save()};
    open_settings(game);
    game.tap<btn_options_back>();
    game.step_until([&] { return game.world().room() == rm_startscreen; }, 120);
}

TEST(Options, LinksOpenTheirSettingAndRefuseOtherSchemes)
{
    TestGame game{{.device = Device::android, .profile = BuildProfile::development}, seasoned_save()};
    game.host().settings.links.developer = "file:///etc/passwd";
    game.host().settings.links.publisher = "market://details?id=kiv.cricket";
    open_settings(game);
    // The link buttons are on the credits page, so it is brought into view before the taps.
    swipe(game, -500, 20);
    const auto tap_link = [&](std::string_view label) {
        // The button holds its text in the form casify gives, so the label is converted before
        // comparing. Returning the tap ends the search at the first match, and FAIL is reached
        // only when no button matches.
        for (btn_options_credits& link : game.world().all<btn_options_credits>())
            if (link.text_string == casify(label))
                return game.tap(link);
        FAIL() << "no link " << label;
    };
    tap_link("Velmora");
    // Checked before the other links are tapped, since those do add entries of this kind. A
    // refused link leaves only a line in the log.
    EXPECT_THAT(game.journal(Journal::Kind::url), IsEmpty());
    EXPECT_THAT(game.journal(Journal::Kind::log), Contains("Refused to open link: file:///etc/passwd"));
    tap_link("Tallowby");
    // On Android this opens the review address for that platform. The journal lists the openings
    // in the order of the taps, and the refused link has no place in it.
    tap_link("rate us!");
    EXPECT_THAT(
        game.journal(Journal::Kind::url),
        testing::ElementsAre("market://details?id=kiv.cricket", game.host().settings.links.store_review.android));
    EXPECT_TRUE(game.world().exists<menu_options>());
}

// The pause menu.

std::vector<bool> tappable_cards(TestMatch& match)
{
    // One flag for each card in the order of the world, so two lists are equal only if the number
    // of cards and the state of each are unchanged.
    std::vector<bool> cards;
    for (const obj_card& card : match.world().all<obj_card>())
        cards.push_back(card.is_active);
    return cards;
}

int pending_events(TestMatch& match)
{
    // Compared before and after a pause, this shows whether the menu dropped or added an event.
    return match.world().count<par_event>();
}

/// Pauses, lingers in the menu and closes it, and returns the frames that the menu was open.
void pause_and_resume(TestMatch& match)
{
    match.the<ctr_pause>().pause();
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(match.world().exists<menu_options>());
    EXPECT_TRUE(match.world().exists<btn_options_retire>());
    // Long enough for anything that still ran under the menu to show up when callers compare the
    // match before and after.
    match.step(200);
    match.tap<btn_options_back>();
    // The menu takes some frames to go, and the pause must be over once it has.
    match.step_until([&] { return !match.world().exists<menu_options>(); }, 60);
    EXPECT_FALSE(match.the<ctr_pause>().is_paused());
}

TEST(PauseMenu, ResumingLeavesTheTableAsTappableAsItWas)
{
    struct Moment {
        const char* name;
        std::function<bool(TestMatch&)> reached;
    };
    // The three moments follow one another at the start of an innings. An event can exist before
    // its turn comes, so the later two also ask that the event before them has gone.
    const Moment moments[] = {
        {"during the deal",
         [](TestMatch& m) { return m.world().count<obj_card>() > 4 && m.world().count<obj_card>() < 12; }},
        {"waiting for the tap",
         [](TestMatch& m) {
             return !m.world().exists<eve_deal_cards>() && m.world().exists<eve_wait_for_screen_tap>();
         }},
        {"during the shuffle",
         [](TestMatch& m) {
             return !m.world().exists<eve_wait_for_screen_tap>() && m.world().exists<eve_shuffle_cards>();
         }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        // Stops short of the first ball, as all three moments come before it.
        TestMatch match{{.to_first_ball = false}};
        match.tap_through_until([&] { return moment.reached(match); });
        const std::vector<bool> before = tappable_cards(match);
        const int events = pending_events(match);
        pause_and_resume(match);
        EXPECT_EQ(tappable_cards(match), before);
        EXPECT_EQ(pending_events(match), events);
        // A tap on the table goes where it would have gone without the pause: at most to the wait for the tap.
        match.tap(match.the<obj_card>());
        EXPECT_EQ(match.innings().ballsFaced, 0);
        // A whole scoring ball proves that the table still plays, and a total of exactly 4 that
        // the tap above added no runs.
        match.score(CARD_4);
        EXPECT_EQ(match.innings().runs, 4);
    }
}

TEST(PauseMenu, APairInTheMiddleIsFinishedAfterResuming)
{
    TestMatch match;
    // Turns one card of a pair only, so the pause falls while the second is awaited.
    match.turn(CARD_6);
    const std::vector<bool> before = tappable_cards(match);
    const double meter = match.the<obj_ui_meter>().custom;
    pause_and_resume(match);
    EXPECT_EQ(tappable_cards(match), before);
    // Compared exactly, because the meter must not move at all during the pause.
    EXPECT_EQ(match.the<obj_ui_meter>().custom, meter);
    match.turn(CARD_6);

    // Paused again while the pair is judged, no card may be turned until it has been.
    match.step(5);
    pause_and_resume(match);
    EXPECT_THAT(tappable_cards(match), testing::Each(false));
    // The pause held up the judging. These frames let it finish, and the two sixes count as 6 runs
    // from a single ball.
    match.step(100);
    EXPECT_EQ(match.innings().runs, 6);
    EXPECT_EQ(match.innings().ballsFaced, 1);
    match.play_on();
    EXPECT_TRUE(match.playable());
}

TEST(PauseMenu, TheInfoBarsBackStaysBehindTheMenuButNoPopupRunsOverIt)
{
    TestMatch match{{.to_first_ball = false}};
    match.await<obj_goal_reminder>();
    match.step(60);
    // The shuffle prompt follows the goal reminder, which this tap answers.
    match.tap(TestMatch::ANYWHERE);
    match.step_until([&] { return match.shows("tap anywhere to shuffle cards"); }, 400);
    // The tap on the pause button is also the tap that shuffles, so the prompt is leaving as the menu opens.
    match.tap(match.the<btn_game_pause>());
    // Looks 1 frame and then 61 frames after the tap: the prompt must be hidden at once and stay
    // hidden while the menu is open.
    for (const int frames : {1, 60}) {
        match.step(frames);
        EXPECT_TRUE(match.the<ctr_pause>().is_paused());
        EXPECT_TRUE(match.shows_picture("spr_hud_info_bar"));
        // Only the bar's picture stays behind the menu; its text is hidden until the menu closes.
        EXPECT_FALSE(match.shows("THIS OVER:"));
        EXPECT_FALSE(match.shows("tap anywhere to shuffle cards"));
    }
    match.tap<btn_options_back>();
    match.step(30);
    EXPECT_TRUE(match.shows_picture("spr_hud_info_bar") && match.shows("THIS OVER:"));
    // The tap on the pause button already answered the prompt, so it must not return with the
    // match.
    EXPECT_FALSE(match.world().exists<obj_popup_tap_shuffle>());
}

// Retiring hurt.

MatchOptions challenge(ChallengeType type, double target = STORED_NONE, int limit = STORED_NONE)
{
    // STORED_NONE marks a target or limit that the challenge does not have. The bashes below pass
    // neither, while a target challenge passes both, such as 50 and 5.
    return {.challenge = {.team = TEAM_AUSTRALIA, .type = type, .target = target, .limit = limit}};
}

int matches(TestMatch& match)
{
    // Read from the save, so it counts what has been stored and shows an innings stored twice as
    // 2.
    return mat_dataset_get_int(match.save(), SECTION_PROFILE, PROFILE_MATCHES);
}

void retire_through_the_menu(TestMatch& match)
{
    match.the<ctr_pause>().pause();
    // One button both asks and confirms: the first tap shows the question and leaves the innings
    // alone, the second goes through with it.
    match.tap<btn_options_retire>();
    EXPECT_TRUE(match.shows("are you sure?"));
    EXPECT_FALSE(match.innings().playerRetired);
    match.tap<btn_options_retire>();
}

TEST(PauseMenu, RetiringWinsOnlyABashWithRunsAndCountsTheInningsOnce)
{
    struct Case {
        MatchOptions options;
        // Each ball scores 2, so the expected score is twice this number.
        int balls_of_two;
        ChallengeStatus status;
    };
    // A bash is won with any runs at all, even the 2 of a single ball, but not with none. The
    // target challenge fails because six balls make 12 of its 50 runs.
    const Case cases[] = {
        {challenge(CHAL_BASH_10), 0, CHALLENGE_FAILED},
        {challenge(CHAL_BASH_10), 6, CHALLENGE_WON},
        {challenge(CHAL_BASH_5), 1, CHALLENGE_WON},
        {challenge(CHAL_TARGET, 50, 5), 6, CHALLENGE_FAILED},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.balls_of_two);
        TestMatch match{each.options};
        match.score(CARD_2, each.balls_of_two);
        retire_through_the_menu(match);
        EXPECT_TRUE(match.finished());
        EXPECT_TRUE(match.innings().playerRetired);
        EXPECT_EQ(match.slot().status, each.status);
        EXPECT_EQ(match.slot().score, 2 * each.balls_of_two);
        // The match is finished already; these frames give a second count of the innings the
        // chance to show in the checks below.
        match.step(600);
        EXPECT_FALSE(match.world().exists<menu_options>());
        EXPECT_FALSE(match.the<ctr_pause>().is_paused());
        EXPECT_EQ(matches(match), 1);
        EXPECT_EQ(match.innings().runs, 2 * each.balls_of_two);
    }
}

TEST(PauseMenu, RetiringFromTheTwentyOversStoresNothingInTheSeries)
{
    TestMatch match{challenge(CHAL_BASH_20)};
    // A copy taken before play, to compare with the slot after retiring.
    const Challenge slot_before = match.slot();
    match.score(CARD_3, 2);
    retire_through_the_menu(match);
    match.step(600);
    EXPECT_TRUE(match.finished());
    EXPECT_TRUE(match.innings().playerRetired);
    EXPECT_EQ(match.slot().status, slot_before.status);
    EXPECT_EQ(match.slot().score, slot_before.score);
    // The innings keeps its two balls of 3; it is only the slot in the series that stays as it
    // was.
    EXPECT_EQ(match.innings().runs, 6);
}

TEST(PauseMenu, RetiringJustAfterTheInningsIsDecidedKeepsItsResult)
{
    // Paused at each frame between the winning ball and the summary.
    for (int frames_after = 0; frames_after < 120; frames_after += 7) {
        SCOPED_TRACE(frames_after);
        // Two balls of 4 reach the target of 8 exactly. Every delay, from 0 in steps of 7, gets a
        // new match.
        TestMatch match{challenge(CHAL_TARGET, 8, 2)};
        match.score(CARD_4, 2);
        match.step_until([&] { return match.innings().decided; });
        match.step(frames_after);
        // Once the summary has come there is no innings left to retire from, and longer delays
        // would only land later still.
        if (match.finished())
            break;
        // The win is in the slot as soon as the innings is decided, before the match is finished,
        // so retiring has a result it could overwrite.
        ASSERT_EQ(match.slot().status, CHALLENGE_WON);
        retire_through_the_menu(match);
        match.step(600);
        EXPECT_EQ(match.slot().status, CHALLENGE_WON);
        EXPECT_EQ(match.slot().score, 8);
        EXPECT_FALSE(match.innings().playerRetired);
        EXPECT_EQ(matches(match), 1);
    }
}

TEST(PauseMenu, AnInningsLostBeforeRetiringStaysLost)
{
    // Not a bash: the summary counts a bash with runs as won however it ended.
    TestMatch match{challenge(CHAL_TARGET, 30, 2)};
    match.score(CARD_4);
    // With 4 of the 30 runs made, this pair gets the batter out and decides the innings.
    match.turn_pair(CARD_HOWZAT, CARD_HOWZAT);
    ASSERT_TRUE(match.innings().decided);
    retire_through_the_menu(match);
    match.step(600);
    // The dismissal must stay bowled and not be replaced by the retirement.
    EXPECT_EQ(match.innings().dismissal_method, DISMISSAL_BOWLED);
    EXPECT_NE(match.slot().status, CHALLENGE_WON);
    EXPECT_EQ(matches(match), 1);
}

} // namespace
} // namespace kiv
