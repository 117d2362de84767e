#pragma once

#include "career/specials/special_kind.h"
#include "career/teams/team.h"
#include "platform/engine/world.h"

namespace kiv {

enum Dismissal { DISMISSAL_NOT_OUT = -4, DISMISSAL_BOWLED = 0, DISMISSAL_RUN_OUT = 1, DISMISSAL_CAUGHT = 2 };

/// What sent a dismissal for review.
enum class DrsTrigger { five_howzats, double_howzat, run_out };

inline constexpr int BALLS_PER_OVER = 6;
/// The appeal that gets the batsman out.
inline constexpr int MAX_HOWZATS = 5;

/// The score book of one innings. The match resets and writes it; it stays as it ended for the summary to read.
struct Innings {
    int runs = 0;
    /// From 1. It is 0 before the first over, and one more than the innings' length after the last.
    int over = 0;
    /// Legal balls of this over.
    int bowls = 0;
    /// Pairs judged, no balls included.
    int ballsFaced = 0;
    int foursThisGame = 0;
    int sixesThisGame = 0;
    int sixesThisOver = 0;
    int runsThisOver = 0;
    /// A label for each ball of this over: ".", "4", "NB", "2NB".
    std::vector<std::string> hitsThisOver;
    int missedInARow = 0;
    bool nextBowlFreeHit = false;
    /// The entry of the opponent's bowling order that bowls this over.
    int bowlerNumber = 0;

    int howzats = 0;
    bool howzatRevealedThisGame = false;
    /// Against pace, what is left of the bar; against spin, where the marker is.
    double confidence = 0;
    double confidenceMax = 0;

    bool miniGameExtraRunout = false;
    bool drsAlreadyUsedThisGame = false;
    std::optional<DrsTrigger> drsTrigger;

    int challengeSeconds = 0;
    double averageToBeat = 0;

    Dismissal dismissal_method = DISMISSAL_NOT_OUT;
    bool playerRetired = false;
    /// The end is on its way, and no more is played.
    bool decided = false;
    /// The challenge has its result.
    bool judged = false;
    /// It has been added to the character's statistics.
    bool counted = false;
};

/// The slot number under which a 20 Rura Reda innings is played.
inline constexpr int SLOT_20OB = 21;

/// What the screens hand over to the match.
struct CurrentInnings {
    /// 1 to 6, SLOT_20OB, or 0 before a challenge is chosen.
    int challengeCurrent = 0;
    /// The opponent.
    std::optional<Team> team;
    bool is20OB = false;
    /// The cards taken in, until the first deal lays them out.
    std::vector<SpecialKind> specialCardsChosen;
};

inline Innings& innings(World& world)
{
    return world.state<Innings>();
}

inline CurrentInnings& current_innings(World& world)
{
    return world.state<CurrentInnings>();
}

} // namespace kiv
