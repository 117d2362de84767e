/*
 * Runs the cards and their two kinds of button. The first draw calls lay_out(), which makes the
 * buttons; the card is then drawn from a cached image at the place card() gives, with the
 * instance's own scale and alpha, which pop_in() animates. A button's click comes back through
 * dismiss() or close().
 */
#include "framework/ui/tooltip.h"

namespace kiv {
namespace {

// In front of the card at -3000, since lower depths lie in front.
constexpr Depth BUTTON_DEPTH = -5000;

} // namespace

void par_tooltip::exit_buttons()
{
    for (const Handle<par_button>& button : buttons_)
        if (button)
            button->exit();
}

void par_tooltip::pop_in(Seconds duration, double from_scale)
{
    animate(image_alpha, 0, 1, duration);
    animate(image_scale(), from_scale, 1, duration, Ease::out_back);
}

void par_tooltip::on_destroy()
{
    // The buttons are instances of their own and would outlive the card.
    for (const Handle<par_button>& button : buttons_)
        button.destroy();
}

void par_tooltip::on_draw(Canvas& canvas)
{
    if (!laid_out_) {
        laid_out_ = true;
        lay_out();
    }
    // Asked for after lay_out(), so card() may use what that worked out.
    const Box box = card();
    image_.draw_centred(canvas, box.size(),
                        Transform::place(box.centre().x, box.centre().y, image_xscale, image_yscale), image_alpha,
                        [&] { paint(canvas); });
}

void btn_tooltip_close::on_create()
{
    par_button::on_create();
    sprite_index = "spr_btn_tooltip_close";
    depth = BUTTON_DEPTH;
    direct_release = true;
    is_active = true;
    mat_btn_define_tween_style(STYLE_EXIT, {Ease::in_out_cubic, 5_frames});
}

void btn_tooltip_close::on_click()
{
    par_button::on_click();
    for (par_tooltip& tooltip : world().all<par_tooltip>())
        tooltip.dismiss();
}

btn_tooltip_okay::btn_tooltip_okay(par_tooltip& tooltip, std::string_view label, const Sprite& picture)
    : creator{tooltip}
{
    sprite_index = picture;
    depth = BUTTON_DEPTH;
    direct_release = true;
    click_lock = true;
    set_label(label, 60);
}

void btn_tooltip_okay::on_click()
{
    par_button::on_click();
    if (creator)
        creator->close();
}

} // namespace kiv
