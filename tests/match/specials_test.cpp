/*
 * Plays the special cards in a career innings, where they are chosen beforehand and used through a
 * tooltip, and in a 20 Rura Reda, where they come from a scrolling panel. innings_with() prepares
 * the save and options, Batting brings the match to its first playable ball, and play() takes the
 * way that the mode offers. Tests then step by frames and read the table, the stock, the sounds
 * and the pictures. Many of them plant card faces first, because the dealt table cannot be relied
 * on to hold what a card acts on.
 */
#include "career/specials/inventory.h"
#include "framework/screen/anchors.h"
#include "match/flow/ctr_game_gui.h"
#include "match/hud/popups/obj_popup_over_bowled.h"
#include "match/specials/card_panel.h"
#include "match/specials/obj_card_special.h"
#include "match/specials/obj_game_intro_popup.h"
#include "match/specials/special_actions.h"
#include "match/specials/special_row.h"
#include "match/table/table.h"
#include "support/test_match.h"

#include <fmt/format.h>

namespace kiv {
namespace {

enum class Mode { career, rura_reda };

/// Above the table's first row and below the meter.
constexpr double TABLE_TOP_Y = 1231;

// Adds section 2 to a seasoned save, with one line for each kind: its number, an equals sign and
// the count. The section is left open at the end, so a caller can append further keys to it.
std::string owning(std::initializer_list<std::pair<SpecialKind, int>> stock)
{
    std::string save = seasoned_save() + "[2]\n";
    for (const auto& [kind, count] : stock)
        save += fmt::format("{}={}\n", static_cast<int>(kind), count);
    return save;
}

// Two cards are owned unless told otherwise, so that one use leaves 1 and a double charge would
// show as 0.
MatchOptions innings_with(Mode mode, SpecialKind kind, int owned = 2)
{
    MatchOptions options{.save = owning({{kind, owned}})};
    // A career innings gets the card through the chosen specials. In a 20 Rura Reda it is merely
    // owned, and the test has to play it from the panel.
    if (mode == Mode::rura_reda)
        options.challenge = {.type = CHAL_BASH_20};
    else
        options.specials = {kind};
    return options;
}

int owned(TestMatch& match, SpecialKind kind)
{
    return special_cards_owned(match.save(), kind);
}

// Returns null when no such card lies on the table, which tests use to see that a card has gone. A
// caller that dereferences the result must know that the card is there.
obj_card_special* card_of(TestMatch& match, SpecialKind kind)
{
    for (obj_card_special& card : match.world().all<obj_card_special>())
        if (card.special == kind)
            return &card;
    return nullptr;
}

obj_20OBgame_card_special_scroll& panel_card(TestMatch& match, SpecialKind kind)
{
    for (obj_20OBgame_card_special_scroll& card : match.world().all<obj_20OBgame_card_special_scroll>())
        if (card.special == kind)
            return card;
    // A reference cannot say that nothing was found, so a missing card ends the test with an
    // exception.
    throw std::runtime_error{"the panel has no such card"};
}

/// Opens the panel, selects the kind and taps "play this card".
void play_from_panel(TestMatch& match, SpecialKind kind)
{
    match.tap(*card_of(match, SPECIAL_PLAY_CARDS));
    match.await<obj_20OBgame_special_scroll>();
    match.step(45);
    match.tap(panel_card(match, kind));
    match.tap<btn_play_selected_card>();
}

/// Plays the card the way that the mode offers: its tooltip's button, or the panel.
void play(TestMatch& match, Mode mode, SpecialKind kind)
{
    if (mode == Mode::rura_reda)
        return play_from_panel(match, kind);
    match.tap(*card_of(match, kind));
    match.tap<btn_tooltip_use>();
}

// Overwrites faces in the order in which the world lists its cards, starting with the first. Cards
// beyond the given faces keep what they were dealt, so a test that plants two howzats may have
// more than two on the table.
void rig(TestMatch& match, std::initializer_list<CardValue> faces)
{
    auto face = faces.begin();
    for (obj_card& card : match.world().all<obj_card>()) {
        if (face == faces.end())
            break;
        card.faceValue = *face++;
    }
}

// Counts the matching faces whether the cards are turned up or down.
int cards_showing(TestMatch& match, CardValue value)
{
    return static_cast<int>(std::ranges::count_if(match.world().all<obj_card>(),
                                                  [value](const obj_card& card) { return card.faceValue == value; }));
}

int face_up(TestMatch& match)
{
    return static_cast<int>(std::ranges::count_if(match.world().all<obj_card>(), &obj_card::face_up));
}

/// An innings at its first ball. The 20 Rura Reda's intro is read first.
class Batting : public TestMatch {
public:
    // The base is told not to play up to the first ball, because the intro popup of a 20 Rura Reda
    // has to be dismissed on the way. A career innings has none and goes straight to play_on().
    explicit Batting(MatchOptions options) : TestMatch{without_first_ball(options)}
    {
        if (current_innings(world()).is20OB) {
            tap_through_until([this] { return world().exists<btn_dismiss_popup>(); });
            tap<btn_dismiss_popup>();
        }
        play_on();
    }

private:
    static MatchOptions without_first_ball(MatchOptions options)
    {
        options.to_first_ball = false;
        return options;
    }
};

class EachMode : public testing::TestWithParam<Mode> {};
INSTANTIATE_TEST_SUITE_P(Specials, EachMode, testing::Values(Mode::career, Mode::rura_reda));

TEST_P(EachMode, TheRemovingCardsShatterTheirTargetsAndAreTakenFromStock)
{
    // The power play leaves the table once it has worked, while the shield and the super safe stay
    // there as long as they are in force.
    struct Case {
        SpecialKind kind;
        CardValue target;
        bool stays_on_table;
    };
    for (const Case& each :
         {Case{SPECIAL_POWER_PLAY, CARD_HOWZAT, false}, Case{SPECIAL_SUPER_SHIELD, CARD_HOWZAT, true},
          Case{SPECIAL_SUPER_SAFE, CARD_RUN_OUT, true}}) {
        SCOPED_TRACE(each.kind);
        Batting match{innings_with(GetParam(), each.kind)};
        // In a career the super safe has been at work since the deal, and the table waited for it.
        if (GetParam() == Mode::career && each.kind == SPECIAL_SUPER_SAFE) {
            EXPECT_EQ(cards_showing(match, each.target), 0);
        } else {
            // Two targets are planted between other cards, so there is something to shatter
            // whatever was dealt.
            rig(match, {each.target, CARD_4, each.target, CARD_6});
            play(match, GetParam(), each.kind);
            match.step(175);
            EXPECT_EQ(cards_showing(match, each.target), 0);
            EXPECT_GE(match.world().count<obj_card_shard>(), 18);
        }
        EXPECT_EQ(owned(match, each.kind), 1);
        EXPECT_EQ(card_of(match, each.kind) != nullptr, each.stays_on_table);
        // The effect must also give the table back: 80 frames later cards can be turned again.
        match.step(80);
        EXPECT_TRUE(match.playable());
    }
}

TEST_P(EachMode, DrinksTakeBackAnAppealAndSuperDrinksThemAll)
{
    for (const auto& [kind, left] : {std::pair{SPECIAL_DRINKS_BREAK, 2}, {SPECIAL_SUPER_DRINKS, 0}}) {
        Batting match{innings_with(GetParam(), kind)};
        // With three appeals on the count the two kinds can be told apart: a drinks break leaves 2
        // and super drinks leave 0.
        match.innings().howzats = 3;
        play(match, GetParam(), kind);
        match.step(2);
        EXPECT_EQ(match.innings().howzats, left);
        const Sprite banner = kind == SPECIAL_DRINKS_BREAK ? Sprite{"SPR_POPUP_DRINKS"} : "SPR_POPUP_SUPERDRINKS";
        EXPECT_TRUE(match.shows_picture(banner));
        EXPECT_EQ(owned(match, kind), 1);
        EXPECT_EQ(mat_dataset_get_int(match.save(), SECTION_PROFILE, PROFILE_CARDS_USED), 1);
        EXPECT_FALSE(match.saved(SECTION_PROFILE, PROFILE_CARDS_OWNED(kind)).empty());
        // The banner zooms out from two seconds on and leaves at two and a half, when it has zoomed away.
        const auto banner_up = [&] {
            return std::ranges::any_of(match.world().all<obj_tweener>(),
                                       [&](const obj_tweener& element) { return element.sprite_index == banner; });
        };
        match.step(133);
        EXPECT_TRUE(banner_up());
        // The 2 and 133 frames already stepped are added, so the total is counted from the moment
        // the card was played.
        EXPECT_NEAR(match.step_until([&] { return !banner_up(); }) + 135, 160, 3);
        match.play_on();
    }
}

TEST_P(EachMode, AReviewShowsTheTableForThreeSecondsAndTicksOnceASlotAndOnceMore)
{
    Batting match{innings_with(GetParam(), SPECIAL_REVEAL)};
    // Flips heard before the card was played are subtracted below. The 18 slots tick once each,
    // and one more tick makes 19.
    const int ticks = match.times_played(SND_REVEAL_FLIP);
    play(match, GetParam(), SPECIAL_REVEAL);
    match.step(130);
    EXPECT_EQ(face_up(match), 18);
    EXPECT_FALSE(match.playable());
    EXPECT_EQ(match.times_played(SND_REVEAL_FLIP) - ticks, 19);
    // That makes 330 frames since the card was played, enough for the three seconds and for
    // turning the table down again.
    match.step(200);
    EXPECT_EQ(face_up(match), 0);
    match.play_on();
    EXPECT_TRUE(match.playable());
}

TEST_P(EachMode, ASuperRevealLeavesTheFacesUpAndTheTablePlayable)
{
    Batting match{innings_with(GetParam(), SPECIAL_SUPER_REVEAL)};
    play(match, GetParam(), SPECIAL_SUPER_REVEAL);
    match.step(130);
    EXPECT_EQ(face_up(match), 18);
    match.play_on();
    EXPECT_EQ(face_up(match), 18);
    match.turn_pair(CARD_4, CARD_4);
    match.play_on();
    // The pair of fours is taken from the 18 open cards, and the other 16 stay face up on the next
    // ball.
    EXPECT_EQ(face_up(match), 16);
}

TEST_P(EachMode, ABigSlogMakesOnesFoursAndTwosSixes)
{
    Batting match{innings_with(GetParam(), SPECIAL_BIG_SLOG)};
    rig(match, {CARD_1, CARD_1, CARD_2, CARD_4, CARD_6, CARD_HOWZAT});
    // Ones are counted as fours in advance, and twos as sixes. The planted faces alone give 1 + 2
    // = 3 fours and 1 + 1 = 2 sixes; dealt cards are added to both sides alike.
    const int fours = cards_showing(match, CARD_4) + cards_showing(match, CARD_1);
    const int sixes = cards_showing(match, CARD_6) + cards_showing(match, CARD_2);
    const int cards = match.world().count<obj_card>();
    play(match, GetParam(), SPECIAL_BIG_SLOG);
    const int frames = match.step_until([&] { return !match.world().exists<obj_special_action_big_hitter>(); });
    // Changing faces makes the action longer: about 380 frames here, against 262 in the test below
    // where there is nothing to change.
    EXPECT_NEAR(frames, 380, 4);
    EXPECT_EQ(cards_showing(match, CARD_1) + cards_showing(match, CARD_2), 0);
    EXPECT_EQ(cards_showing(match, CARD_4), fours);
    EXPECT_EQ(cards_showing(match, CARD_6), sixes);
    EXPECT_EQ(match.world().count<obj_card>(), cards);
    match.play_on();
    EXPECT_EQ(face_up(match), 0);
}

TEST_P(EachMode, AnOverthrowsCardAddsARunToSmallPairsAndIsUsedUpOnceHoweverTheInningsEnds)
{
    for (const bool left_early : {false, true}) {
        Batting match{innings_with(GetParam(), SPECIAL_OVERTHROWS, 2)};
        // In a career the chosen card already lies on the table and works without being played.
        if (GetParam() == Mode::rura_reda)
            play_from_panel(match, SPECIAL_OVERTHROWS);
        ASSERT_NE(card_of(match, SPECIAL_OVERTHROWS), nullptr);
        match.score(CARD_1);
        match.score(CARD_4);
        // The pair of ones gives 1 + 1 = 2 and the pair of fours gets nothing extra, so the total
        // is 2 + 4 = 6.
        EXPECT_EQ(match.innings().runs, 6);
        // The card is not taken from stock while the innings is still going on.
        EXPECT_EQ(owned(match, SPECIAL_OVERTHROWS), 2);
        if (!left_early) {
            // Four appeals and the howzat of the next pair make five, which ends the innings.
            match.innings().howzats = 4;
            match.turn_pair(CARD_HOWZAT, CARD_4);
            match.finish();
            EXPECT_EQ(owned(match, SPECIAL_OVERTHROWS), 1);
        }
        match.enter(rm_game_mode);
        // Leaving early uses the card up here. After a finished innings it was already taken, and
        // leaving must not take a second one.
        EXPECT_EQ(owned(match, SPECIAL_OVERTHROWS), 1);
    }
}

TEST(SpecialCards, WithNothingToChangeABigSlogStillShufflesAndAPowerPlayStillShakes)
{
    {
        Batting match{innings_with(Mode::career, SPECIAL_BIG_SLOG)};
        for (obj_card& card : match.world().all<obj_card>())
            if (card.faceValue == CARD_1 || card.faceValue == CARD_2)
                card.faceValue = CARD_3;
        // Gathers heard so far are remembered, so that the shuffle of the big slog shows as
        // exactly one more.
        const int gathers = match.times_played(SND_CARDS_GATHER);
        play(match, Mode::career, SPECIAL_BIG_SLOG);
        const int frames = match.step_until([&] { return !match.world().exists<obj_special_action_big_hitter>(); });
        EXPECT_NEAR(frames, 262, 4);
        EXPECT_EQ(match.times_played(SND_CARDS_GATHER), gathers + 1);
        EXPECT_EQ(match.times_played(SND_BIG_HIT_UPGRADE), 0);
    }
    {
        Batting match{innings_with(Mode::career, SPECIAL_POWER_PLAY)};
        for (obj_card& card : match.world().all<obj_card>())
            if (card.faceValue == CARD_HOWZAT)
                card.faceValue = CARD_4;
        const int cards = match.world().count<obj_card>();
        play(match, Mode::career, SPECIAL_POWER_PLAY);
        match.step(20);
        EXPECT_TRUE(match.shows_picture("spr_popup_powerplay"));
        match.step(230);
        // With no howzat to shatter the table still shakes once, and no card is lost.
        EXPECT_EQ(match.times_played(SND_CARDS_SHAKE), 1);
        EXPECT_EQ(match.world().count<obj_card>(), cards);
    }
}

TEST(SpecialCards, TheRevealSweepThrowsHalfAsManySparklesAFrameAtHalfTheSpeed)
{
    std::vector<int> thrown;
    for (const int speed : {60, 30}) {
        MatchOptions options = innings_with(Mode::career, SPECIAL_REVEAL);
        options.host.room_speed = speed;
        Batting match{options};
        play(match, Mode::career, SPECIAL_REVEAL);
        match.await<obj_part_reveal>();
        const auto sparkles = [&] {
            return static_cast<int>(std::ranges::count(match.host().renderer.pictures(), "spr_particle_glow"));
        };
        // Once the sweep is in view, and before any of its sparkles has shrunk away.
        match.step(speed / 10);
        // Waiting a tenth of a second is 6 frames at 60 a second and 3 at 30, so both counts start
        // at the same point of the sweep.
        const int before = sparkles();
        match.step(6);
        // Both windows are six frames long: 60 new sparkles mean ten a frame at full speed, and 30
        // mean five a frame at half speed.
        thrown.push_back(sparkles() - before);
    }
    EXPECT_NEAR(thrown[0], 60, 8);
    EXPECT_NEAR(thrown[1], 30, 4);
}

TEST(SpecialCards, TheMetersDrinksSparkIsTheSameGlintAsAnOverthrowsCardsSparkles)
{
    Batting match{{.save = owning({{SPECIAL_OVERTHROWS, 1}, {SPECIAL_DRINKS_BREAK, 1}}),
                   .specials = {SPECIAL_OVERTHROWS, SPECIAL_DRINKS_BREAK}}};
    play(match, Mode::career, SPECIAL_DRINKS_BREAK);
    match.step(60);
    // The largest that each is drawn: the meter's newest spark, and the largest of the card's many.
    double meter = 0, card = 0;
    // Pictures are placed relative to the view, so its top is added before they are compared with
    // a height in the room.
    const double top = anchors(match.world()).VY1;
    for (const auto& picture : match.host().renderer.shown_pictures()) {
        if (picture.name != PARTICLE_SPARK.name())
            continue;
        // A reference picks which of the two maxima the picture belongs to, and the next line
        // updates that one.
        double& largest = picture.centre.y + top < TABLE_TOP_Y ? meter : card;
        largest = std::max(largest, picture.width);
    }
    // Both are given their sizes for the same glint: at most half of it at 1.4 times for the meter, 1.7 for the card.
    ASSERT_GT(meter, 0);
    ASSERT_GT(card, 0);
    // The expected ratio is 1.4 / 1.7, about 0.82.
    EXPECT_NEAR(meter / card, 1.4 / 1.7, 0.06);
}

TEST(SpecialCards, TheChosenCardsLieRightToLeftInTheOrderOfChoice)
{
    TestMatch match{
        {.save =
             owning({{SPECIAL_REVEAL, 1}, {SPECIAL_POWER_PLAY, 1}, {SPECIAL_BIG_SLOG, 1}, {SPECIAL_DRINKS_BREAK, 1}}),
         .specials = {SPECIAL_REVEAL, SPECIAL_POWER_PLAY, SPECIAL_BIG_SLOG, SPECIAL_DRINKS_BREAK}}};
    // Neighbouring cards lie 167 apart, counted leftwards from 850: 683, 516 and 349.
    EXPECT_EQ(card_of(match, SPECIAL_REVEAL)->x, 850);
    EXPECT_EQ(card_of(match, SPECIAL_POWER_PLAY)->x, 683);
    EXPECT_EQ(card_of(match, SPECIAL_BIG_SLOG)->x, 516);
    EXPECT_EQ(card_of(match, SPECIAL_DRINKS_BREAK)->x, 349);
    // The list of choices is emptied once the cards have been laid out.
    EXPECT_TRUE(current_innings(match.world()).specialCardsChosen.empty());
}

TEST(SpecialCards, ATapAfterTheFirstCardIsRefusedAndATooltipComesAloneAndGoesWithTheOver)
{
    TestMatch match{
        {.save = owning({{SPECIAL_REVEAL, 1}, {SPECIAL_BIG_SLOG, 1}}), .specials = {SPECIAL_REVEAL, SPECIAL_BIG_SLOG}}};
    match.tap(*card_of(match, SPECIAL_BIG_SLOG));
    EXPECT_EQ(match.await<obj_tooltip>().arrowX, card_of(match, SPECIAL_BIG_SLOG)->x);
    match.step(20);
    EXPECT_TRUE(match.shows_picture("SPR_TOOLTIP_TEXT_BIG_HITTER"));
    EXPECT_TRUE(match.shows("play this card"));
    // Creating a second tooltip while the first is open must still leave a single one in the
    // world.
    match.world().create<obj_tooltip>(249, 1907, *card_of(match, SPECIAL_REVEAL));
    EXPECT_EQ(match.world().count<obj_tooltip>(), 1);
    match.tap<btn_tooltip_close>();
    match.play_on();

    // One card of the pair is now turned. Until the ball is over, a tap on this special gives the
    // refusal sound and no tooltip.
    match.turn(CARD_4);
    const int refusals = match.times_played(SND_SPECIAL_CARD_REFUSED);
    match.tap(*card_of(match, SPECIAL_REVEAL));
    EXPECT_EQ(match.times_played(SND_SPECIAL_CARD_REFUSED), refusals + 1);
    EXPECT_FALSE(match.world().exists<obj_tooltip>());
}

TEST(SpecialCards, EachTooltipExplainsItsKindAndPassiveKindsAreAwesome)
{
    struct Case {
        SpecialKind kind;
        Sprite picture;
    };
    const Case kinds[] = {
        {SPECIAL_REVEAL, "SPR_TOOLTIP_TEXT_REVEAL"},
        {SPECIAL_DRINKS_BREAK, "SPR_TOOLTIP_TEXT_DRINKS"},
        {SPECIAL_POWER_PLAY, "SPR_TOOLTIP_TEXT_POWERPLAY"},
        {SPECIAL_OVERTHROWS, "SPR_TOOLTIP_TEXT_OVERTHROW"},
        {SPECIAL_SUPER_DRINKS, "SPR_TOOLTIP_TEXT_SUPERDRINKS"},
        {SPECIAL_SUPER_SAFE, "SPR_TOOLTIP_TEXT_SUPERSAFE"},
        {SPECIAL_BIG_SLOG, "SPR_TOOLTIP_TEXT_BIG_HITTER"},
        {SPECIAL_SUPER_SHIELD, "SPR_TOOLTIP_TEXT_SUPERSHIELD"},
        {SPECIAL_SUPER_REVEAL, "SPR_TOOLTIP_TEXT_SUPERREVEAL"},
    };
    for (const auto& [kind, picture] : kinds) {
        SCOPED_TRACE(kind);
        Batting match{innings_with(Mode::career, kind)};
        match.tap(*card_of(match, kind));
        match.step(20);
        EXPECT_TRUE(match.shows_picture(picture));
        // These two work by themselves, so their tooltip has nothing to play and its button just
        // says "awesome!".
        const bool passive = kind == SPECIAL_OVERTHROWS || kind == SPECIAL_SUPER_SAFE;
        EXPECT_TRUE(match.shows(passive ? "awesome!" : "play this card"));
        EXPECT_FALSE(match.playable());
        match.tap<btn_tooltip_close>();
        match.play_on();
        EXPECT_TRUE(match.playable());
        // Closing the tooltip without using the card leaves it on the table.
        EXPECT_NE(card_of(match, kind), nullptr);
    }
}

TEST(CardPanel, OnlyThePlayCardsCardOpensAnythingInARuraReda)
{
    Batting match{innings_with(Mode::rura_reda, SPECIAL_OVERTHROWS)};
    play_from_panel(match, SPECIAL_OVERTHROWS);
    match.play_on();
    const int refusals = match.times_played(SND_SPECIAL_CARD_REFUSED);
    match.tap(*card_of(match, SPECIAL_OVERTHROWS));
    match.step(10);
    EXPECT_EQ(match.times_played(SND_SPECIAL_CARD_REFUSED), refusals + 1);
    // The extra parentheses keep the comma between the two types from splitting the macro's
    // argument.
    EXPECT_FALSE((match.world().exists<obj_tooltip, obj_20OBgame_special_scroll>()));
    // A passive kind already in its place cannot be chosen again.
    match.tap(*card_of(match, SPECIAL_PLAY_CARDS));
    match.await<obj_20OBgame_special_scroll>();
    match.step(45);
    match.tap(panel_card(match, SPECIAL_OVERTHROWS));
    EXPECT_FALSE(match.world().exists<btn_play_selected_card>());
}

TEST(SpecialCards, ASuperSafeStartsAtTheDealAndASuperShieldWaitsForATap)
{
    TestMatch match{{.save = owning({{SPECIAL_SUPER_SAFE, 1}, {SPECIAL_SUPER_SHIELD, 1}}),
                     .specials = {SPECIAL_SUPER_SAFE, SPECIAL_SUPER_SHIELD}}};
    EXPECT_TRUE(match.world().exists<obj_special_action_supersafe>());
    EXPECT_FALSE(match.world().exists<obj_special_action_supershield>());
    EXPECT_FALSE(match.shows_picture("spr_popup_supersafe"));
    // The super safe is charged as soon as it starts at the deal, whereas the shield stays in
    // stock until it is played.
    EXPECT_EQ(owned(match, SPECIAL_SUPER_SAFE), 0);
    EXPECT_EQ(owned(match, SPECIAL_SUPER_SHIELD), 1);
    EXPECT_TRUE(card_of(match, SPECIAL_SUPER_SAFE)->particlesOn);
    // The tooltip of a card at work plays nothing.
    match.tap(*card_of(match, SPECIAL_SUPER_SAFE));
    match.tap<btn_tooltip_use>();
    // Pressing the button again neither starts a second action nor, as the next check shows,
    // counts a second card as used.
    EXPECT_EQ(match.world().count<obj_special_action_supersafe>(), 1);
    EXPECT_EQ(mat_dataset_get_int(match.save(), SECTION_PROFILE, PROFILE_CARDS_USED), 1);
}

TEST(SpecialCards, ASuperShieldCoversFiveOversAndThenFreesItsPlace)
{
    Batting match{innings_with(Mode::rura_reda, SPECIAL_SUPER_SHIELD)};
    match.step(2);
    const int over = match.innings().over;
    play_from_panel(match, SPECIAL_SUPER_SHIELD);
    // Place 0 belongs to the card that opens the panel, so the first passive card goes to place 1.
    EXPECT_EQ(card_of(match, SPECIAL_SUPER_SHIELD)->x, special_slot_x(1));
    // Four overs pass here with the shield still up and no howzat dealt. The fifth is played after
    // the loop and ends it, which gives over + 5.
    for (int i = 0; i < 4; ++i) {
        match.dot_balls(6);
        match.play_on();
        EXPECT_TRUE(match.world().exists<obj_special_action_supershield>()) << i;
        EXPECT_EQ(cards_showing(match, CARD_HOWZAT), 0);
    }
    match.dot_balls(6);
    match.play_on();
    EXPECT_EQ(match.innings().over, over + 5);
    EXPECT_FALSE(match.world().exists<obj_special_action_supershield>());
    EXPECT_EQ(card_of(match, SPECIAL_SUPER_SHIELD), nullptr);
    EXPECT_FALSE(match.world().state<PassiveSlots>().holds(SPECIAL_SUPER_SHIELD));
    // A passive kind that holds a place cannot be chosen in the panel, so this works only because
    // the place was given up. It spends the second of the two cards.
    play_from_panel(match, SPECIAL_SUPER_SHIELD);
    EXPECT_TRUE(match.world().exists<obj_special_action_supershield>());
    EXPECT_EQ(owned(match, SPECIAL_SUPER_SHIELD), 0);
}

TEST(CardPanel, AfterTheFirstCardOnlyPowerPlayAndBigSlogPlayAndARefusedCardLeavesNothing)
{
    Batting match{{.save = owning({{SPECIAL_DRINKS_BREAK, 1}, {SPECIAL_POWER_PLAY, 1}, {SPECIAL_SUPER_SAFE, 1}}),
                   .challenge = {.type = CHAL_BASH_20}}};
    // Turning one card puts the match in the middle of a ball, where most kinds are refused.
    match.turn(CARD_HOWZAT);
    for (const SpecialKind kind : {SPECIAL_DRINKS_BREAK, SPECIAL_SUPER_SAFE}) {
        play_from_panel(match, kind);
        EXPECT_EQ(owned(match, kind), 1);
        // The one card left on the table is the one that opens the panel. A refused kind must
        // leave neither a card nor a reserved place behind.
        EXPECT_EQ(match.world().count<obj_card_special>(), 1);
        EXPECT_FALSE(match.world().state<PassiveSlots>().holds(kind));
    }
    play_from_panel(match, SPECIAL_POWER_PLAY);
    EXPECT_EQ(owned(match, SPECIAL_POWER_PLAY), 0);
    match.step(175);
    EXPECT_EQ(cards_showing(match, CARD_HOWZAT), 0);
    // The meter ran on meanwhile, and the turn is over one way or another.
    match.play_on();
    EXPECT_EQ(match.innings().bowls, 1);
    play_from_panel(match, SPECIAL_SUPER_SAFE);
    // On the next ball the same kind is accepted and gets the first passive place, which its
    // earlier refusal had not used up.
    EXPECT_EQ(card_of(match, SPECIAL_SUPER_SAFE)->x, special_slot_x(1));
}

TEST(CardPanel, ListsEveryKindOnceOwnedFirstAndSelectsOneAtATime)
{
    Batting match{{.save = owning({{SPECIAL_REVEAL, 12}, {SPECIAL_BIG_SLOG, 1}}), .challenge = {.type = CHAL_BASH_20}}};
    match.tap(*card_of(match, SPECIAL_PLAY_CARDS));
    match.await<obj_20OBgame_special_scroll>();
    match.step(45);
    std::vector<SpecialKind> listed;
    for (const obj_20OBgame_card_special_scroll& card : match.world().all<obj_20OBgame_card_special_scroll>())
        listed.push_back(card.special);
    // The two owned kinds come first. The other seven follow in a fixed order, although none of
    // them is in stock.
    EXPECT_EQ(listed, (std::vector{SPECIAL_REVEAL, SPECIAL_BIG_SLOG, SPECIAL_SUPER_SAFE, SPECIAL_SUPER_REVEAL,
                                   SPECIAL_SUPER_SHIELD, SPECIAL_SUPER_DRINKS, SPECIAL_DRINKS_BREAK, SPECIAL_POWER_PLAY,
                                   SPECIAL_OVERTHROWS}));
    EXPECT_FALSE(match.playable());

    // A kind that is not owned cannot be selected, so no play button appears.
    match.tap(panel_card(match, SPECIAL_SUPER_SAFE));
    EXPECT_FALSE(match.world().exists<btn_play_selected_card>());
    match.tap(panel_card(match, SPECIAL_REVEAL));
    // While one card is selected, a tap on another does nothing. Tapping the selected card again
    // releases it, and then the other can be chosen.
    match.tap(panel_card(match, SPECIAL_BIG_SLOG));
    EXPECT_TRUE(panel_card(match, SPECIAL_REVEAL).selected);
    EXPECT_FALSE(panel_card(match, SPECIAL_BIG_SLOG).selected);
    match.tap(panel_card(match, SPECIAL_REVEAL));
    match.tap(panel_card(match, SPECIAL_BIG_SLOG));
    EXPECT_TRUE(panel_card(match, SPECIAL_BIG_SLOG).selected);
    EXPECT_EQ(match.world().count<btn_play_selected_card>(), 1);

    // A drag that ends on a card selects nothing.
    const Point second = panel_card(match, SPECIAL_SUPER_SAFE).hit_box().centre();
    match.drag({second.x + 150, second.y}, second, 10);
    EXPECT_FALSE(panel_card(match, SPECIAL_SUPER_SAFE).selected);

    match.tap<btn_popup_close>();
    EXPECT_FALSE(match.world().exists<obj_20OBgame_card_special_scroll>());
    match.play_on();
    EXPECT_TRUE(match.playable());
    // Selecting a card costs nothing; closing the panel without playing it leaves the stock as it
    // was.
    EXPECT_EQ(owned(match, SPECIAL_BIG_SLOG), 1);
}

TEST(CardPanel, ThePauseButtonClosesIt)
{
    Batting match{{.save = owning({{SPECIAL_REVEAL, 1}}), .challenge = {.type = CHAL_BASH_20}}};
    match.tap(*card_of(match, SPECIAL_PLAY_CARDS));
    match.await<obj_20OBgame_special_scroll>();
    // Calls the closing function directly. The panel and its close button must go together, or a
    // button would be left without its panel.
    close_card_panel(match.world());
    EXPECT_FALSE((match.world().exists<obj_20OBgame_special_scroll, btn_popup_close>()));
}

TEST(SuperReveal, EndsWithItsOverAndNeverTurnsTheNextOversCards)
{
    Batting match{innings_with(Mode::career, SPECIAL_SUPER_REVEAL)};
    play(match, Mode::career, SPECIAL_SUPER_REVEAL);
    match.dot_balls(6);
    match.await<obj_popup_over_bowled>();
    // A quick player is on to the next over long before the super reveal ends.
    match.tap_through_until([&] { return match.innings().over == 2 && match.world().count<obj_card>() == 18; });
    match.step(30);
    const int shown = face_up(match);
    EXPECT_EQ(shown, 18);
    // By now the super reveal has ended, and its end must not turn down the 18 cards that belong
    // to the new over.
    match.step(120);
    EXPECT_EQ(face_up(match), 18);
    EXPECT_FALSE(match.world().exists<obj_special_action_superreveal>());
}

} // namespace
} // namespace kiv

namespace kiv {
namespace {

TEST(RuraReda, AWholeInningsFromTheModeChoiceToItsEnd)
{
    // The appended key lands in the section that owning() left open at the end of the save.
    TestMatch match{{.save = owning({{SPECIAL_BIG_SLOG, 1}, {SPECIAL_OVERTHROWS, 1}}) + "3=5\n",
                     .challenge = {.type = CHAL_BASH_20},
                     .to_first_ball = false}};
    match.enter(rm_game_mode);
    match.step(100);
    match.tap(Point{893, 1282});
    match.step_until([&] { return match.world().room() == rm_20_OB; });
    // The card that opens the panel is not laid out until the intro has been dismissed.
    EXPECT_EQ(card_of(match, SPECIAL_PLAY_CARDS), nullptr);
    match.tap_through_until([&] { return match.world().exists<btn_dismiss_popup>(); });
    match.step(20);
    EXPECT_TRUE(match.shows_picture("spr_onboarding_20OB"));
    match.tap<btn_dismiss_popup>();
    match.play_on();
    EXPECT_EQ(card_of(match, SPECIAL_PLAY_CARDS)->x, special_slot_x(0));
    EXPECT_TRUE(current_innings(match.world()).is20OB);

    play_from_panel(match, SPECIAL_OVERTHROWS);
    EXPECT_EQ(card_of(match, SPECIAL_OVERTHROWS)->x, special_slot_x(1));
    match.score(CARD_2);
    // The pair of twos gives 2 runs and the overthrows card adds 1.
    EXPECT_EQ(match.innings().runs, 3);
    match.play_on();
    play_from_panel(match, SPECIAL_BIG_SLOG);
    // Five pairs of fours bring 20 runs and no overthrow, so the total is 3 + 20 = 23; the dot
    // balls below add nothing.
    match.score(CARD_4, 5);
    int overs_seen = 1;
    // Six balls have been played, and the loop fills the remaining 114 of 20 * 6 = 120. play_on()
    // runs before each check, so the end of the innings is noticed before another ball is tried.
    for (match.play_on(); !match.finished(); match.play_on()) {
        match.dot_balls(1);
        // The highest over is kept while the innings runs, so the check below does not depend on
        // what the field holds after the end.
        overs_seen = std::max(overs_seen, match.innings().over);
    }
    EXPECT_EQ(overs_seen, 20);
    EXPECT_EQ(match.innings().runs, 23);
    EXPECT_EQ(match.innings().ballsFaced, 120);
    // The overthrows card is charged by the end of the innings.
    EXPECT_EQ(owned(match, SPECIAL_OVERTHROWS), 0);
    EXPECT_EQ(owned(match, SPECIAL_BIG_SLOG), 0);
    EXPECT_EQ(card_of(match, SPECIAL_PLAY_CARDS), nullptr);
}

} // namespace
} // namespace kiv
