/*
 * Slides in a tab that calls the no ball, changes its words to the free hit, and stays while the
 * innings still has one pending. A timer makes the change and queues the cards' return. The step
 * handler turns the tab's movement into sparks and starts the closing slide, after which another
 * timer destroys it.
 */
#include "match/hud/popups/obj_popup_free_hit.h"

#include "career/innings.h"
#include "framework/sound/sound.h"
#include "framework/ui/presets.h"
#include "framework/util/colors.h"
#include "framework/util/strings.h"
#include "match/flow/table_events.h"
#include "match/hud/layout.h"

namespace kiv {
namespace {

constexpr double WIDTH_IN_VIEW = 350;
constexpr Point TEXT_OFFSET{26, 35};
constexpr double SPARKS_PER_PIXEL = 3;

} // namespace

void obj_popup_free_hit::on_create()
{
    const Anchors& view = anchors(world());
    sprite_index = "spr_hud_free_hit_tab";
    depth = POPUP_DEPTH;
    image_alpha = 0.3;
    myText = casify("no ball");
    textColour = YELLOW;
    y = view.VY1 + 200 + lower_rows_drop(world());
    // Matches the slide's starting x, so the first step's movement is measured from there and not
    // from 0.
    xprevious_ = view.VX2;
    animate(x, view.VX2, view.VX2 - WIDTH_IN_VIEW, 0.4s, Ease::out_cubic);
    animate(text_yscale_, 1, 0, 0.2s, Ease::in_out_cubic, 1.5s, Play::bounce);
    animate(text_alpha_, 1, 0, 0.2s, Ease::linear, 1.5s, Play::bounce);
    after(rs_alarm(108), [this] { call_free_hit(); });
}

void obj_popup_free_hit::call_free_hit()
{
    myText = casify("free hit!");
    textColour = WHITE;
    queue_sound_after(world(), world().random().pick({SND_VO_FREE_HIT_1, SND_VO_FREE_HIT_2}), 1_frames);
    mat_event_create<eve_cards_activate_all>(world(), 1, QUEUED);
}

void obj_popup_free_hit::close()
{
    // The step handler calls this again on each step once the free hit is gone. Without the test
    // the slide and the timer would keep starting over.
    if (removal_.armed())
        return;
    tween_from(*this, x, x, anchors(world()).VX2, 0.25s, Ease::in_cubic);
    removal_.arm(rs_alarm(18));
}

void obj_popup_free_hit::on_step()
{
    // Movement to the left is the way in; the way out goes right and throws nothing.
    if (x < xprevious_)
        throw_sparks(xprevious_ - x);
    xprevious_ = x;
    // An over that runs out of cards takes the free hit with it.
    if (!innings(world()).nextBowlFreeHit)
        close();
}

void obj_popup_free_hit::throw_sparks(double distance)
{
    const ParticleType spark{
        .size = {0.2, 0.5},
        .scale = 0.75,
        .colors = {{WHITE, {215, 255, 255}, {192, 192, 192}}},
        .blend = Blend::additive,
        .shortest_life = {rs_step(2)},
        .longest_life = {rs_step(19)},
        .speed = {rs_step(2), rs_step(6), rs_step(-0.01)},
    };
    // The count follows the distance, not the number of steps: 10 pixels give 30 sparks, and a
    // fraction is cut off.
    sparks_.burst(spark, {x - 20, y, x + 60, y + 70}, static_cast<int>(SPARKS_PER_PIXEL * distance));
}

void obj_popup_free_hit::on_draw(Canvas& canvas)
{
    Instance::on_draw(canvas);
    canvas.draw_text(x + TEXT_OFFSET.x, y + TEXT_OFFSET.y, myText,
                     {.scale = scr_rararerov_font_size(54),
                      .color = textColour,
                      .halign = HAlign::left,
                      .alpha = text_alpha_,
                      .yscale = text_yscale_});
}

} // namespace kiv
