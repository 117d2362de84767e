#pragma once

#include "framework/text/cached_text.h"
#include "screens/profile/menu_profile_create.h"

namespace kiv {

/// The name as typed so far, shrunk to fit its field, with a blinking cursor while the entry is open.
class text_char_create_name final : public par_text_local {
public:
    void show(std::string_view name, bool inputting);

private:
    void on_create() override;
    void on_draw(Canvas& canvas) override;
    void blink();

    bool inputting_ = false;
    bool cursorVisible = false;
    Timer blink_{*this, [this] { blink(); }};
};

/// The first step. It opens the keyboard when it has slid in, and again at a tap.
class btn_create_char_step_1 final : public par_button {
public:
    explicit btn_create_char_step_1(menu_profile_create& menu);

    bool inputting = false;

    void enter() override;
    void activate() override;

private:
    void on_click() override;
    void on_step() override;
    void on_room_end() override;

    void open_entry();
    bool entry_is_over() const;
    void close_entry();
    Keyboard& keyboard() const { return world().platform().input.keyboard; }

    Handle<menu_profile_create> menu_;
    Handle<text_char_create_name> name_text_;
};

} // namespace kiv
