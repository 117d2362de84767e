#pragma once

#include "framework/ui/menu.h"

namespace kiv {

/// The game's home: the logo, a tap area that starts play, and four buttons along the bottom.
class menu_start_screen final : public par_menu {
public:
    /// Builds the screen out and changes room after that delay, counted as an event's delay is.
    void leave_for(Room room, double delay);

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Canvas& canvas) override;

    void create_titles();
    void build_out();

    Handle<obj_tweener> logo_;
    Handle<obj_tweener> tap_to_begin_;
};

} // namespace kiv
