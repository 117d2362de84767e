/*
 * Runs the review panel that decides whether the batsman stays in. The pictures and the timer bar
 * come in first, and offer() later adds the two buttons and starts the clock. Skipping or running
 * out of time leads to out(), which shows the verdict and then ends the innings, while not_out()
 * repairs the counts and queues what play needs to go on. The shared decided_ flag lets only the
 * first verdict through. Both ways destroy the panel, which takes its buttons and timer along and
 * kicks the event queue.
 */
#include "match/minigames/obj_drs_minigame.h"

#include "framework/events/generic_events.h"
#include "framework/screen/anchors.h"
#include "framework/sound/sound.h"
#include "framework/ui/message_box.h"
#include "framework/ui/presets.h"
#include "framework/ui/tweener.h"
#include "framework/util/profile.h"
#include "match/flow/challenge_check.h"
#include "match/flow/counters.h"
#include "match/flow/innings_end.h"
#include "match/flow/table_events.h"
#include "match/hud/hud.h"
#include "match/meters/meter_events.h"
#include "services/ads/ctr_ads.h"

namespace kiv {
namespace {

// Lower values stand further in front: the buttons are just ahead of the timer, and the
// instructions, which later show the verdict, are ahead of both.
constexpr Depth BACKDROP_DEPTH = -3000;
constexpr Depth HEADER_DEPTH = -4000;
constexpr Depth TIMER_DEPTH = -5000;
constexpr Depth INSTRUCTIONS_DEPTH = -6000;
constexpr Depth BUTTON_DEPTH = -5099;

constexpr Point HEADER_PLACE{XC, 249};
constexpr Point BACKGROUND_PLACE{XC, 802};
constexpr Point BACKGROUND_LOWER_PLACE{XC, 1759};
constexpr Point INSTRUCTIONS_PLACE{XC, 801};
constexpr Point TIMER_PLACE{398, 1100};
constexpr Point WATCH_PLACE{XC, 1620};
constexpr double SKIP_BELOW_WATCH = 250;

/// Raw, whatever the room's speed: 400 frames.
constexpr double TIME_PER_FRAME = 0.0025;
constexpr Seconds BUTTONS_AFTER = 3s;
constexpr Frames VERDICT_SHOWN = 60_frames;
/// The queue may have stood still behind the panel.
constexpr Frames QUEUE_KICK = 180_frames;

obj_tweener& add_element(obj_drs_minigame& panel, Point at, const Sprite& picture, Depth depth)
{
    obj_tweener& element = mat_tweener_create(panel, at.x, at.y, picture);
    element.depth = depth;
    // The panel's pictures stand in front of the pause menu and would hide it: they sleep through a pause with it.
    element.runs_while_paused = false;
    return element;
}

obj_tweener& drop_in(obj_drs_minigame& panel, Point at, const Sprite& picture, Depth depth, double scale)
{
    obj_tweener& element = add_element(panel, at, picture, depth);
    element.image_scale().set(scale);
    tween_drop_in(element, 0.25s, 0.1s);
    return element;
}

void grow_in(Instance& element)
{
    constexpr Seconds WAIT = 0.3s;
    tween_from(element, element.image_alpha, 0, 1, 0.2s, Ease::linear, WAIT);
    tween_from(element, element.image_scale(), 0, 1, 0.5s, Ease::out_cubic, WAIT);
}

/// What the queue must do for play to go on after a review that saved the batsman.
void play_on(World& world)
{
    redraw_info_texts(world);
    update_appeal_icons(world);
    mat_event_create<eve_challenge_check_complete>(world, 1, QUEUED);
    // A finished over gets no new turn, so the cards are shut. Otherwise the meter's reset is
    // queued ahead of the cards' activation.
    if (scr_over_is_over(innings(world))) {
        mat_event_create<eve_cards_deactivate_all>(world, 1, QUEUED);
    } else {
        mat_event_create<eve_timers_reset>(world, 1, QUEUED);
        mat_event_create<eve_cards_activate_all>(world, 1, QUEUED);
    }
}

} // namespace

void obj_drs_timer::on_create()
{
    depth = HEADER_DEPTH;
}

double obj_drs_timer::drain() const
{
    return TIME_PER_FRAME;
}

void obj_drs_timer::time_out()
{
    // Letting the time run out has the same result as the skip button. With the panel already
    // gone, nothing happens.
    if (obj_drs_minigame* panel = world().first<obj_drs_minigame>())
        panel->out();
}

void obj_drs_minigame::on_create()
{
    // The panel itself is not drawn; what the player sees are the separate elements it creates.
    visible = false;
    bring_in_elements();
    queue_sound_after(world(), SND_VO_DRS, rs_alarm(30));
    // The clock starts with the buttons, so the time spent reading the instructions is not
    // charged.
    after(BUTTONS_AFTER, [this] { offer(); });
}

void obj_drs_minigame::bring_in_elements()
{
    header = drop_in(*this, HEADER_PLACE, "SPR_DRS_HEADER", HEADER_DEPTH, 1);
    background = drop_in(*this, BACKGROUND_PLACE, "SPR_DRS_BACKGROUND", BACKDROP_DEPTH, 2);
    background_lower = drop_in(*this, BACKGROUND_LOWER_PLACE, "SPR_DRS_BACKGROUND_LOWER", BACKDROP_DEPTH, 2);

    obj_tweener& words = add_element(*this, INSTRUCTIONS_PLACE, "SPR_DRS_INSTRUCTIONS", INSTRUCTIONS_DEPTH);
    grow_in(words);
    instructions = words;

    obj_drs_timer& bar = world().create<obj_drs_timer>(TIMER_PLACE.x, TIMER_PLACE.y);
    grow_in(bar);
    // The bar starts at the header's depth and comes forward after 0.3 seconds, the same wait
    // after which grow_in() begins to enlarge it.
    bar.after(0.3s, [&bar] { bar.depth = TIMER_DEPTH; });
    timer = bar;
}

void obj_drs_minigame::offer()
{
    // A verdict may have come before the buttons were due.
    if (decided_)
        return;
    buttons_.emplace_back(world().create<btn_drs_watch_video>(WATCH_PLACE.x, WATCH_PLACE.y, *this));
    buttons_.emplace_back(world().create<btn_drs_video_skip>(WATCH_PLACE.x, WATCH_PLACE.y + SKIP_BELOW_WATCH, *this));
    if (timer)
        timer->start();
}

void obj_drs_minigame::watch_video()
{
    if (decided_)
        return;
    // Stopped so that the time cannot run out during the video. Nothing is decided here: the panel
    // stays open until not_out() or out() is called.
    if (timer)
        timer->stop();
    // On the desktop the answer comes inside this call, and may take the panel with it.
    if (ctr_ads* ads = world().first<ctr_ads>())
        ads->request_video();
}

void obj_drs_minigame::not_out()
{
    if (decided_)
        return;
    decided_ = true;
    World& game = world();
    Innings& state = innings(game);
    if (!mat_is_production(game))
        show_message(game, "Continue playing");
    if (!state.drsTrigger && !mat_is_production(game))
        show_message(game, "Whoops! DRS was triggered but no trigger was set");
    // One below the limit, so that the batsman goes on with a single appeal to spare.
    if (state.drsTrigger == DrsTrigger::five_howzats)
        state.howzats = MAX_HOWZATS - 1;
    // Read before the reset below, which empties the trigger.
    const bool run_out = state.drsTrigger == DrsTrigger::run_out;
    state.drsTrigger.reset();
    // The run-out counted no ball; an appeal's ball was counted when it was judged.
    if (run_out)
        scr_inc_bowls(game);
    // Has to follow the ball count, because play_on() asks whether the over is complete.
    play_on(game);
    destroy();
}

// Gives the batsman out in two steps: the panel is frozen and shows the verdict for 60 frames, and
// then give_out_now() ends the innings. Setting decided_ at once keeps a late video answer or a
// second tap from changing the result in between.
void obj_drs_minigame::out()
{
    if (decided_)
        return;
    decided_ = true;
    if (timer)
        timer->stop();
    // The buttons stay in place but can no longer be used; on_destroy() removes them.
    for (const Handle<par_button>& button : buttons_)
        if (button)
            button->deactivate();
    if (instructions)
        instructions->sprite_index = "spr_drs_out";
    after(VERDICT_SHOWN, [this] { give_out_now(); });
}

void obj_drs_minigame::give_out_now()
{
    Innings& state = innings(world());
    // Set before the innings is ended. Any trigger other than a run-out, and an empty one too,
    // counts as bowled.
    state.dismissal_method = state.drsTrigger == DrsTrigger::run_out ? DISMISSAL_RUN_OUT : DISMISSAL_BOWLED;
    end_innings(world(), 30);
    mat_event_create<eve_timers_reset>(world(), 10, UNQUEUED);
    destroy();
}

void obj_drs_minigame::on_destroy()
{
    // The buttons and the timer are instances of their own and would otherwise outlast the panel.
    for (const Handle<par_button>& button : buttons_)
        button.destroy();
    timer.destroy();
    mat_event_queue_kick(world(), QUEUE_KICK);
}

btn_drs_watch_video::btn_drs_watch_video(obj_drs_minigame& panel) : panel_{panel}
{
    sprite_index = "SPR_BTN_DRS_WATCH_VIDEO";
    depth = BUTTON_DEPTH;
    direct_release = true;
    click_lock = true;
}

void btn_drs_watch_video::enter()
{
    tween_pop_in(*this, 0.25s);
    // The button takes taps only once it has finished popping in.
    activate_after(0.25s);
}

void btn_drs_watch_video::on_click()
{
    par_button::on_click();
    // A local copy of the handle, so that nothing after exit() needs this button's own members.
    // The check below covers a panel that has gone by then.
    const Handle<obj_drs_minigame> panel = panel_;
    exit();
    if (panel)
        panel->watch_video();
}

btn_drs_video_skip::btn_drs_video_skip(obj_drs_minigame& panel) : panel_{panel}
{
    sprite_index = "SPR_BTN_DRS_SKIP";
    depth = BUTTON_DEPTH;
    direct_release = true;
    click_lock = true;
}

void btn_drs_video_skip::enter()
{
    tween_pop_in(*this, 0.25s);
    activate_after(0.25s);
}

void btn_drs_video_skip::on_click()
{
    par_button::on_click();
    // There is no exit() here, since out() deactivates both buttons and leaves them standing
    // beside the verdict.
    if (panel_)
        panel_->out();
}

} // namespace kiv
