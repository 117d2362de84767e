#pragma once

#include "career/bowlers/bowler_table.h"
#include "career/innings.h"
#include "career/series/challenge_slots.h"
#include "match/table/card.h"
#include "support/saves.h"
#include "support/test_game.h"

namespace kiv {

struct MatchOptions {
    HeadlessOptions host{};
    std::string save = seasoned_save();
    /// Played in slot 1. CHAL_BASH_20 plays a 20 Rura Reda.
    Challenge challenge{.team = TEAM_AUSTRALIA, .type = CHAL_SIXES, .target = 99};
    /// Who bowls the first over.
    BowlerType bowler = BowlerType::bowler_fast;
    std::vector<SpecialKind> specials{};
    /// False starts with the innings' one review already used.
    bool review = false;
    /// False stops at the innings' first frame, rather than at its first ball.
    bool to_first_ball = true;
};

/// When the second card is turned against spin.
enum class Timing { sweet, early };

/// An innings, played by taps. Only the faces of the tapped cards are rigged.
class TestMatch : public TestGame {
public:
    /// Where a tap closes a popup and hits nothing else.
    static constexpr Point ANYWHERE{768, 600};

    explicit TestMatch(const MatchOptions& options = {});

    Innings& innings() { return kiv::innings(world()); }
    /// The challenge's slot as it stands in memory.
    Challenge slot() { return scr_challenge_get(save(), 1); }
    bool playable();
    /// True once the table has made way for the summary.
    bool finished();

    /// Taps popups and message boxes away until the condition holds.
    void tap_through_until(const std::function<bool()>& condition);
    /// The same, until a card can be turned or the innings is finished.
    void play_on();
    void finish();
    /// ANYWHERE, unless a popup waits for its own button.
    Point where_to_tap();

    /// Gives a card that can be turned that face, and taps it.
    obj_card& turn(CardValue value);
    /// Plays on, turns the pair, and runs until it has been judged.
    void turn_pair(CardValue first, CardValue second, Timing timing = Timing::sweet);
    /// That many pairs of one card.
    void score(CardValue value, int balls = 1);
    void dot_balls(int balls);
};

} // namespace kiv
