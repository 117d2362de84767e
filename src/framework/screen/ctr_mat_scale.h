#pragma once

#include "platform/engine/instance.h"

namespace kiv {

/// Fits the view to the display, once, and sets the anchors.
class ctr_mat_scale final : public Instance {
    void on_create() override;
    void on_draw(Canvas& canvas) override;
    void on_draw_gui(Canvas& canvas) override;

    void mat_screen_size();
    void mat_screen_update_anchors();

    /// The size at which the view is shown.
    Size port_;
};

} // namespace kiv
