#pragma once

#include "match/hud/par_hud_text.h"

namespace kiv {

/// The score, which catches up with the runs one at a time.
class text_runs final : public par_hud_text {
public:
    void update() override { count_.arm(1_frames); }

private:
    void count();

    int shown_ = -1;
    Timer count_{*this, [this] { count(); }};
};

} // namespace kiv
