/*
 * Runs the course of a career's series: deals the six slots, counts the wins, says when a series
 * or the career is complete and moves the number on. No progress is held here; it is worked out on
 * each call from the series number and the slot statuses in the save. scr_challenges_set is the
 * entry for the set-up and can be repeated, as it keeps a series that is still open. Hand-made
 * challenges come from the series table, and later ones from scr_challenge_get_random.
 */
#include "career/series/series.h"

#include "career/career_signals.h"
#include "career/innings.h"
#include "career/series/series_table.h"
#include "career/teams/team_queue.h"
#include "framework/util/log.h"

namespace kiv {
namespace {

constexpr int SLOTS_PER_ROW = 3;

// Type, target and limit: 35 runs within 48 balls, then four fours, then a bash of five overs,
// which has neither target nor limit.
constexpr std::array<CodedChallenge, 3> TUTORIAL_CHALLENGES{{{CHAL_BALLS, 35, 48}, {CHAL_FOURS, 4}, {CHAL_BASH_5}}};

struct WinsNeeded {
    int from_series;
    int wins;
};
// Must stay sorted from the highest series down, as the first row reached is taken. Series 10
// passes over 33 and 22 and stops at 7, so it needs 4 wins; series 1 to 6 match no row.
constexpr WinsNeeded WINS_NEEDED[] = {{33, 6}, {22, 5}, {7, 4}};
constexpr int FEWEST_WINS_NEEDED = 3;

/// The opponents of the top and the bottom row of slots.
using Opponents = std::array<Team, 2>;

int slots_won(const SaveStore& save)
{
    int won = 0;
    // The comparison adds 1 for a won slot and 0 for an open, failed or empty one.
    for (int slot = 0; slot < SERIES_SLOTS; ++slot)
        won += mat_dataset_get_int(save, SECTION_SERIES, SERIES_STATUS + slot) == CHALLENGE_WON;
    return won;
}

/// Which of the tutorial's challenges is next, from 0; none outside it.
std::optional<int> tutorial_step(const SaveStore& save)
{
    if (series_number(save) != 1)
        return std::nullopt;
    // The wins serve as the counter: a lost challenge leaves the step where it was, and after the
    // third win there is none. Three wins are also what the first series needs.
    const int won = slots_won(save);
    return won < std::ssize(TUTORIAL_CHALLENGES) ? std::optional{won} : std::nullopt;
}

Team set_tutorial_opponent(SaveStore& save)
{
    // Ireland, unless the player is Ireland, so that he never meets his own side.
    const Team opponent = scr_get_player_team(save) == TEAM_IRELAND ? TEAM_WEST_INDIES : TEAM_IRELAND;
    for (int slot = 0; slot < SERIES_SLOTS; ++slot)
        mat_dataset_set(save, SECTION_SERIES, SERIES_TEAM + slot, opponent);
    return opponent;
}

Opponents draw_opponents(World& world)
{
    const bool one_opponent = world.random().between(0, 1) == SERIESTYPE_ONE_OPPONENT;
    const Team first = scr_team_queue_next(world);
    if (one_opponent)
        return {first, first};
    return {scr_team_queue_next(world), scr_team_queue_next(world)};
}

void scr_challenge_set_predefined(SaveStore& save, int slot, int row, Team opponent)
{
    // The table's target gives way to the character's own figure when the type is a score to beat.
    const auto& [type, target, limit] = coded_challenge(series_number(save), row);
    scr_challenge_set(
        save, slot,
        {.team = opponent, .type = type, .target = score_to_beat(save, type).value_or(target), .limit = limit});
}

void deal_series(World& world, const Opponents& opponents)
{
    SaveStore& save = save_store(world);
    // Sent before the slots are filled: a listener that reads them now still finds what was there
    // before the deal.
    world.state<CareerSignals>().new_series();
    // Shuffling the row numbers, instead of drawing one for each slot, uses each row of a coded
    // series exactly once.
    std::array rows{1, 2, 3, 4, 5, 6};
    world.random().shuffle(rows);
    for (int slot = 1; slot <= SERIES_SLOTS; ++slot) {
        // Slots 1 to 3 give index 0 and slots 4 to 6 give index 1.
        const Team opponent = opponents[(slot - 1) / SLOTS_PER_ROW];
        if (series_number(save) <= numberOfCodedSeries)
            scr_challenge_set_predefined(save, slot, rows[slot - 1], opponent);
        else
            scr_challenge_set(save, slot, scr_challenge_get_random(save, world.random(), opponent));
    }
    // The setters above change memory only, so the finished deal is saved here.
    mat_dataset_rw_all(save);
}

} // namespace

int series_number(const SaveStore& save)
{
    return mat_dataset_get_int(save, SECTION_SERIES, SERIES_NUMBER, 1);
}

SeriesType seriesType(const SaveStore& save)
{
    // The first slot of each row is enough to compare, since a row has one opponent. Two empty
    // slots are equal as well and count as one opponent.
    const bool same = scr_challenge_get(save, 1).team == scr_challenge_get(save, 1 + SLOTS_PER_ROW).team;
    return same ? SERIESTYPE_ONE_OPPONENT : SERIESTYPE_TRI_SERIES;
}

void scr_challenges_set(World& world)
{
    SaveStore& save = save_store(world);
    // The first series is always against the tutorial's side; it is picked (and saved) before any deal.
    const bool tutorial_series = series_number(save) == 1;
    const Team tutorial_opponent = tutorial_series ? set_tutorial_opponent(save) : TEAM_AUSTRALIA;
    current_innings(world).challengeCurrent = 0;
    // Has to come before draw_opponents, which takes its teams from this queue.
    scr_team_queue_remove_player_team(world);

    // In the first series set_tutorial_opponent has just given slot 1 its team, so this is false
    // there. Until that series has its three wins nothing is dealt, and the challenges come from
    // give_tutorial_challenge.
    bool needs_series = !scr_challenge_get(save, 1).team;
    if (!needs_series) {
        log(world, "Challenges already exist in data");
        needs_series = scr_series_is_complete(world);
        if (needs_series)
            mat_dataset_inc(save, SECTION_SERIES, SERIES_NUMBER, 1);
    }
    if (needs_series)
        deal_series(world, tutorial_series ? Opponents{tutorial_opponent, tutorial_opponent} : draw_opponents(world));

    // With two opponents the team depends on the slot chosen, so it is left as it is.
    if (seriesType(save) == SERIESTYPE_ONE_OPPONENT)
        current_innings(world).team = scr_challenge_get(save, 1).team;
    world.state<CareerSignals>().series_set_up();
}

void scr_challenges_reset(SaveStore& save)
{
    for (int slot = 1; slot <= SERIES_SLOTS; ++slot)
        scr_challenge_set(save, slot, {});
    mat_dataset_rw_all(save);
}

void scr_inc_series(World& world)
{
    SaveStore& save = save_store(world);
    // The reset and the deal each save on their own; the batch is opened first so that it spans
    // both.
    const SaveBatch one_write{save};
    mat_dataset_inc(save, SECTION_SERIES, SERIES_NUMBER, 1);
    // Beyond the coded series the old slots keep their wins, so scr_series_is_complete can still
    // be true when retire_if_career_finished asks.
    if (series_number(save) > numberOfCodedSeries)
        return;
    scr_challenges_reset(save);
    scr_challenges_set(world);
}

int scr_get_challenges_complete(World& world)
{
    const int won = slots_won(save_store(world));
    log(world, won, " challenges complete");
    return won;
}

int scr_series_challenges_needed(const SaveStore& save)
{
    for (const auto& [from_series, wins] : WINS_NEEDED)
        if (series_number(save) >= from_series)
            return wins;
    return FEWEST_WINS_NEEDED;
}

bool scr_series_is_complete(World& world)
{
    return scr_get_challenges_complete(world) >= scr_series_challenges_needed(save_store(world));
}

bool scr_innings_check_complete(const SaveStore& save)
{
    // The last series itself does not count; the number must have moved past it.
    return series_number(save) > maxSeries;
}

bool scr_is_first_hardcoded_challenge(const SaveStore& save)
{
    // None equals no number, so outside the tutorial this and the next two are false.
    return tutorial_step(save) == 0;
}

bool scr_is_second_hardcoded_challenge(const SaveStore& save)
{
    return tutorial_step(save) == 1;
}

bool scr_is_third_hardcoded_challenge(const SaveStore& save)
{
    return tutorial_step(save) == 2;
}

bool is_staged_challenge(const SaveStore& save)
{
    return scr_is_first_hardcoded_challenge(save) || scr_is_second_hardcoded_challenge(save);
}

void give_tutorial_challenge(SaveStore& save, int slot)
{
    const std::optional<int> step = tutorial_step(save);
    if (!step)
        return;
    // The slot's team, status and score are kept. The step depends on the wins and not on the
    // slot, so whichever slot is passed gets the challenge that is next.
    Challenge challenge = scr_challenge_get(save, slot);
    challenge.type = TUTORIAL_CHALLENGES[*step].type;
    challenge.target = TUTORIAL_CHALLENGES[*step].target;
    challenge.limit = TUTORIAL_CHALLENGES[*step].limit;
    scr_challenge_set(save, slot, challenge);
}

// Looks up the limit a coded challenge was dealt with, for scr_challenge_get when the stored one
// is lost. It must not read the slots through that function, or the two would call each other
// without end.
std::optional<int> coded_limit(const SaveStore& save, ChallengeType type, double target)
{
    const int series = series_number(save);
    std::vector<CodedChallenge> dealt;
    // The tutorial's rows go in first, so in the first series they win over table rows of the same
    // type and target.
    if (series == 1)
        dealt.assign(TUTORIAL_CHALLENGES.begin(), TUTORIAL_CHALLENGES.end());
    if (series >= 1 && series <= numberOfCodedSeries)
        for (int row = 1; row <= SERIES_SLOTS; ++row)
            dealt.push_back(coded_challenge(series, row));
    std::optional<int> limit;
    for (const CodedChallenge& challenge : dealt) {
        if (challenge.type != type)
            continue;
        // An exact match of type and target settles it: in series 1, CHAL_BALLS with 35 gives 48.
        // Otherwise the first row of the type serves, as the stored target may differ from the
        // table's.
        if (challenge.target == target)
            return challenge.limit;
        limit = limit.value_or(challenge.limit);
    }
    // None if no row has the type, as in series beyond the coded ones; the caller then works a
    // limit out from the target.
    return limit;
}

} // namespace kiv
