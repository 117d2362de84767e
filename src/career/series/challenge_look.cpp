/*
 * Maps a type of challenge to its colours and icon through one constant table. Types of a kind
 * share their colours, and some share the icon as well. A type without a row has no look, so
 * callers must be ready for none.
 */
#include "career/series/challenge_look.h"

namespace kiv {
namespace {

// The bashes differ in their icon alone; the colours are set here once for the four of them.
constexpr ChallengeLook bash(const Sprite& icon)
{
    return {{75, 24, 110}, {90, 22, 132}, icon};
}

constexpr ChallengeLook TARGET{{66, 66, 81}, {64, 64, 82}, "spr_pregame_selected_target"};
constexpr ChallengeLook BEAT{{102, 0, 102}, {102, 0, 102}, "spr_pregame_selected_beat"};

struct Row {
    ChallengeType type;
    ChallengeLook look;
};

constexpr Row LOOKS[] = {
    {CHAL_BASH_5, bash("spr_pregame_selected_bash_5")},
    {CHAL_BASH_10, bash("spr_pregame_selected_bash_10")},
    {CHAL_BASH_15, bash("spr_pregame_selected_bash_15")},
    {CHAL_BASH_20, bash("spr_pregame_selected_bash_20")},
    {CHAL_50, TARGET},
    {CHAL_100, TARGET},
    {CHAL_BALLS, TARGET},
    {CHAL_AVG, BEAT},
    {CHAL_HIGHSCORE, BEAT},
    {CHAL_PREVIOUS_INNINGS, BEAT},
    {CHAL_FOURS, {{32, 145, 78}, {41, 179, 96}, "spr_pregame_selected_fours"}},
    {CHAL_SIXES, {{47, 97, 184}, {55, 116, 230}, "spr_pregame_selected_sixes"}},
    {CHAL_BOUNDRIES, {{0, 140, 140}, {0, 178, 178}, "spr_pregame_selected_boundaries"}},
    {CHAL_RUNS_WITHOUT_HOWZAT, {{198, 52, 45}, {220, 0, 0}, "spr_pregame_selected_howzats"}},
    {CHAL_TARGET_TIMED, {{140, 141, 0}, {178, 178, 0}, "spr_pregame_selected_timed"}},
    {CHAL_RUNS_IN_OVER, {{233, 116, 0}, {255, 128, 0}, "spr_pregame_selected_smash"}},
};

} // namespace

std::optional<ChallengeLook> challenge_look(std::optional<ChallengeType> type)
{
    // An empty type equals no row, so it runs through to the end like a type that is not listed.
    // The order of the rows does not matter while each type has one.
    for (const Row& row : LOOKS)
        if (row.type == type)
            return row.look;
    return std::nullopt;
}

} // namespace kiv
