/*
 * Makes the short-lived texts and sprites that tell the player what a ball brought. Each is a
 * tweener that starts at its card's position and then runs on its own, either zooming in and
 * leaving or rising and fading. The judged pair picks its scorer first, and the other card is then
 * marked if it is a no ball.
 */
#include "match/flow/floating_texts.h"

#include "framework/sound/sound.h"
#include "framework/ui/presets.h"
#include "framework/ui/tweener.h"
#include "match/specials/obj_card_special.h"
#include "match/specials/special_row.h"

namespace kiv {
namespace {

obj_tweener& text_over(obj_card& card, std::string text)
{
    obj_tweener& element = mat_tweener_create(card, card.x, card.y, {}, std::move(text));
    // The card may be destroyed by the same ball, and the text must outlive it.
    element.destroy_if_creator_nonexistent = false;
    element.txt_color = WHITE;
    return element;
}

void zoom_number(obj_card& card, int runs)
{
    obj_tweener& number = text_over(card, std::to_string(runs));
    TweenEnterZoomIn(number, 15_frames, 1_frames);
    number.exit_after(number.rs_alarm(90));
}

void rising_text(obj_card& card, std::string text, double width)
{
    obj_tweener& element = text_over(card, std::move(text));
    element.txt_font = fnt_display;
    element.image_xscale = width;
    float_away(element);
}

} // namespace

// Rises 120 from wherever the element stands and fades from 1 to 0 over the same 1.75 seconds,
// then is removed, so nothing invisible is left behind.
void float_away(obj_tweener& element)
{
    constexpr Seconds RISE = 1.75s;
    element.depth = -600;
    element.animate_to(element.y, element.y - 120, RISE, Ease::out_cubic);
    element.animate(element.image_alpha, 1, 0, RISE, Ease::out_quad);
    element.remove_after(RISE);
}

void show_overthrow_run(World& world)
{
    mat_sound_play(world, SND_OVERTHROW);
    celebrate_overthrow(world);
    for (obj_card_special& card : world.all<obj_card_special>()) {
        // Other special cards in the row stay still; only an overthrows card sends up a run.
        if (card.special != SPECIAL_OVERTHROWS)
            continue;
        obj_tweener& run = mat_tweener_create(card, card.x, card.y, "spr_overthrow_run");
        run.destroy_if_creator_nonexistent = false;
        float_away(run);
    }
}

void show_floating_texts(const Ball& ball, obj_card& first, obj_card& second)
{
    // A run-out chance off a no ball scores nothing, and its NO BALL card still says what it was.
    obj_card* scorer = nullptr;
    if (ball.runs() > 0) {
        const bool ball_and_howzat = ball.outcome == OUTCOME_BALL_AND_HOWZAT;
        // With a ball and an appeal the no ball card is the scorer; otherwise it is a run card. If
        // both are run cards, the second one is taken.
        const bool second_scores = ball_and_howzat ? second.faceValue == CARD_NO_BALL : is_run_card(second.faceValue);
        scorer = second_scores ? &second : &first;
        // The large numbers are left out for a no ball, whose two cards get separate rising texts.
        if (!ball.no_ball) {
            zoom_number(first, ball.runs());
            zoom_number(second, ball.runs());
        }
        // A no ball with a four shows +4 over the run card, and the loop below puts +nb over the
        // other. With an appeal the no ball card itself shows +1 and gets no +nb.
        rising_text(*scorer, "+" + std::to_string(ball_and_howzat ? 1 : ball.bat_runs), 1);
    }
    for (obj_card* card : {&first, &second})
        if (card != scorer && card->faceValue == CARD_NO_BALL)
            rising_text(*card, "+nb", 0.75);
}

} // namespace kiv
