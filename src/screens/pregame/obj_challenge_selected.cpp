/*
 * Spins the chosen challenge's large card into view, painting its face from a copy of the slot
 * through a cached image.
 */
#include "screens/pregame/obj_challenge_selected.h"

#include "framework/events/generic_events.h"
#include "framework/sound/sound_names.h"
#include "framework/ui/presets.h"
#include "screens/pregame/challenge_face.h"

namespace kiv {

void obj_challenge_selected::on_create()
{
    constexpr Seconds CARDS_GONE = 0.75s;
    depth = -500;
    // The angle settles at 0, leaving the face unmirrored. The wait just outlasts the tapped
    // card's 0.7 s spin.
    tween_from(*this, xscale_sin, -8, 0, 1.2s, Ease::out_elastic, CARDS_GONE);
    tween_dissolve_in(*this, 0.6s, CARDS_GONE);
    mat_event_create<eve_sound_play>(world(), 33, UNQUEUED, SND_CHALLENGE_SELECTED);
}

void obj_challenge_selected::on_draw(Canvas& canvas)
{
    image_.draw_centred(canvas, CHALLENGE_FACE, Transform::place(x, y, std::cos(xscale_sin)), image_alpha,
                        [&] { paint_chosen_challenge(canvas, challenge_); });
}

} // namespace kiv
