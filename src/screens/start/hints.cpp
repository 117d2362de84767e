#include "screens/start/hints.h"

namespace kiv {
namespace {

constexpr Hint HINTS[] = {
    {"Study the cards before they are turned over.#Count the fours, the sixes and the HOWZAT cards."},
};

} // namespace

const Hint& hint(int number)
{
    return HINTS[(number - 1) % std::size(HINTS)];
}

int take_next_hint(SaveStore& save)
{
    const int stored = mat_dataset_get_int(save, SECTION_OPTIONS, FLAG_NEXT_HINT, 1);
    const int number = stored >= 1 && stored <= numberHints ? stored : 1;
    mat_dataset_set(save, SECTION_OPTIONS, FLAG_NEXT_HINT, number % numberHints + 1);
    mat_dataset_rw_all(save);
    return number;
}

} // namespace kiv
