/*
 * Keeps the confidence value of the innings moving during a turn and draws it as a draining bar or
 * a sweeping marker. begin_turn() puts the value at its start, on_step() moves it while timer_on
 * is set, and refill() stops it and glides the picture back. The value lives in the innings, while
 * custom is the drawn copy that the animations may move on its own. Appeals shorten the pace bar
 * through scr_get_max_confidence() and narrow the sweet spot through sweet_spot_width().
 */
#include "match/meters/obj_ui_meter.h"

#include "framework/sound/sound.h"
#include "framework/ui/presets.h"
#include "match/flow/counters.h"
#include "match/flow/table_events.h"
#include "match/meters/meter_events.h"

namespace kiv {
namespace {

constexpr Point PLACE{280, 1170};
constexpr double WIDTH = 980;
constexpr double HEIGHT = 36;
constexpr double MARKER_RADIUS = 22;
/// At or below this the pace bar is red and drains at half the rate.
constexpr double LOWER_LIMIT = 120;
constexpr double LENGTH_PER_APPEAL = 200;
// Indexed by the appeals standing: none gives 600, two give 360.
constexpr std::array<double, MAX_HOWZATS> SWEET_SPOT_WIDTHS{600, 480, 360, 280, 160};

constexpr Color PACE_YELLOW{248, 223, 0};
constexpr Color APPEAL_RED{228, 60, 51};
constexpr Color AQUA{39, 223, 156};
constexpr Color MISS_RED{255, 73, 71};
constexpr Color DRINKS_BLUE{0, 213, 234};

/// The frames that a full drain or a sweep from end to end takes.
double maxFrames(BowlerType type, int room_speed)
{
    switch (type) {
    case BowlerType::bowler_fast: return 180;
    case BowlerType::bowler_medium: return 300;
    case BowlerType::bowler_partTime: return 240;
    case BowlerType::bowler_spinner: break;
    }
    return 3.0 * room_speed;
}

double sweet_spot_width(const Innings& innings)
{
    // The limit keeps a count of MAX_HOWZATS or more on the last entry instead of past the end of
    // the array.
    return SWEET_SPOT_WIDTHS[std::min(innings.howzats, MAX_HOWZATS - 1)];
}

} // namespace

void obj_ui_meter::on_create()
{
    if (!force_one_instance(*this))
        return;
    x = PLACE.x;
    y = PLACE.y;
    depth = -600;
    bowlerType = scr_get_current_bowler_type(world());
    // Medium pace, for example, covers 980 in 300 frames, about 3.27 a frame before rs_step().
    rate = rs_step(WIDTH / maxFrames(bowlerType, world().room_speed()));
    innings(world()).confidenceMax = WIDTH;
    // Appeals are not taken off here; begin_turn() sets the value again with them counted.
    innings(world()).confidence = is_pace(bowlerType) ? WIDTH : 0;
    if (!is_pace(bowlerType))
        mat_event_create<eve_update_sweet_spot>(world(), 1, UNQUEUED);
    animate(custom, 0, scr_get_max_confidence(world()), 1s, Ease::out_cubic);
}

void obj_ui_meter::begin_turn()
{
    // The first card clears every event, so it may have caught the sweet spot before it could widen.
    if (!is_pace(bowlerType) && sweet_spot_width_ != sweet_spot_width(innings(world())))
        update_sweet_spot();
    // A glide still running from the opening or a refill would go on writing over the value set
    // below.
    animations().stop_all(custom);
    custom = innings(world()).confidence = scr_get_max_confidence(world());
}

void obj_ui_meter::on_step()
{
    if (timer_on) {
        // A reference, so that custom below receives the value as it is after the drain or sweep.
        const double& confidence = innings(world()).confidence;
        if (is_pace(bowlerType))
            scr_dec_confidence(world(), confidence <= LOWER_LIMIT ? rate / 2 : rate);
        else
            sweep();
        custom = confidence;
    }
    if (drinksInc && is_pace(bowlerType))
        emit_sparkle();
}

// Moves the marker one step and turns it round at either end. The clamp makes it land exactly on 0
// or WIDTH, which is why the comparison with == works: from 978 at a rate of 5 it stops at 980,
// turns, and goes to 975 next. A turn that begins at 0 with the direction still leftward stands
// there for one step and then sets off to the right.
void obj_ui_meter::sweep()
{
    double& marker = innings(world()).confidence;
    marker = std::clamp(marker + rate * spinDirection, 0.0, WIDTH);
    if (marker == (spinDirection > 0 ? WIDTH : 0))
        spinDirection = -spinDirection;
}

bool obj_ui_meter::test_sweet_spot()
{
    // Both edges count. With a width of 360 around the middle at 490, places from 310 to 670 are
    // hits. The width is the one drawn now, even halfway through a change.
    if (std::abs(custom - WIDTH / 2) <= custom2 / 2) {
        tween_pop(*this, 0.25s);
        return true;
    }
    tween_jiggle(*this, 0.2s);
    // The timer does nothing when it ends; while it is armed, draw_sweet_spot() paints the spot
    // red.
    missed_.arm(rs_alarm(60));
    return false;
}

void obj_ui_meter::refill()
{
    const double full = scr_get_max_confidence(world());
    Seconds glide{rs_step(0.3)};
    if (is_pace(bowlerType)) {
        // The further the bar has to travel, the longer it takes, within 0.3 to 0.8 seconds. From
        // a base of 0.3, a distance of 239 adds 240 / 1200 = 0.2 and gives 0.5.
        glide = Seconds{std::clamp(glide.count() + (std::abs(custom - full) + 1) / 1200, 0.3, 0.8)};
        custom3 = custom;
        if (animationHowzat) {
            activation_.arm(208_frames);
            mat_sound_play(world(), SND_SWEET_SPOT_SHRINK);
        }
    } else {
        custom3 = custom2;
    }
    animate_to(custom, full, glide);
    // The ghost sets off only when the first glide has ended, so a pace bar that has to shrink
    // leaves its lost length in red for a moment.
    animate_to(custom3, full, glide, Ease::linear, glide);
    timer_on = false;
    // Counted in frames, with one to spare after the glide: 0.5 seconds at a room speed of 60
    // gives 31.
    request_activation(world(), world().room_speed() * glide.count() + 1);
}

void obj_ui_meter::show_appeal_change(int amount)
{
    constexpr Seconds GLIDE = 0.65s;
    const double full = scr_get_max_confidence(world());
    if (amount > 0) {
        animationHowzat = true;
        animate_to(custom3, full, GLIDE, Ease::in_out_cubic);
        custom = custom3;
        activation_.arm(39_frames);
    } else if (amount < 0) {
        // Forgiven appeals only glide the bar to its new start, without turning on the ghost. An
        // amount of zero changes nothing.
        animate_to(custom, full, GLIDE, Ease::in_out_cubic);
    }
}

void obj_ui_meter::update_sweet_spot()
{
    // The target is stored apart from custom2, which is still moving during the glide, so that
    // begin_turn() can tell whether the width is up to date.
    sweet_spot_width_ = sweet_spot_width(innings(world()));
    if (custom2 > sweet_spot_width_)
        mat_sound_play(world(), SND_SWEET_SPOT_SHRINK);
    animate_to(custom2, sweet_spot_width_, 0.5s, Ease::in_out_cubic);
    animationHowzat = true;
    activation_.arm(0.5s);
}

void obj_ui_meter::request_table()
{
    request_activation(world(), 20);
}

void obj_ui_meter::show_drinks_for(Duration time, bool blue)
{
    // A later call without blue does not take away a blue that is already showing.
    drinksInc = drinksInc || blue;
    drinks_.arm(time);
}

void obj_ui_meter::end_drinks()
{
    drinksInc = false;
    // With the ghost level with the bar, draw_bar() has no red left to show.
    custom3 = custom;
}

void obj_ui_meter::emit_sparkle()
{
    const ParticleType sparkle{
        .shape = PARTICLE_SPARK,
        .size = {0.5, 0.5, rs_step(-0.02)},
        .scale = 1.4 * SPARK_GLINT_SCALE,
        .colors = {{{128, 255, 255}, {0, 255, 255}, {0, 128, 255}}},
        .alphas = {1, 0.8, 0.5},
        .blend = Blend::additive,
        .shortest_life = rs_alarm(60),
        .longest_life = rs_alarm(60),
        .speed = {rs_step(2), rs_step(2)},
        .direction = {180, 180, 0, 4},
        .orientation = {0, 360, rs_step(4)},
    };
    // The sparkles start along the right end of the bar and so follow it as it grows.
    sparkles_.burst(sparkle, {x + custom, y, x + custom, y + HEIGHT}, 1);
}

void obj_ui_meter::on_draw(Canvas& canvas)
{
    canvas.fill_round_rect(Box::at({x, y}, {WIDTH, HEIGHT}), HEIGHT, BLACK, 0.45);
    if (is_pace(bowlerType))
        draw_bar(canvas);
    else
        draw_sweet_spot(canvas);
    canvas.fill_circle({x + custom, y + HEIGHT / 2}, MARKER_RADIUS, WHITE);
}

void obj_ui_meter::draw_bar(Canvas& canvas) const
{
    // Drawn first, so that the bar covers all but the part that was lost.
    if (animationHowzat && custom3 > custom)
        canvas.fill_round_rect(Box::at({x, y}, {custom3, HEIGHT}), HEIGHT, APPEAL_RED);
    const Color colour = custom <= LOWER_LIMIT ? APPEAL_RED : PACE_YELLOW;
    canvas.fill_round_rect(Box::at({x, y}, {custom, HEIGHT}), HEIGHT, drinksInc ? DRINKS_BLUE : colour);
}

void obj_ui_meter::draw_sweet_spot(Canvas& canvas) const
{
    // Only the spot takes the instance's scale and angle, about its own middle; the track and the
    // marker are drawn outside this transform and keep still.
    canvas.transformed(Transform::place(x + WIDTH / 2, y + HEIGHT / 2, image_xscale, image_yscale, image_angle), [&] {
        if (animationHowzat && custom3 > custom2)
            canvas.fill_round_rect(Box::around({}, {custom3, HEIGHT}), HEIGHT, APPEAL_RED);
        const Color colour = missed_.armed() ? MISS_RED : AQUA;
        canvas.fill_round_rect(Box::around({}, {custom2, HEIGHT}), HEIGHT, drinksInc ? DRINKS_BLUE : colour);
    });
}

double scr_get_max_confidence(World& world)
{
    const Innings& state = innings(world);
    // Two appeals leave 980 - 400 = 580. Five would give -20, which is raised to 0.
    return scr_is_fast_bowler(world) ? std::max(0.0, state.confidenceMax - LENGTH_PER_APPEAL * state.howzats) : 0;
}

// Having no meter counts as a hit. Against spin the question also sets off the pop or the shake,
// so it should be asked once for each judgement.
bool scr_spin_meter_in_sweet_spot(World& world)
{
    obj_ui_meter* meter = world.first<obj_ui_meter>();
    return !meter || is_pace(meter->bowlerType) || meter->test_sweet_spot();
}

} // namespace kiv
