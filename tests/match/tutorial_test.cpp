#include "career/series/series.h"
#include "career/specials/inventory.h"
#include "framework/util/strings.h"
#include "match/hud/tutorial/tutorial.h"
#include "match/specials/obj_card_special.h"
#include "match/specials/special_actions.h"
#include "support/test_match.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

using namespace testing;

/// The file that character creation leaves: a batsman in the first series, who has read nothing yet.
/// (In the first two lessons every bowler bowls medium pace.)
std::string new_batsman(std::string_view flags_read = "", int series = 1)
{
    return fmt::format("[2]\n0=Ada\n1=0\n2=2\n[3]\n36={}\n[10]\n{}", series, flags_read);
}

constexpr Challenge FIRST_LESSON{.team = TEAM_IRELAND, .type = CHAL_BALLS, .target = 35, .limit = 48};

/// A new player's innings, in which the pages are read as they come.
class Lessons : public TestMatch {
public:
    explicit Lessons(std::string save = new_batsman(), Challenge challenge = FIRST_LESSON,
                     BowlerType bowler = BowlerType::bowler_medium)
        : TestMatch{{.save = std::move(save), .challenge = challenge, .bowler = bowler, .to_first_ball = false}}
    {
    }

    /// Waits for the next page, and reads it: its step, with the word on its button.
    std::pair<TutorialStep, std::string> read()
    {
        tap_through_until([this] { return world().exists<obj_tooltip_tutorial>(); });
        const obj_tooltip_tutorial& page = the<obj_tooltip_tutorial>();
        const TutorialStep shown = page.tut;
        step_until([this] { return world().exists<btn_tooltip_okay>() && the<btn_tooltip_okay>().is_active; });
        const std::string label = the<btn_tooltip_okay>().text_string;
        tap(the<btn_tooltip_okay>());
        step();
        return {shown, label};
    }

    std::vector<TutorialStep> read_all(int pages)
    {
        std::vector<TutorialStep> steps;
        while (pages-- > 0)
            steps.push_back(read().first);
        return steps;
    }

    /// The next of series 1's lessons, handed over as the pregame does.
    void next_lesson(int slot, std::vector<SpecialKind> taken_in = {})
    {
        scr_challenge_set(save(), slot, {.team = TEAM_IRELAND});
        give_tutorial_challenge(save(), slot);
        current_innings(world()) = {slot, TEAM_IRELAND, false, std::move(taken_in)};
        enter(rm_main);
    }

    void win_with(CardValue card)
    {
        for (play_on(); !finished(); play_on())
            turn_pair(card, card);
        ASSERT_EQ(scr_challenge_get(save(), current_innings(world()).challengeCurrent).status, CHALLENGE_WON);
    }

    bool flag(int key) { return mat_dataset_get_int(save(), SECTION_OPTIONS, key) == 1; }
};

const std::string NEXT_HINT = casify("next hint");
const std::string GOT_IT = casify("got it");

TEST(Tutorial, ANewPlayerReadsEachPageOnceAtItsMomentThroughToTheRevealCard)
{
    Lessons game;
    // The first innings opens with the introduction and the medium pacer's bar.
    EXPECT_THAT(game.read(), Pair(TUT_INTRO_1, NEXT_HINT));
    EXPECT_THAT(game.read(), Pair(TUT_INTRO_2, NEXT_HINT));
    EXPECT_THAT(game.read(), Pair(TUT_INTRO_3, NEXT_HINT));
    EXPECT_THAT(game.read(), Pair(TUT_CONFIDENCE_METER, GOT_IT));
    game.play_on();
    game.score(CARD_1, 2);
    game.play_on();

    // The first HOWZAT turned, even beside a NO BALL, explains appeals; the NO BALL waits for a pair of its own.
    game.turn(CARD_HOWZAT);
    game.turn(CARD_NO_BALL);
    EXPECT_THAT(game.read_all(3), ElementsAre(TUT_HOWZAT, TUT_HOWZAT_2, TUT_HOWZAT_3));
    // The pair waited under the pages, and is judged once they are read: no tap could slip in before it.
    game.step_until([&] { return game.innings().ballsFaced == 3 || game.playable(); });
    EXPECT_EQ(game.innings().ballsFaced, 3);
    game.play_on();
    EXPECT_TRUE(game.innings().nextBowlFreeHit);
    game.turn(CARD_2);
    game.turn(CARD_NO_BALL);
    EXPECT_THAT(game.read(), Pair(TUT_NO_BALL, GOT_IT));
    // Nothing more comes in this innings: a page now would hold the next pair for good.
    game.turn_pair(CARD_HOWZAT, CARD_NO_BALL);
    game.dot_balls(7);
    game.win_with(CARD_6);

    // From the second innings on, two pages of tips.
    game.next_lesson(2);
    EXPECT_THAT(game.read_all(2), ElementsAre(TUT_SECOND_MATCH_1, TUT_SECOND_MATCH_2));
    game.play_on();
    game.dot_balls(7);
    game.win_with(CARD_4);

    // The third lesson has the reveal card, won at the first level, played from its page in the first over.
    for (int time = 0; time < 2; ++time) {
        scr_inc_special_card(game.world(), SPECIAL_REVEAL);
        const int owned = special_cards_owned(game.save(), SPECIAL_REVEAL);
        game.next_lesson(3, {SPECIAL_REVEAL});
        const auto [step, label] = game.read();
        EXPECT_EQ(step, TUT_PLAY_REVEAL);
        EXPECT_EQ(label, "");
        EXPECT_TRUE(game.world().exists<obj_special_action_reveal>());
        EXPECT_EQ(special_cards_owned(game.save(), SPECIAL_REVEAL), owned - 1);
        game.play_on();
        game.dot_balls(7);
        EXPECT_FALSE(game.world().exists<obj_tooltip_tutorial>());
    }

    for (const int flag : {28, 29, 30, 31, 32, 33, 35, 36, 38, 40})
        EXPECT_TRUE(game.flag(flag)) << flag;
    EXPECT_FALSE(game.flag(FLAG_TUTORIAL_7));
    EXPECT_FALSE(game.flag(FLAG_TUTORIAL_11));
    game.enter(rm_pregame);
    EXPECT_EQ(game.saved(SECTION_OPTIONS, FLAG_TUTORIAL_12), "1");
    EXPECT_EQ(game.saved(SECTION_OPTIONS, FLAG_TUTORIAL_13), "");
}

TEST(Tutorial, TheFirstSpinnerMetBringsTheSweetSpotAndItsTimingThenNothing)
{
    Lessons game{new_batsman("28=1\n29=1\n30=1\n", 2),
                 {.team = TEAM_AUSTRALIA, .type = CHAL_SIXES, .target = 99},
                 BowlerType::bowler_spinner};
    EXPECT_THAT(game.read(), Pair(TUT_SWEET_SPOT, GOT_IT));
    EXPECT_THAT(game.read(), Pair(TUT_SWEET_SPOT_2, NEXT_HINT));
    game.play_on();
    game.dot_balls(3);
    EXPECT_FALSE(game.flag(FLAG_TUTORIAL_4));
}

TEST(Tutorial, EachPageStandsAboveTheTableWithItsButtonOnIt)
{
    for (int step = TUT_INTRO_1; step <= TUT_PLAY_REVEAL; ++step) {
        SCOPED_TRACE(step);
        Lessons game{seasoned_save(), {.team = TEAM_AUSTRALIA, .type = CHAL_SIXES, .target = 99}};
        game.play_on();
        show_tutorial(game.world(), static_cast<TutorialStep>(step), 1);
        game.step(30);
        const obj_tooltip_tutorial& page = game.the<obj_tooltip_tutorial>();
        const btn_tooltip_okay& button = game.the<btn_tooltip_okay>();
        const Box card = Box::at({240 + page.moveX, page.yy - page.hh}, {page.ww, page.hh});
        EXPECT_TRUE(card.contains(button.hit_box().centre()));
        EXPECT_FALSE(game.playable());
        while (game.world().exists<obj_tooltip_tutorial>())
            game.tap<btn_tooltip_okay>();
        game.play_on();
    }
}

TEST(Tutorial, TheSharedCloseButtonEndsTheIntroductionWithoutThePagesThatFollow)
{
    Lessons game;
    game.tap_through_until([&] { return game.world().exists<obj_tooltip_tutorial>(); });
    game.step(30);
    game.tap(game.world().create<btn_tooltip_close>(XC, 2000));
    game.step(2);
    for (const int flag : {FLAG_TUTORIAL_1, FLAG_TUTORIAL_2, FLAG_TUTORIAL_3})
        EXPECT_TRUE(game.flag(flag));
    EXPECT_FALSE(game.world().exists<obj_tooltip_tutorial>());
    game.play_on();
    EXPECT_TRUE(game.playable());
}

} // namespace
} // namespace kiv
