#pragma once

#include "framework/events/event.h"

namespace kiv {

/// Turns the picked pair into a ball: runs, an appeal, a no ball, a run-out chance or nothing.
class eve_check_match final : public par_event {
    void on_fire() override;
};

} // namespace kiv
