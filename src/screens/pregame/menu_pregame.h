#pragma once

#include "framework/ui/menu.h"

namespace kiv {

/// The career's screen between innings: choose a challenge, pick the special cards to take in, and start.
class menu_pregame final : public par_menu {
public:
    /// Brings in the picker, and arms the start button.
    void challenge_chosen();
    void start_innings();
    void go_back();
    /// Opens the store; the pregame's controls rest until it closes.
    void visit_store();
    /// Not in production.
    void skip_series();

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Canvas& canvas) override;

    void create_tiles();
    void create_buttons();
    void create_headings();
    void create_picker();
    void ask_for_review();
    void clear_the_screen();

    Handle<obj_tweener> picker_banner_;
};

} // namespace kiv
