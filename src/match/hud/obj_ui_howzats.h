#pragma once

#include "platform/engine/world.h"

namespace kiv {

/// The row of five balls that turn red from the right, one for each appeal.
class obj_ui_howzats final : public Instance {
    void on_create() override;
};

class obj_ui_howzat_icon final : public Instance {
public:
    /// From 1, left to right.
    explicit obj_ui_howzat_icon(int number) : number_{number} {}

    void update();

private:
    void on_create() override;
    void on_draw(Canvas& canvas) override;

    int number_;
};

} // namespace kiv
