/*
 * Keeps the stock of special cards as counters in the profile section of the save. Giving a card
 * raises the stock and the received counts and writes the save, while taking one lowers the stock
 * alone and leaves the writing to the caller.
 */
#include "career/specials/inventory.h"

#include "career/career_signals.h"

namespace kiv {

int special_cards_owned(const SaveStore& save, SpecialKind kind)
{
    return is_ownable(kind) ? mat_dataset_get_int(save, SECTION_PROFILE, PROFILE_CARDS_OWNED(kind)) : 0;
}

void scr_inc_special_card(World& world, SpecialKind kind)
{
    if (!is_ownable(kind))
        return;
    SaveStore& save = save_store(world);
    for (const int key : {PROFILE_CARDS_OWNED(kind), PROFILE_CARDS_RECEIVED_TOTAL, PROFILE_CARDS_RECEIVED(kind)})
        mat_dataset_inc(save, SECTION_PROFILE, key, 1);
    const auto received = [&](SpecialKind each) {
        return mat_dataset_get(save, SECTION_PROFILE, PROFILE_CARDS_RECEIVED(each)) > 0;
    };
    // This tests cards received, not owned, so used cards still count. It runs after the
    // increments, so the card that completes the set signals at once, as does each later one.
    if (std::ranges::all_of(OWNABLE_SPECIALS, received))
        world.state<CareerSignals>().all_specials_received();
    mat_dataset_rw_all(save);
}

void take_special_card(SaveStore& save, SpecialKind kind)
{
    if (special_cards_owned(save, kind) > 0)
        mat_dataset_inc(save, SECTION_PROFILE, PROFILE_CARDS_OWNED(kind), -1);
}

std::vector<SpecialKind> specials_owned_first(const SaveStore& save)
{
    std::vector<SpecialKind> kinds{OWNABLE_SPECIALS.begin(), OWNABLE_SPECIALS.end()};
    // The stable partition keeps the order of OWNABLE_SPECIALS within both groups.
    std::ranges::stable_partition(kinds, [&](SpecialKind kind) { return special_cards_owned(save, kind) > 0; });
    return kinds;
}

} // namespace kiv
