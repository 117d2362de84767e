/*
 * Runs the first step: a bar slides in, creates the text that shows the name and opens the
 * keyboard. The keyboard's text is the working copy, which on_step() sanitizes, stores in the
 * menu's playerName and hands on to be shown. Closing the entry hides the keyboard and calls
 * finish_name(), and a tap on the bar opens it again.
 */
#include "screens/profile/name_bar.h"

#include "framework/screen/anchors.h"
#include "framework/ui/presets.h"
#include "framework/util/colors.h"
#include "framework/util/profile.h"
#include "framework/util/strings.h"
#include "screens/profile/player_name.h"

namespace kiv {
namespace {

/// Below the top of the view.
constexpr double NAME_Y = 374;
constexpr double NAME_POINTS = 100;
/// What the field has room for beside the cursor.
constexpr double WIDEST_NAME = 950;
constexpr double CURSOR_GAP = 8;

} // namespace

void text_char_create_name::on_create()
{
    color = YELLOW;
    blink();
}

// Arms its own timer again, so one call from on_create() keeps it going. The cursor starts hidden
// and that first call shows it.
void text_char_create_name::blink()
{
    cursorVisible = !cursorVisible;
    blink_.arm(0.5s);
}

void text_char_create_name::show(std::string_view name, bool inputting)
{
    inputting_ = inputting;
    newText = casify(name);
    const double full_width = world().canvas().text_size(newText, font, scr_rararerov_font_size(NAME_POINTS)).width;
    // Measured at full size, a name 1900 wide is drawn at 100 * 950 / 1900 = 50 points. One that
    // fits keeps its 100, because max() makes the ratio 1.
    fontSize = NAME_POINTS * WIDEST_NAME / std::max(WIDEST_NAME, full_width);
    update();
}

void text_char_create_name::on_draw(Canvas& canvas)
{
    par_text_local::on_draw(canvas);
    if (inputting_ && cursorVisible)
        canvas.draw_sprite("spr_create_char_text_cursor", image_box().right + CURSOR_GAP, y);
}

btn_create_char_step_1::btn_create_char_step_1(menu_profile_create& menu) : menu_{menu}
{
    sprite_index = "spr_create_char_1";
    scale_modify = 0;
}

void btn_create_char_step_1::enter()
{
    tween_from(*this, x, -sprite_size().width, 0, 0.5s, Ease::linear, 0.5s);
    // The slide takes 0.5 s after a wait of 0.5 s, so the bar becomes active as it arrives.
    activate_after(1s);
}

void btn_create_char_step_1::activate()
{
    par_button::activate();
    // Until this text exists on_step() does nothing.
    name_text_ = scr_text_create<text_char_create_name>(world(), XC, anchors(world()).VY1 + NAME_Y);
    open_entry();
}

void btn_create_char_step_1::on_click()
{
    par_button::on_click();
    open_entry();
}

void btn_create_char_step_1::open_entry()
{
    keyboard() = {.text = menu_->playerName, .visible = true};
    inputting = true;
}

void btn_create_char_step_1::on_step()
{
    if (!menu_ || !name_text_)
        return;
    if (mat_device_is_touch(world()) && keyboard().visible)
        inputting = true;
    // Asked before the text is sanitized, which may remove the very return character that ends the
    // entry.
    const bool over = entry_is_over();
    // Without touch, Enter ends the entry even when inputting is false, so the last text is taken
    // over then too. Writing the result back keeps the keyboard from holding on to removed
    // characters.
    if (inputting || over)
        keyboard().text = menu_->playerName = scr_sanitize_player_name(keyboard().text);
    if (over)
        close_entry();
    name_text_->show(menu_->playerName, inputting);
}

bool btn_create_char_step_1::entry_is_over() const
{
    const bool return_pressed = world().platform().input.key_pressed(Key::enter);
    if (!mat_device_is_touch(world()))
        return return_pressed;
    // Some on-screen keyboards type their return key rather than report it.
    const auto& [text, shown] = keyboard();
    return inputting && (return_pressed || !shown || text.ends_with('\n') || text.ends_with('\r'));
}

void btn_create_char_step_1::close_entry()
{
    keyboard().visible = false;
    inputting = false;
    menu_->finish_name();
}

void btn_create_char_step_1::on_room_end()
{
    // The room can be left in the middle of an entry, without close_entry().
    keyboard().visible = false;
}

} // namespace kiv
