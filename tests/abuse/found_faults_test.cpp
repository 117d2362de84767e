// Faults that random play, kills and damaged saves once found, each kept as the small case that shows it.

#include "match/hud/obj_goal_reminder.h"
#include "match/minigames/obj_drs_minigame.h"
#include "match/minigames/obj_runout_minigame.h"
#include "match/specials/card_panel.h"
#include "match/specials/obj_card_special.h"
#include "match/specials/obj_game_intro_popup.h"
#include "support/players.h"
#include "support/test_match.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

namespace kiv {
namespace {

obj_card_special* play_cards_card(TestMatch& match)
{
    for (obj_card_special& card : match.world().all<obj_card_special>())
        if (card.special == SPECIAL_PLAY_CARDS)
            return &card;
    return nullptr;
}

TEST(FoundFaults, TheCardPanelOpenedUnderTheRuraRedasIntroKeepsItsCloseButtonWhenTheIntroGoes)
{
    TestMatch match{
        {.save = seasoned_save() + "[2]\n14=1\n", .challenge = {.type = CHAL_BASH_20}, .to_first_ball = false}};
    match.await<obj_goal_reminder>();
    match.tap_through_until([&] { return !match.world().exists<obj_goal_reminder>(); });
    match.step_until([&] { return play_cards_card(match) && play_cards_card(match)->is_active; });
    ASSERT_TRUE(match.world().exists<obj_game_intro_popup>());
    match.tap(*play_cards_card(match));
    match.await<obj_20OBgame_special_scroll>();
    // "got it" takes the intro away, but not the panel.
    match.tap<btn_dismiss_popup>();
    ASSERT_TRUE(match.world().exists<obj_20OBgame_special_scroll>());
    match.step(30);
    ASSERT_FALSE(match.world().exists<obj_game_intro_popup>());
    // Without it the panel could not be closed, and its wait would hold the table for good.
    ASSERT_TRUE(match.world().exists<btn_popup_close>());
    match.tap<btn_popup_close>();
    EXPECT_FALSE(match.world().exists<obj_20OBgame_special_scroll>());
    match.play_on();
    EXPECT_TRUE(match.playable());
}

TEST(FoundFaults, FiveAppealsLateInAnOverLeaveAnInningsThatCanBeFinished)
{
    struct Case {
        const char* name;
        Device device;
        bool review;
        bool watch;
        Outcomes outcomes;
    };
    const Case cases[] = {
        {"the review used", Device::desktop, false, false, {}},
        {"the review skipped", Device::desktop, true, false, {}},
        {"the video watched", Device::android, true, true, {}},
        {"the video closed", Device::android, true, true, {.video = VideoOutcome::close}},
        {"the video failed", Device::android, true, true, {.video = VideoOutcome::fail}},
        {"no network", Device::android, true, true, {.network = false}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TestMatch match{{.host = {.device = each.device}, .review = each.review}};
        match.host().services.outcomes = each.outcomes;
        // Six overs and four balls bowled.
        match.innings().over = 7;
        match.dot_balls(4);
        match.innings().howzats = 4;
        match.turn_pair(CARD_HOWZAT, CARD_1);
        if (each.watch) {
            match.tap_through_until([&] { return match.world().exists<btn_drs_watch_video>() || match.finished(); });
            if (!match.finished())
                match.tap<btn_drs_watch_video>();
        }
        PlainPlayer plain{match};
        EXPECT_TRUE(plain.finish_innings(40'000))
            << fmt::format("{} howzats at {}.{}, shows: {}", match.innings().howzats, match.innings().over,
                           match.innings().bowls, fmt::join(match.texts(), " | "));
        EXPECT_FALSE(match.innings().playerRetired);
    }
}

TEST(FoundFaults, TwoRunOutsBroughtUpTogetherByTheDebugKeyEachRunOutOnItsOwn)
{
    TestMatch match{{.host = {.profile = BuildProfile::debug}}};
    // An appeal takes the table's waiting activation out of the queue, and the queue runs on in two lines for a while.
    match.turn_pair(CARD_HOWZAT, CARD_1);
    match.step(190);
    // So each press's run-out is made in a line of its own, and the two are up together.
    match.press_key(static_cast<Key>('F'));
    match.press_key(static_cast<Key>('F'));
    match.step_until([&] { return match.world().count<obj_runout_minigame>() == 2; });
    // Nobody picks: each batsman is run out by his own clock, the later one too.
    match.step_until([&] { return !match.world().exists<obj_runout_minigame>(); }, 1000);
    PlainPlayer plain{match};
    EXPECT_TRUE(plain.finish_innings(40'000)) << fmt::format("shows: {}", fmt::join(match.texts(), " | "));
}

} // namespace
} // namespace kiv
