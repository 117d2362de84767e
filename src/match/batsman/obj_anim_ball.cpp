/*
 * Flies the ball along a shot's path and gives the hit its sound, sparks and commentary. bowl
 * stores the shot and the runs, starts the legs of the flight and arms a timer. When that runs
 * out, hit works from the stored values.
 */
#include "match/batsman/obj_anim_ball.h"

#include "framework/sound/sound.h"
#include "framework/util/log.h"
#include "match/batsman/boundary_bursts.h"

namespace kiv {
namespace {

/// In front of the batsman and behind the table.
constexpr Depth BALL_DEPTH = 90;
// Agrees with the batsman's half an image a frame, at 60 frames a second.
constexpr double IMAGES_A_SECOND = 30;

constexpr std::array FOUR_LINES{SND_VO_FOUR_1, SND_VO_FOUR_2, SND_VO_FOUR_3,
                                SND_VO_FOUR_4, SND_VO_FOUR_5, SND_VO_FOUR_6};
constexpr std::array SIX_LINES{SND_VO_SIX_1, SND_VO_SIX_2, SND_VO_SIX_3, SND_VO_SIX_4,
                               SND_VO_SIX_5, SND_VO_SIX_6, SND_VO_SIX_7};

} // namespace

void obj_anim_ball::on_create()
{
    sprite_index = "spr_ball";
    depth = BALL_DEPTH;
}

void obj_anim_ball::bowl(const Shot& shot, int runs)
{
    anim = shot;
    lastRuns = runs;
    // Contact frame 6 gives 0.2 s to the bat: with a bounce, 0.1 s for each half and 0.05 s to
    // leave.
    const Seconds to_hit{shot.contact_frame / IMAGES_A_SECOND};
    const Waypoint entry{shot.entry, 1};
    const Waypoint bat{shot.hit, 0.72};
    const Waypoint leave{shot.leave, 0.8};
    if (shot.bounce) {
        const Waypoint bounce{*shot.bounce, 0.9};
        fly(entry, bounce, 0s, to_hit / 2);
        fly(bounce, bat, to_hit / 2, to_hit / 2);
        fly(bat, leave, to_hit, to_hit / 4);
    } else {
        fly(entry, bat, 0s, to_hit);
        fly(bat, leave, to_hit, to_hit / 2);
    }
    // A quarter of the way to the bat, at two frames an image.
    hit_.arm(rs_alarm(std::ceil(shot.contact_frame / 2.0)));
}

void obj_anim_ball::fly(const Waypoint& from, const Waypoint& to, Seconds start, Seconds time)
{
    // All legs are started together; `start` delays each until the one before it has ended.
    animate(x, from.place.x, to.place.x, time, Ease::linear, start);
    animate(y, from.place.y, to.place.y, time, Ease::linear, start);
    animate(image_scale(), from.scale, to.scale, time, Ease::linear, start);
}

void obj_anim_ball::hit()
{
    mat_sound_play(world(), lastRuns >= 6 ? SND_BAT_HIT_SIX : SND_BAT_HIT);
    std::optional<Sound> commentary;
    // Seven still counts as a six here, and five as a four.
    if (lastRuns >= 6) {
        world().create<obj_part_match_6>(anim.hit.x, anim.hit.y);
        commentary = world().random().pick(SIX_LINES);
    } else if (lastRuns >= 4) {
        world().create<obj_part_match_4>(anim.hit.x, anim.hit.y);
        commentary = four_commentary();
    }
    if (commentary && !justPassedMilestone)
        queue_sound_after(world(), *commentary, rs_alarm(30));
    // Cleared whatever the runs, so a milestone silences one hit and not the next boundary.
    justPassedMilestone = false;
}

Sound obj_anim_ball::four_commentary()
{
    // The slog sweep has a name of its own and takes one of the general lines.
    if (anim.name != "sweep")
        return world().random().pick(FOUR_LINES);
    log(world(), "Swept away for 4!");
    return SND_VO_FOUR_SWEEP;
}

} // namespace kiv
