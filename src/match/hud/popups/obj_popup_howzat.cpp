/*
 * Plays an appeal on a fixed timetable: the question shakes and spins away, the verdict follows at
 * two seconds, and all of it then shrinks without a tap. The two texts are kept by handle so that
 * close can reach them. The bowler is painted from pieces into one cached image, which is then
 * moved, scaled and faded as a whole.
 */
#include "match/hud/popups/obj_popup_howzat.h"

#include "career/bowlers/bowlers.h"
#include "career/innings.h"
#include "career/series/challenge_slots.h"
#include "career/teams/teams.h"
#include "framework/events/generic_events.h"
#include "framework/screen/anchors.h"
#include "framework/sound/sound.h"
#include "framework/ui/presets.h"
#include "framework/util/instances.h"
#include "services/share/obj_vibrate.h"

namespace kiv {
namespace {

constexpr Size BOWLER_SIZE{708, 956};
constexpr Point BOWLER_PLACE{XC - 264, YC - 288};
constexpr Point TEXT_PLACE{XC, 1012};
constexpr double POINTS = 200;

} // namespace

void obj_popup_howzat::on_create()
{
    // Settled before anything else, because the sound below and the later verdict both go by it.
    out_ = out_ || current_challenge(world()).type == CHAL_RUNS_WITHOUT_HOWZAT;
    mat_sound_play(world(), SND_HOWZAT_APPEAL);
    create<obj_vibrate>(world());
    image_alpha = 1;
    y = BOWLER_PLACE.y;
    animate(x, BOWLER_PLACE.x - 1000, BOWLER_PLACE.x, 0.3s);
    appeal();
    after(2s, [this] { give_verdict(); });
    if (out_)
        mat_event_create<eve_sound_play>(world(), 120, UNQUEUED, SND_OUT);
    after(rs_alarm(204), [this] { close(); });
}

void obj_popup_howzat::appeal()
{
    obj_tweener& text = add_text(TEXT_PLACE, "howzat?", POINTS);
    tHowzat = text;
    // Read before the tween below starts the scale from 0, since the later spin needs the full
    // size too.
    const double size = text.image_xscale;
    tween_from(text, text.image_scale(), 0, size, 0.2s, Ease::out_back, 0.5s);
    text.animate(text.image_angle, 6, -6, 0.1s, Ease::in_out_cubic, 0.2s, Play::patrol);
    after(1s, [this] { tween_from(*tHowzat, tHowzat->image_angle, 10, 0, 0.1s, Ease::in_out_cubic); });
    // Going from size to -size mirrors the word, which makes it seem to spin. The fade starts at
    // the same 1.5 s and ends at 2 s, just as the verdict is given.
    text.animate(text.image_xscale, size, -size, 0.15s, Ease::linear, 1.5s, Play::loop);
    tween_dissolve(text, 0.5s, 1.5s);
}

void obj_popup_howzat::give_verdict()
{
    tOut = add_text(TEXT_PLACE, out_ ? "out!" : "not out!", POINTS);
    tween_dissolve_in(*tOut, 0.5s);
    tOut->animate(tOut->xscale_sin, -10, 0, 0.5s, Ease::out_back);
}

void obj_popup_howzat::close()
{
    shrink(tHowzat, Ease::out_back);
    shrink(tOut, Ease::out_back, 0.1s);
    animate(image_scale(), 1, 0, 0.2s, Ease::in_back);
    fade_away(9.6);
}

void obj_popup_howzat::on_draw(Canvas& canvas)
{
    par_popup::on_draw(canvas);
    bowler_.draw_centred(canvas, BOWLER_SIZE, Transform::place(x, y, image_xscale, image_yscale), image_alpha,
                         [&] { paint_bowler(canvas); });
}

void obj_popup_howzat::paint_bowler(Canvas& canvas)
{
    const Bowler bowler = current_bowler(world());
    // Order matters, as later pieces cover earlier ones: the upper arm lies over the team's shirt
    // picture and the lower arm beneath it.
    for (const Sprite& piece :
         {scr_team_get_pose_head(bowler), scr_team_get_pose_arm_bottom(bowler.skin),
          scr_team_get_pose_howzat(current_innings(world()).team), scr_team_get_pose_arm_top(bowler.skin)})
        canvas.draw_sprite(piece, 0, 0);
}

} // namespace kiv
