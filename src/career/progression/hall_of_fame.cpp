/*
 * Keeps past characters in sections of the save and ends the current career. Retiring finds the
 * weakest slot, copies the profile there if the slot is empty or has fewer runs, and then starts
 * the profile, the series and the team queue afresh. The copy has to come before the blanking,
 * because both work on the same profile section.
 */
#include "career/progression/hall_of_fame.h"

#include "career/series/series.h"
#include "career/teams/team_queue.h"
#include "framework/util/log.h"

namespace kiv {
namespace {

/// What belongs to a character besides his name, and its value before there is one.
struct CharacterKey {
    int key;
    double blank = 0;
};

// One list serves both the copy and the blanking. A key left out would miss the hall of fame and
// pass on to the next character.
constexpr CharacterKey CHARACTER_KEYS[] = {
    {PROFILE_SKIN, STORED_NONE},
    {PROFILE_TEAM, STORED_NONE},
    {PROFILE_SIXES},
    {PROFILE_FOURS},
    {PROFILE_DUCKS},
    {PROFILE_NOT_OUTS},
    {PROFILE_FIFTIES},
    {PROFILE_HUNDREDS},
    {PROFILE_HIGH_SCORE},
    {PROFILE_HIGH_SCORE_20OB},
    {PROFILE_HIGH_SCORE_NOT_OUT},
    {PROFILE_RUNS},
    {PROFILE_MATCHES},
    {PROFILE_XP},
    {PROFILE_LEVEL, 1},
};

int scr_profile_calculate_score(const SaveStore& save, Section section)
{
    return mat_dataset_get_int(save, section, PROFILE_RUNS);
}

/// The first empty slot, or else the first with the fewest runs.
Section scr_hof_find_worst(const SaveStore& save)
{
    // An empty slot counts as -1, so it is taken before a career of 0 runs; among equals min gives
    // the first.
    return std::ranges::min(HOF_SECTIONS, {}, [&](Section section) {
        return hof_slot_is_empty(save, section) ? -1 : scr_profile_calculate_score(save, section);
    });
}

bool scr_hof_better_than_any(const SaveStore& save)
{
    const Section worst = scr_hof_find_worst(save);
    // A tie is not enough: the older entry keeps its place.
    return hof_slot_is_empty(save, worst) ||
           scr_profile_calculate_score(save, SECTION_PROFILE) > scr_profile_calculate_score(save, worst);
}

void scr_hof_replace_worst(World& world)
{
    SaveStore& save = save_store(world);
    const Section worst = scr_hof_find_worst(save);
    log(world, "Worst past character is ", worst);
    mat_dataset_set(save, worst, PROFILE_NAME, mat_dataset_get_text(save, SECTION_PROFILE, PROFILE_NAME, "Player"));
    for (const CharacterKey& each : CHARACTER_KEYS)
        mat_dataset_set(save, worst, each.key, mat_dataset_get(save, SECTION_PROFILE, each.key));
}

} // namespace

bool hof_slot_is_empty(const SaveStore& save, Section section)
{
    // Matches decide, not runs, so a career of nothing but ducks still fills its slot.
    return mat_dataset_get(save, section, PROFILE_MATCHES) == 0;
}

void scr_player_retire(World& world)
{
    SaveStore& save = save_store(world);
    const SaveBatch one_write{save};
    if (scr_hof_better_than_any(save))
        scr_hof_replace_worst(world);
    mat_dataset_set(save, SECTION_PROFILE, PROFILE_NAME, "");
    for (const auto& [key, blank] : CHARACTER_KEYS)
        mat_dataset_set(save, SECTION_PROFILE, key, blank);
    scr_challenges_reset(save);
    scr_init_team_queue(world);
    mat_dataset_set(save, SECTION_SERIES, SERIES_NUMBER, 1);
    mat_dataset_rw_all(save);
}

void retire_if_career_finished(World& world)
{
    // A number past the last series is not enough; the slots must also still hold the wins.
    if (scr_series_is_complete(world) && scr_innings_check_complete(save_store(world)))
        scr_player_retire(world);
}

} // namespace kiv
