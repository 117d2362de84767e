/*
 * Plays the run-out mini-game, in which the batsman picks one of five cards before a timer ends,
 * and checks what each pick does to the innings. Tests reach it through run(), through a pair
 * holding a run-out card, or by creating it directly. The cards are first shown, turned down and
 * gathered, then become active together with the timer, and a pick or the timeout closes them
 * again. settle() is called after the pick where the result is read from the innings.
 */
#include "career/specials/inventory.h"
#include "framework/sound/sound_names.h"
#include "match/minigame_support.h"

namespace kiv {
namespace {

using namespace testing;

TEST(RunOut, EachPickScoresCountsOrEndsAsItShouldOnTheSixthBallToo)
{
    // The labels are what the pick adds to hitsThisOver. They are empty for the power play, which
    // uses up the ball without a run, and for the run out.
    struct Case {
        MinigameFace face;
        int runs;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {CARD_1, 1, {"1"}}, {CARD_2, 2, {"2"}},          {CARD_3, 3, {"3"}},
        {CARD_4, 4, {"4"}}, {SPECIAL_POWER_PLAY, 0, {}}, {CARD_RUN_OUT, 0, {}},
    };
    for (const bool sixth_ball : {false, true}) {
        for (const auto& [face, runs, labels] : cases) {
            SCOPED_TRACE(fmt::format("{}, sixth ball {}", face.name(), sixth_ball));
            RunOutMatch match;
            const int balls_before = sixth_ball ? 5 : 0;
            match.dot_balls(balls_before);
            match.run();
            match.pick(face);
            match.settle();
            const Innings& innings = match.innings();
            const bool out = face.card() == CARD_RUN_OUT;
            EXPECT_EQ(innings.runs, runs);
            // A picked four gives four runs but is not counted among the innings' fours.
            EXPECT_EQ(innings.foursThisGame, 0);
            // The over has not turned yet here: after five dot balls a scoring pick gives 6, and
            // play_on() below brings it to 0 in over 2. A run out adds no ball.
            EXPECT_EQ(innings.bowls, balls_before + (out ? 0 : 1));
            std::vector<std::string> expected(balls_before, ".");
            expected.insert(expected.end(), labels.begin(), labels.end());
            EXPECT_EQ(innings.hitsThisOver, expected);
            EXPECT_EQ(special_cards_owned(match.save(), SPECIAL_POWER_PLAY), face.special() ? 1 : 0);
            // Saved at once, so it is kept even if the app closes before the innings' end.
            EXPECT_EQ(match.saved(SECTION_PROFILE, PROFILE_CARDS_OWNED(SPECIAL_POWER_PLAY)),
                      face.special() ? "1" : "0");
            EXPECT_EQ(innings.decided, out);
            if (out) {
                EXPECT_EQ(innings.dismissal_method, DISMISSAL_RUN_OUT);
                match.finish();
                // The innings has ended, so there is no next ball for the checks below.
                continue;
            }
            match.play_on();
            EXPECT_EQ(innings.over, sixth_ball ? 2 : 1);
            EXPECT_EQ(innings.bowls, sixth_ball ? 0 : 1);
        }
    }
}

TEST(RunOut, NoCardTakesATapUntilTheReshuffleIsOverAndTheTimerStartsThen)
{
    RunOutMatch match;
    obj_runout_minigame& minigame = match.run();
    // Ages are counted from the frame in which run() returned the mini-game.
    const std::int64_t born = match.world().frame();
    const auto age = [&] { return match.world().frame() - born; };
    // While the faces are shown, while they are down, and while they are gathered.
    for (const int tap_at : {60, 240, 300}) {
        match.step_until([&] { return age() >= tap_at; });
        for (obj_card_minigame* card : match.cards())
            match.tap(*card);
    }
    EXPECT_FALSE(minigame.card_pressed);
    // The timer counts down from 1 and must still be full after all these taps.
    EXPECT_EQ(match.the<obj_runout_game_timer>().time_left, 1);
    match.step_until([&] { return match.cards().front()->is_active; });
    EXPECT_NEAR(age(), 355, 2);
    match.step(10);
    EXPECT_LT(match.the<obj_runout_game_timer>().time_left, 1);
    // Either of two voices may be chosen, so their plays are added together.
    EXPECT_EQ(match.times_played(SND_VO_RUN_OUT_1) + match.times_played(SND_VO_RUN_OUT_2), 1);
}

TEST(RunOut, TheFifthCardIsAFourOrACommonSpecialUnlessAHowzatCameWithTheRunOut)
{
    RunOutMatch match;
    int specials = 0;
    constexpr int GAMES = 300;
    for (int game = 0; game < GAMES; ++game) {
        match.world().create<obj_runout_minigame>(0, 0);
        const std::vector<std::string_view> faces = match.faces();
        // Four of the five faces are fixed; what varies is the fifth.
        EXPECT_THAT(faces, IsSupersetOf({"spr_card_runout", "spr_card_1", "spr_card_2", "spr_card_3"}));
        std::optional<SpecialKind> special;
        for (const obj_card_minigame* card : match.cards())
            special = special ? special : card->faceValue.special();
        if (special)
            EXPECT_THAT(COMMON_SPECIALS, Contains(*special));
        else
            EXPECT_THAT(faces, Contains("spr_card_4"));
        specials += special.has_value();
        match.world().destroy<obj_runout_minigame>();
    }
    // The fifth card differs from game to game, so its share is only bounded: of 300 games, more
    // than 75 and fewer than 129 must hold a special.
    EXPECT_THAT(specials, AllOf(Gt(GAMES * 25 / 100), Lt(GAMES * 43 / 100)));

    match.turn_pair(CARD_HOWZAT, CARD_RUN_OUT);
    match.await<obj_runout_minigame>(100);
    EXPECT_THAT(match.faces(),
                UnorderedElementsAre("spr_card_runout", "spr_card_runout", "spr_card_1", "spr_card_2", "spr_card_3"));
    // The howzat's extra run-out card is meant for one mini-game, so the flag is cleared once the
    // cards are dealt.
    EXPECT_FALSE(match.innings().miniGameExtraRunout);
}

TEST(RunOut, TooSlowIsRunOutShowingEveryRunOutCardAndTakesNoLatePick)
{
    for (const int speed : {60, 30}) {
        RunOutMatch match{{.host = {.room_speed = speed}}};
        // The howzat puts a second run-out card among the five, so that the timeout has more than
        // one to show.
        match.turn_pair(CARD_RUN_OUT, CARD_HOWZAT);
        obj_runout_minigame& minigame = match.await<obj_runout_minigame>(100);
        match.step_until([&] { return match.cards().front()->is_active; }, 400);
        const int pick_frames = match.step_until([&] { return minigame.card_pressed.has_value(); }, 400);
        // The time to pick is the same in seconds: 200 frames at 60 a second, and 200 * 30 / 60 =
        // 100 at 30.
        EXPECT_NEAR(pick_frames, 200 * speed / 60, 2);
        EXPECT_EQ(minigame.card_pressed, MinigameFace{CARD_RUN_OUT});
        // A late tap on a safe card changes nothing.
        for (obj_card_minigame* card : match.cards())
            EXPECT_FALSE(card->is_active);
        for (obj_card_minigame* card : match.cards())
            if (card->faceValue.card() != CARD_RUN_OUT)
                match.tap(*card);
        for (const obj_card_minigame* card : match.cards())
            EXPECT_EQ(card->face_up(), card->faceValue.card() == CARD_RUN_OUT);
        EXPECT_EQ(minigame.card_pressed, MinigameFace{CARD_RUN_OUT});
        match.settle();
        EXPECT_EQ(match.innings().dismissal_method, DISMISSAL_RUN_OUT);
        EXPECT_EQ(match.innings().bowls, 0);
    }
}

TEST(RunOut, ThePickedCardTurnsOverAndTheOthersStayDown)
{
    RunOutMatch match;
    match.run();
    match.pick(CARD_RUN_OUT);
    match.step(20);
    const std::vector<obj_card_minigame*> cards = match.cards();
    // Relies on the picked card being the first that cards() returns.
    EXPECT_TRUE(cards.front()->face_up());
    EXPECT_TRUE(std::ranges::none_of(cards.begin() + 1, cards.end(), &obj_card_minigame::face_up));
    EXPECT_TRUE(std::ranges::none_of(cards, &obj_card_minigame::is_active));
    EXPECT_EQ(match.times_played(SND_OUT), 1);
    EXPECT_TRUE(match.the<obj_runout_game_timer>().stopped);
}

} // namespace
} // namespace kiv
