#pragma once

#include "match/flow/over_step.h"

namespace kiv {

/// Shows the table, and leads on to the next over or to the last check.
class eve_over_end final : public par_over_step {
    void run() override;
};

class eve_cards_destroy final : public par_over_step {
    void run() override;
};

} // namespace kiv
