/*
 * Follows an over from its deal to the next one, and the meters that press the player between two
 * cards. The cards lie face up until a tap shuffles and turns them, pairs are then played, and the
 * over ends on its sixth ball or when no pair is left. These steps run as queued events, so the
 * tests wait on conditions with step_until() or tap_through_until() and count steps only where the
 * timing itself is checked.
 */
#include "match/flow/over_start.h"
#include "match/hud/popups/milestone_popups.h"
#include "match/hud/popups/obj_popup_howzat.h"
#include "match/hud/popups/obj_popup_over_bowled.h"
#include "match/meters/obj_ui_meter.h"
#include "match/table/table.h"
#include "support/test_match.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

std::vector<CardValue> faces(TestMatch& match)
{
    std::vector<CardValue> values;
    for (const obj_card& card : match.world().all<obj_card>())
        values.push_back(card.faceValue);
    return values;
}

int face_up(TestMatch& match)
{
    return static_cast<int>(std::ranges::count_if(match.world().all<obj_card>(), &obj_card::face_up));
}

TEST(OverFlow, TheCardsAreDealtFaceUpColumnByColumnAndShuffledOnlyAtTheTap)
{
    TestMatch match{{.to_first_ball = false}};
    // Stops tapping while the deal is still under way, since one tap more could set off the
    // shuffle.
    match.tap_through_until([&] { return match.world().count<obj_card>() >= 4; });
    match.step(600);
    std::vector<Point> places;
    for (const obj_card& card : match.world().all<obj_card>())
        places.push_back({card.x, card.y});
    ASSERT_EQ(places.size(), 18U);
    // The second card lies under the first at x 348, and the fourth is back on the top row at x
    // 516: three cards fill a column before the next begins.
    EXPECT_EQ(places[1], (Point{348, 1568}));
    EXPECT_EQ(places[3], (Point{516, 1337}));
    EXPECT_EQ(face_up(match), 18);
    EXPECT_FALSE(match.playable());

    const std::vector<CardValue> dealt = faces(match);
    match.play_on();
    EXPECT_EQ(face_up(match), 0);
    EXPECT_NE(faces(match), dealt);
    // The shuffle may only move the faces about; drawing new ones would fail here.
    EXPECT_THAT(faces(match), testing::UnorderedElementsAreArray(dealt));
    EXPECT_EQ(match.the<obj_card>().hit_box(), (Box{278, 1231, 418, 1442}));
}

TEST(OverFlow, TheNextOverWaitsForItsTapEvenWhenTheSixthBallWasAnAppeal)
{
    TestMatch match;
    match.dot_balls(5);
    match.turn_pair(CARD_1, CARD_HOWZAT);
    match.await<obj_popup_over_bowled>();
    EXPECT_FALSE(match.world().exists<obj_popup_howzat>());
    match.step(1000);
    EXPECT_EQ(match.innings().over, 1);
    // The appeal took one of the 18 cards away, and the rest lie face up until the tap.
    EXPECT_EQ(face_up(match), 17);

    match.tap_through_until([&] { return match.playable(); });
    EXPECT_EQ(match.innings().over, 2);
    EXPECT_EQ(match.innings().bowlerNumber, 1);
    EXPECT_EQ(match.world().count<obj_card>(), 18);
    EXPECT_EQ(face_up(match), 0);
    EXPECT_FALSE(match.world().exists<par_over_step>());
}

TEST(OverFlow, AnOverWithoutAPairLeftEnds)
{
    TestMatch match;
    for (obj_card& card : match.world().all<obj_card>())
        if (match.world().count<obj_card>() > 3)
            card.destroy();
    match.score(CARD_2);
    match.play_on();
    EXPECT_EQ(match.innings().over, 2);
    EXPECT_EQ(match.innings().runs, 2);
}

TEST(OverFlow, AStepQueuedBesideAnUnqueuedEventGetsItsKick)
{
    TestMatch match;
    mat_event_create<eve_sleep>(match.world(), 0, UNQUEUED, 5_frames);
    match.step(2);
    mat_event_create<eve_sleep>(match.world(), 0, QUEUED, 5_frames);
    // Enough for both five-frame sleeps, so one that remains was never started.
    match.step(20);
    EXPECT_FALSE(match.world().exists<eve_sleep>());
}

TEST(OverFlow, NoTapCanSlipInBeforeAMilestoneAndCostItsDrinks)
{
    TestMatch match;
    match.innings().runs = 48;
    match.innings().howzats = 3;
    match.score(CARD_4);
    // Stops at the first of the two, so a table that opens before the popup fails the next check.
    match.step_until([&] { return match.playable() || match.world().exists<obj_popup_50>(); });
    EXPECT_FALSE(match.playable());
    match.play_on();
    // The fifty takes one appeal off, 3 to 2, and the hundred below takes the count to 0.
    EXPECT_EQ(match.innings().howzats, 2);

    match.innings().runs = 99;
    match.score(CARD_1);
    match.play_on();
    EXPECT_EQ(match.innings().howzats, 0);
}

TEST(Meter, ThePaceBarRunsOutInItsBowlersTimeAndCostsTheBallAndAnAppeal)
{
    struct Case {
        BowlerType bowler;
        int speed, howzats, frames;
    };
    // The bar lasts the same time at either speed: 202 steps at 60 a second and 101 at 30 are both
    // about 3.4 seconds. Three earlier appeals cut the 202 to 92.
    for (const Case& each : {Case{BowlerType::bowler_fast, 60, 0, 202},
                             {BowlerType::bowler_medium, 60, 0, 337},
                             {BowlerType::bowler_fast, 30, 0, 101},
                             {BowlerType::bowler_fast, 60, 3, 92}}) {
        TestMatch match{{.host = {.room_speed = each.speed}, .bowler = each.bowler}};
        match.innings().howzats = each.howzats;
        match.turn(CARD_HOWZAT);
        // Counting starts only once the bar is draining, so the card's own turning is left out.
        match.step_until([&] { return match.the<obj_ui_meter>().timer_on; });
        EXPECT_NEAR(match.step_until([&] { return match.innings().bowls == 1; }), each.frames, 2);
        EXPECT_EQ(match.innings().howzats, each.howzats + 1);
        match.play_on();
        EXPECT_EQ(match.world().count<obj_card>(), 17);
        // The lone card has to be forgotten, or the next one turned would be paired with it.
        EXPECT_FALSE(table(match.world()).firstCard);
    }
}

TEST(Meter, ThePaceBarDoesNotDrainOnAFreeHit)
{
    TestMatch match;
    match.turn_pair(CARD_NO_BALL, CARD_1);
    match.play_on();
    match.turn(CARD_1);
    // Longer than either bowler's bar takes to run out, so a draining one could not still be at
    // 980.
    match.step(600);
    EXPECT_EQ(match.the<obj_ui_meter>().custom, 980);
    EXPECT_EQ(match.innings().howzats, 0);
}

TEST(Meter, TheMarkerSweepsEndToEndPastASweetSpotThatAppealsNarrow)
{
    TestMatch match{{.bowler = BowlerType::bowler_partTime}};
    obj_ui_meter& meter = match.the<obj_ui_meter>();
    // Both ends belong to the sweet spot, which spans 600, from 190 to 790. One appeal leaves 480
    // of it, as the last check shows.
    for (const auto& [marker, inside] : {std::pair{189, false}, {190, true}, {790, true}, {791, false}}) {
        meter.custom = marker;
        EXPECT_EQ(scr_spin_meter_in_sweet_spot(match.world()), inside) << marker;
    }
    match.turn(CARD_1);
    // A whole sweep takes about 240 steps, so the marker set off from 0 and not from the 791 the
    // loop left.
    EXPECT_NEAR(match.step_until([&] { return meter.custom == 980; }), 242, 2);
    EXPECT_NEAR(match.step_until([&] { return meter.custom == 0; }), 240, 1);
    match.turn(CARD_HOWZAT);
    match.play_on();
    EXPECT_EQ(meter.custom2, 480);
}

} // namespace
} // namespace kiv
