/*
 * Turns pairs of cards and checks what each makes of the ball: runs, balls, appeals, labels, cards
 * removed, and the texts and sounds that go with them. Most tests go through a whole TestMatch
 * with turn_pair() or score(), which also exercises the queue and the table. The rules for
 * mistimed hits are asked of play_ball() directly, with no table in between. The last test plays a
 * complete innings to show that the parts hold together on each device and speed.
 */
#include "framework/sound/sound_names.h"
#include "framework/ui/tweener.h"
#include "match/flow/ball.h"
#include "match/flow/eve_check_match.h"
#include "match/minigames/obj_runout_minigame.h"
#include "match/specials/obj_card_special.h"
#include "support/test_match.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

/// The texts rising over the table, and where each rises from.
std::vector<std::pair<std::string, Point>> rising_texts(TestMatch& match)
{
    std::vector<std::pair<std::string, Point>> texts;
    // The leading plus sign picks the score texts out of the other tweeners, and the start
    // position is used because the text has moved by the time it is read.
    for (const obj_tweener& element : match.world().all<obj_tweener>())
        if (element.txt_string.starts_with('+'))
            texts.emplace_back(element.txt_string, Point{element.xstart, element.ystart});
    return texts;
}

// One ball per row, on a fresh match, with the free hit set by hand.
TEST(PairCheck, EachPairScoresCountsAndClearsAsItShould)
{
    struct Case {
        CardValue first, second;
        bool free_hit;
        // Expected after the pair; cards_gone is taken from the 18 dealt.
        int runs, balls, howzats, cards_gone;
        std::vector<std::string> labels;
    };
    // A no ball adds a run and costs no ball, so with a six it gives 7 runs, 0 balls and the label
    // 6NB. A single HOWZAT costs one card and an appeal, but on a free hit the appeal is not
    // counted.
    const Case cases[] = {
        {CARD_1, CARD_2, false, 0, 1, 0, 0, {"."}},
        {CARD_3, CARD_3, false, 3, 1, 0, 2, {"3"}},
        {CARD_6, CARD_6, true, 6, 1, 0, 2, {"6"}},
        {CARD_NO_BALL, CARD_6, false, 7, 0, 0, 2, {"6NB"}},
        {CARD_HOWZAT, CARD_NO_BALL, false, 1, 0, 0, 2, {"NB"}},
        {CARD_NO_BALL, CARD_NO_BALL, true, 1, 0, 0, 2, {}},
        {CARD_4, CARD_HOWZAT, false, 0, 1, 1, 1, {"."}},
        {CARD_4, CARD_HOWZAT, true, 0, 1, 0, 1, {}},
        {CARD_RUN_OUT, CARD_NO_BALL, false, 0, 0, 0, 2, {}},
        {CARD_RUN_OUT, CARD_2, true, 0, 1, 0, 2, {}},
        {CARD_HOWZAT, CARD_RUN_OUT, false, 0, 0, 0, 2, {}},
        {CARD_HOWZAT, CARD_RUN_OUT, true, 0, 1, 0, 0, {"."}},
        {CARD_HOWZAT, CARD_HOWZAT, false, 0, 1, 0, 2, {}},
        {CARD_HOWZAT, CARD_HOWZAT, true, 0, 1, 0, 2, {"."}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} and {}, free hit {}", card_face(each.first).name(), card_face(each.second).name(),
                                 each.free_hit));
        TestMatch match;
        match.innings().nextBowlFreeHit = each.free_hit;
        match.turn_pair(each.first, each.second);
        const Innings& innings = match.innings();
        EXPECT_EQ(innings.runs, each.runs);
        EXPECT_EQ(innings.bowls, each.balls);
        EXPECT_EQ(innings.howzats, each.howzats);
        EXPECT_EQ(innings.hitsThisOver, each.labels);
        // Runs without a ball counted can only come from a no ball, which earns the next free hit.
        // A no ball on a free hit therefore earns another.
        EXPECT_EQ(innings.nextBowlFreeHit, each.runs > 0 && each.balls == 0);
        // Two HOWZATs end the innings at once, except on a free hit, where they merely cost the
        // ball.
        EXPECT_EQ(innings.decided, each.first == CARD_HOWZAT && each.second == CARD_HOWZAT && !each.free_hit);
        EXPECT_EQ(match.world().count<obj_card>(), 18 - each.cards_gone);
        // These rows are the run outs, whose ball stays unsettled until the minigame has been
        // played.
        if (each.runs == 0 && each.balls == 0)
            match.await<obj_runout_minigame>(100);
    }
}

TEST(PairCheck, TheScoringCardSaysWhatItScoredAndANoBallCardSaysSoEvenWhenNothingIsScored)
{
    struct Case {
        CardValue first, second;
        // Each text is paired with true when it rises from the first card and false for the
        // second.
        std::vector<std::pair<std::string, bool>> texts_over_first;
    };
    const Case cases[] = {
        {CARD_4, CARD_4, {{"+4", false}}},
        {CARD_6, CARD_NO_BALL, {{"+6", true}, {"+nb", false}}},
        {CARD_NO_BALL, CARD_HOWZAT, {{"+1", true}}},
        {CARD_NO_BALL, CARD_NO_BALL, {{"+0", true}, {"+nb", false}}},
        {CARD_NO_BALL, CARD_RUN_OUT, {{"+nb", true}}},
        {CARD_1, CARD_2, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} and {}", card_face(each.first).name(), card_face(each.second).name()));
        TestMatch match;
        match.play_on();
        const auto place = [](const obj_card& card) { return Point{card.xstart, card.ystart}; };
        // The points are copied as the cards are turned, because a scoring pair is gone from the
        // table before the texts are read.
        const Point first = place(match.turn(each.first));
        const Point second = place(match.turn(each.second));
        // The texts exist once the check has run, and have to be read while they are still rising.
        match.step_until([&] { return !match.world().exists<eve_check_match>(); });
        std::vector<std::pair<std::string, Point>> expected;
        for (const auto& [text, over_first] : each.texts_over_first)
            expected.emplace_back(text, over_first ? first : second);
        EXPECT_THAT(rising_texts(match), UnorderedElementsAreArray(expected));
    }
}

// The four gets nothing from the special card, while the single does.
TEST(PairCheck, AnOverthrowRunIsHeardAndRisesFromTheOverthrowsCard)
{
    TestMatch match{{.save = seasoned_save() + "[2]\n17=2\n", .specials = {SPECIAL_OVERTHROWS}}};
    const obj_card_special& overthrows = match.the<obj_card_special>();
    const auto is_run = [](const obj_tweener& element) { return element.sprite_index == Sprite{"spr_overthrow_run"}; };
    const auto rising_runs = [&] { return std::ranges::count_if(match.world().all<obj_tweener>(), is_run); };
    match.score(CARD_4);
    EXPECT_EQ(match.times_played(SND_OVERTHROW), 0);
    EXPECT_EQ(rising_runs(), 0);

    match.score(CARD_1);
    // 4 for the first pair, 1 for the second and 1 for the overthrow.
    EXPECT_EQ(match.innings().runs, 6);
    EXPECT_EQ(match.times_played(SND_OVERTHROW), 1);
    ASSERT_EQ(rising_runs(), 1);
    for (const obj_tweener& run : match.world().all<obj_tweener>()) {
        if (!is_run(run))
            continue;
        EXPECT_EQ(run.xstart, overthrows.x);
        // Stepping the world can change the list being walked, so the loop is left right after
        // these checks.
        match.step(60);
        EXPECT_LT(run.y, overthrows.y - 60);
        EXPECT_LT(run.image_alpha, 0.5);
        break;
    }
    match.step(60);
    // 120 steps after it was first seen, the rising run must have removed itself.
    EXPECT_EQ(rising_runs(), 0);
}

TEST(PairCheck, MistimingCostsAStepAndOverthrowsAddOneToSmallHits)
{
    struct Case {
        CardValue card;
        int mistimed, mistimed_with_overthrows;
    };
    // A mistimed hit falls to the next lower one, 6 to 4 and 4 to 3, but a single stays 1.
    // Overthrows then add a run to 1, 2 and 3 only, so a mistimed three makes 2, or 3 with them.
    for (const auto& [card, plain, extra] :
         {Case{CARD_1, 1, 2}, {CARD_2, 1, 2}, {CARD_3, 2, 3}, {CARD_4, 3, 3}, {CARD_6, 4, 4}}) {
        EXPECT_EQ(play_ball(card, card, {.in_sweet_spot = false}).runs(), plain);
        EXPECT_EQ(play_ball(card, card, {.in_sweet_spot = false, .overthrows = true}).runs(), extra);
    }
    // The mistimed two makes 1, the overthrow adds 1 and the no ball 1.
    EXPECT_EQ(play_ball(CARD_2, CARD_NO_BALL, {.in_sweet_spot = false, .overthrows = true}).runs(), 3);
}

TEST(PairCheck, AMistimedSixAgainstSpinIsAFour)
{
    TestMatch match{{.bowler = BowlerType::bowler_spinner}};
    match.turn_pair(CARD_6, CARD_6, Timing::early);
    // The shot counts as what it became, in the totals as well as in the over's labels.
    EXPECT_EQ(match.innings().foursThisGame, 1);
    EXPECT_EQ(match.innings().sixesThisGame, 0);
    match.turn_pair(CARD_6, CARD_6, Timing::sweet);
    EXPECT_EQ(match.innings().sixesThisGame, 1);
    EXPECT_THAT(match.innings().hitsThisOver, ElementsAre("4", "6"));
    EXPECT_EQ(match.times_played(SND_MISTIMED_SHOT), 1);
}

TEST(PairCheck, TheCrowdGroansFromTheThirdMissInARow)
{
    TestMatch match;
    const auto groans = [&] {
        // Either sound may be the groan, so the two are added up.
        return match.times_played(SND_MISSED_STREAK_1) + match.times_played(SND_MISSED_STREAK_2);
    };
    match.dot_balls(2);
    // The single breaks the row: two misses on each side of it stay silent, and only the next one
    // is the third.
    match.score(CARD_1);
    match.dot_balls(2);
    EXPECT_EQ(groans(), 0);
    match.dot_balls(1);
    EXPECT_EQ(groans(), 1);
}

TEST(PairCheck, AWholeBashIsPlayedByMouseAndByTouchAtBothSpeeds)
{
    for (const Device device : {Device::desktop, Device::android}) {
        for (const int speed : {60, 30}) {
            TestMatch match{{.host = {.device = device, .room_speed = speed},
                             .challenge = {.team = TEAM_INDIA, .type = CHAL_BASH_5}}};
            // Thirty balls are the whole five overs, and 30 times 4 makes the 120 runs, which also
            // pass the hundred once.
            match.score(CARD_4, 30);
            match.finish();
            EXPECT_EQ(match.innings().runs, 120);
            EXPECT_EQ(match.slot().status, CHALLENGE_WON);
            EXPECT_EQ(mat_dataset_get(match.save(), SECTION_PROFILE, PROFILE_MATCHES), 1);
            EXPECT_EQ(mat_dataset_get(match.save(), SECTION_PROFILE, PROFILE_HUNDREDS), 1);
        }
    }
}

} // namespace
} // namespace kiv
