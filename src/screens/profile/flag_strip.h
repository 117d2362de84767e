#pragma once

#include "framework/ui/drag_strip.h"
#include "screens/profile/menu_profile_create.h"

namespace kiv {

/// A side's flag on the strip of the third step.
class obj_flag_scroll final : public par_strip_button {
public:
    obj_flag_scroll(menu_profile_create& menu, Team side);

    const Team team;
    bool selected = false;

    /// Lights up as the choice, or dims because another is.
    void select(bool chosen);

private:
    void on_create() override;
    void on_click() override;
    void on_draw(Canvas& canvas) override;

    std::string title;
    Handle<menu_profile_create> menu_;
};

/// Carries the flags sideways under the finger.
class obj_create_char_flag_scroll final : public Instance {
public:
    explicit obj_create_char_flag_scroll(menu_profile_create& menu) : menu_{menu} {}

private:
    void on_create() override;
    void on_step() override;
    void place_flags();

    Handle<menu_profile_create> menu_;
    DragStrip::Rules rules_;
    DragStrip strip_;
};

} // namespace kiv
