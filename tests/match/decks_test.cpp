/*
 * Checks what an over's deck may hold by building 1000 of them for one state of the innings and
 * keeping the highest and lowest count of each card. The save decides whether the tutorial's rules
 * apply, and the overs bowled and the appeals so far are set straight on the innings. The tests
 * then compare the extremes with the allowed numbers.
 */
#include "career/bowlers/bowlers.h"
#include "career/innings.h"
#include "match/table/decks.h"
#include "support/saves.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

/// The most and the fewest of each card over many decks built for that over.
struct Extremes {
    Extremes(const std::string& save, int overs_bowled, int howzats = 0)
    {
        TestGame game{{}, save};
        current_innings(game.world()).team = TEAM_AUSTRALIA;
        Innings& state = innings(game.world());
        state.over = overs_bowled;
        state.howzats = howzats;
        for (int round = 0; round < 1000; ++round) {
            // Goes round the bowlers, so the limits have to hold whoever bowls.
            state.bowlerNumber = round % BOWLING_ENTRIES;
            const Deck deck = scr_deck_create_over(game.world());
            EXPECT_EQ(deck.size(), 18U);
            for (const CardValue card : ALL_CARDS) {
                const auto count = std::ranges::count(deck, card);
                most[card] = std::max(most[card], count);
                // The first round has to seed the minimum, since a new map entry starts at 0 and
                // would stay there.
                fewest[card] = round == 0 ? count : std::min(fewest[card], count);
            }
        }
        EXPECT_EQ(game.world().state<Decks>().deck_batsman.size(), 44U);
    }

    std::array<long, 3> most_dangers() { return {most[CARD_HOWZAT], most[CARD_RUN_OUT], most[CARD_NO_BALL]}; }

    std::map<CardValue, long> most;
    std::map<CardValue, long> fewest;
};

using testing::ElementsAre;

TEST(Decks, DangerIsRationedMostInTheFirstOvers)
{
    EXPECT_THAT(Extremes(seasoned_save(), 0).most_dangers(), ElementsAre(1, 0, 2));
    EXPECT_THAT(Extremes(seasoned_save(), 1).most_dangers(), ElementsAre(2, 0, 2));
    EXPECT_THAT(Extremes(seasoned_save(), 2).most_dangers(), ElementsAre(2, 1, 2));
}

TEST(Decks, TheTutorialsOversAreRigged)
{
    const std::string first = seasoned_save(1);
    const std::string second = first + "[3]\n0=1\n";
    const std::string third = second + "1=1\n";
    EXPECT_THAT(Extremes(first, 4).most_dangers(), ElementsAre(0, 0, 0));
    EXPECT_THAT(Extremes(second, 4).most_dangers(), ElementsAre(1, 0, 0));
    // With four appeals already against the batsman, even the one HOWZAT of this lesson is left
    // out.
    EXPECT_THAT(Extremes(second, 4, 4).most_dangers(), ElementsAre(0, 0, 0));
    EXPECT_EQ(Extremes(second, 4).fewest[CARD_4], 8);

    Extremes lesson{third, 0};
    // Equal extremes mean that all 1000 decks had the same counts.
    EXPECT_EQ(lesson.most, lesson.fewest);
    EXPECT_EQ(lesson.most[CARD_6], 6);
    EXPECT_THAT(Extremes(third, 2).most_dangers(), ElementsAre(2, 1, 2));
}

} // namespace
} // namespace kiv
