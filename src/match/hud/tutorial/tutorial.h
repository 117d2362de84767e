#pragma once

#include "match/flow/over_step.h"
#include "match/flow/roles.h"
#include "match/table/card_value.h"

namespace kiv {

enum TutorialStep { TUT_PLAY_REVEAL = 13 };

class eve_create_tut final : public par_over_step {
public:
    explicit eve_create_tut(TutorialStep) {}

private:
    void run() override { destroy(); }
};

/// Explains the first HOWZAT or NO BALL that the player turns.
inline void show_tutorial_for_pair(World&, CardValue, CardValue) {}
/// Shows the page that is due when the meter is reset, if any.
inline void show_tutorial_for_meter(World&) {}

class obj_tooltip_tutorial final : public Instance, public HoldsTable, public HoldsEnding {
public:
private:
    void on_create() override
    {
        after(10_frames, [this] { destroy(); });
    }
};

} // namespace kiv
