/*
 * Translates between Challenge values and the numbered fields of the series section, and makes up
 * random challenges. Reading turns stored numbers into optional values and replaces a lost limit
 * in the returned copy, not in the save. Writing ignores numbers that are not slots. A 20 Rura
 * Reda has no slot: current_challenge builds it afresh from the current innings and the profile.
 */
#include "career/series/challenge_slots.h"

#include "career/innings.h"
#include "career/progression/statistics.h"
#include "career/series/series.h"
#include "career/teams/teams.h"

namespace kiv {
namespace {

bool is_slot(int slot)
{
    return slot >= 1 && slot <= SERIES_SLOTS;
}

void set_field(SaveStore& save, int slot, int first_key, double value)
{
    // Without this check slot 0 would write to the key just before the field's first, which is not
    // part of the field.
    if (is_slot(slot))
        mat_dataset_set(save, SECTION_SERIES, first_key + slot - 1, value);
}

/// A minute for each over, where a time is needed.
constexpr int SECONDS_PER_OVER = 60;

/// The limit the random deal gives a target.
int dealt_limit(ChallengeType type, double target)
{
    // Allows an over for every 15 runs, within 5 to 20 overs. A target of 120 gives 8 overs, or 48
    // balls; one of 60 would give 4 and is raised to 5.
    const int overs = std::clamp(static_cast<int>(target) / 15, 5, LONGEST_INNINGS);
    if (type == CHAL_BALLS)
        return overs * BALLS_PER_OVER;
    return type == CHAL_TARGET_TIMED ? overs * SECONDS_PER_OVER : overs;
}

template <class Enum>
int stored(std::optional<Enum> value)
{
    // The mark written for none is the one scr_challenge_get turns back into none.
    return value ? static_cast<int>(*value) : STORED_NONE;
}

} // namespace

Challenge scr_challenge_get(const SaveStore& save, int slot)
{
    if (!is_slot(slot))
        return {};
    // Each field takes one key per slot, in a row: the type of slot 3 is at SERIES_TYPE + 2.
    const auto field = [&](int first_key, int fallback = STORED_NONE) {
        return mat_dataset_get_int(save, SECTION_SERIES, first_key + slot - 1, fallback);
    };
    const int type = field(SERIES_TYPE);
    Challenge challenge{.status = static_cast<ChallengeStatus>(field(SERIES_STATUS, CHALLENGE_OPEN)),
                        .team = stored_team(save, SECTION_SERIES, SERIES_TEAM + slot - 1),
                        .type = type == STORED_NONE ? std::nullopt : std::optional{static_cast<ChallengeType>(type)},
                        .target = mat_dataset_get(save, SECTION_SERIES, SERIES_TARGET + slot - 1, STORED_NONE),
                        .limit = field(SERIES_LIMIT),
                        .score = field(SERIES_SCORE)};
    // A limit lost from a damaged file would end the challenge, lost, before its first ball: it is played with the
    // limit it was dealt with instead.
    if (has_limit(challenge.type) && challenge.limit <= 0)
        challenge.limit = coded_limit(save, *challenge.type, challenge.target)
                              .value_or(dealt_limit(*challenge.type, challenge.target));
    return challenge;
}

Challenge current_challenge(World& world)
{
    const CurrentInnings& current = current_innings(world);
    if (!current.is20OB)
        return scr_challenge_get(save_store(world), current.challengeCurrent);
    // The target is the profile's best at the moment of the call. Once the innings has been added
    // to the statistics, a new best is itself the target: with a best of 80 and an innings of 95,
    // this gives 80 before and 95 after. The result must therefore be judged against a target read
    // earlier.
    return {.team = current.team,
            .type = CHAL_BASH_20,
            .target = static_cast<double>(scr_get_player_highscore(save_store(world), SECTION_PROFILE)),
            .limit = LONGEST_INNINGS};
}

void scr_challenge_set(SaveStore& save, int slot, const Challenge& challenge)
{
    // Every field is written, so a default Challenge empties the slot and leaves nothing of the
    // one before.
    set_field(save, slot, SERIES_STATUS, challenge.status);
    set_field(save, slot, SERIES_TEAM, stored(challenge.team));
    set_field(save, slot, SERIES_TYPE, stored(challenge.type));
    set_field(save, slot, SERIES_TARGET, challenge.target);
    set_field(save, slot, SERIES_LIMIT, challenge.limit);
    set_field(save, slot, SERIES_SCORE, challenge.score);
}

void scr_challenge_set_status(SaveStore& save, int slot, ChallengeStatus status)
{
    set_field(save, slot, SERIES_STATUS, status);
}

void scr_challenge_set_target(SaveStore& save, int slot, double target)
{
    set_field(save, slot, SERIES_TARGET, target);
}

void scr_challenge_set_score(SaveStore& save, int slot, int score)
{
    set_field(save, slot, SERIES_SCORE, score);
}

std::optional<double> score_to_beat(const SaveStore& save, std::optional<ChallengeType> type)
{
    // The figure is read at the time of the call. A target stored from it does not follow later
    // changes of the profile.
    if (type == CHAL_AVG)
        return scr_get_player_average(save, SECTION_PROFILE);
    if (type == CHAL_HIGHSCORE)
        return scr_get_player_highscore(save, SECTION_PROFILE);
    if (type == CHAL_PREVIOUS_INNINGS)
        return mat_dataset_get(save, SECTION_PROFILE, PROFILE_LAST_RUNS);
    return std::nullopt;
}

Challenge scr_challenge_get_random(const SaveStore& save, Random& random, Team team)
{
    // A type without a range keeps STORED_NONE at both ends, and so gets no target of its own.
    struct Candidate {
        ChallengeType type;
        int lowest_target = STORED_NONE;
        int highest_target = STORED_NONE;
    };
    std::vector<Candidate> pool{
        {CHAL_FOURS, 10, 20},
        {CHAL_SIXES, 5, 15},
        {CHAL_BASH_5},
        {CHAL_BASH_10},
        {CHAL_BASH_15},
        {CHAL_TARGET, 90, 190},
        {CHAL_100, 100, 100},
        {CHAL_50, 50, 50},
        {CHAL_BOUNDRIES, 12, 20},
        {CHAL_BALLS, 60, 120},
        {CHAL_RUNS_IN_OVER, 20, 28},
        {CHAL_RUNS_WITHOUT_HOWZAT, 30, 50},
        {CHAL_SIXES_IN_SAME_OVER, 2, 3},
    };
    // In a random deal, an average or a best to beat can come up only after five matches.
    if (mat_dataset_get(save, SECTION_PROFILE, PROFILE_MATCHES) >= 5)
        pool.insert(pool.end(), {{CHAL_AVG}, {CHAL_HIGHSCORE}});

    const Candidate drawn = random.pick(pool);
    const int target = random.between(drawn.lowest_target, drawn.highest_target);
    // The character's own figure goes before the drawn target for the types that have one.
    Challenge challenge{.team = team, .type = drawn.type, .target = score_to_beat(save, drawn.type).value_or(target)};
    // The limit follows from the drawn target: 130 runs give 8 overs, 190 give 12.
    if (has_limit(drawn.type))
        challenge.limit = dealt_limit(drawn.type, target);
    return challenge;
}

} // namespace kiv
