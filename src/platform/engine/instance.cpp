/*
 * Runs the life, timing, image and hit-testing of one instance. Times are kept as world frame
 * numbers: `schedule` turns a wait into a due frame, `ring_timers` runs whatever has come due, and
 * `wake` moves the due frames on by the time spent frozen. `earliest_due_` lets quiet frames skip
 * the search; it may be too early but must not be too late. `life` shares a flag that tells
 * handles when the instance is gone.
 */
#include "platform/engine/instance.h"

#include "platform/engine/world.h"

namespace kiv {

Timer::Timer(Instance& owner, std::function<void()> ring) : owner_{owner}, ring_{std::move(ring)}
{
    // The owner keeps a bare pointer, so a timer must stay at its address for as long as the owner
    // uses it.
    owner.timers_.push_back(this);
}

void Timer::arm(Duration wait)
{
    due_ = owner_.schedule(wait);
}

Instance::Instance() = default;
Instance::~Instance() = default;

std::shared_ptr<const bool> Instance::life() const
{
    // Made on first demand. It starts from `alive_`, so a handle taken after the end is empty at
    // once.
    if (!life_)
        life_ = std::make_shared<bool>(alive_);
    return life_;
}

void Instance::end_life()
{
    alive_ = false;
    if (life_)
        *life_ = false;
}

void Instance::destroy()
{
    if (!alive_)
        return;
    // Ends the life first, so that handles are already empty in `on_destroy` and a nested
    // `destroy` returns at once.
    end_life();
    on_destroy();
}

void Instance::freeze()
{
    // Freezing again must keep the first frame, or `wake` would count too short a sleep.
    if (!frozen_since_)
        frozen_since_ = world_->frame();
}

void Instance::wake()
{
    if (!frozen_since_)
        return;
    // Frozen at 100 and woken at 150, a timer due at 110 moves to 160 and still has its 10 frames
    // to go. `earliest_due_` stays behind, which costs at most a needless search.
    const std::int64_t slept = world_->frame() - *frozen_since_;
    frozen_since_.reset();
    for (Timer* timer : timers_)
        if (timer->armed())
            timer->due_ += slept;
    for (Step& step : steps_)
        step.due += slept;
}

Frames Instance::rs_alarm(double frames) const
{
    return world_->rs_alarm(frames);
}

double Instance::rs_step(double amount) const
{
    return world_->rs_step(amount);
}

std::int64_t Instance::schedule(Duration wait)
{
    // Waits round to whole frames, with at least one: 0.01 seconds at a room speed of 30 becomes
    // 1, not 0. So nothing falls due in the frame that schedules it.
    const std::int64_t frames = std::max(1LL, std::llround(wait.in_frames(world_->room_speed())));
    // While frozen, counts from the frame of freezing, because `wake` will add the whole sleep.
    const std::int64_t due = frozen_since_.value_or(world_->frame()) + frames;
    earliest_due_ = std::min(earliest_due_, due);
    return due;
}

void Instance::after(Duration wait, std::function<void()> action)
{
    steps_.push_back({schedule(wait), std::move(action)});
}

void Instance::ring_timers()
{
    const std::int64_t now = world_->frame();
    if (earliest_due_ > now)
        return;
    for (Timer* timer : timers_) {
        // Asked again for each timer, since a ring may destroy or freeze this instance.
        if (awake() && timer->due_ <= now) {
            // Cancelled before ringing, so that the callback can arm the same timer again.
            timer->cancel();
            timer->ring_();
        }
    }
    while (awake()) {
        // Searches from the start each time because an action may add steps and so invalidate
        // iterators. Due steps run in the order they were added.
        const auto step = std::ranges::find_if(steps_, [now](const Step& each) { return each.due <= now; });
        if (step == steps_.end())
            break;
        // Moved out and erased before it runs, as the action may itself change `steps_`.
        const std::function<void()> action = std::move(step->action);
        steps_.erase(step);
        action();
    }
    // Worked out afresh last, when the callbacks have finished arming timers and adding steps.
    earliest_due_ = Timer::NEVER;
    for (const Timer* timer : timers_)
        earliest_due_ = std::min(earliest_due_, timer->due_);
    for (const Step& step : steps_)
        earliest_due_ = std::min(earliest_due_, step.due);
}

AnimationId Instance::animate(Property property, double from, double to, Duration duration, Ease ease, Duration delay,
                              Play play)
{
    const int speed = world_->room_speed();
    return animator_.start({property, from, to, duration.in_frames(speed), delay.in_frames(speed), ease, play});
}

AnimationId Instance::animate_to(Property property, double to, Duration duration, Ease ease, Duration delay, Play play)
{
    // The start value is read now, not when the delay has passed.
    return animate(property, *property.first, to, duration, ease, delay, play);
}

Size Instance::sprite_size() const
{
    const Size size = world_->canvas().sprite_size(sprite_index);
    // A flipped sprite has a negative scale and so gives a negative size.
    return {size.width * image_xscale, size.height * image_yscale};
}

int Instance::image_number() const
{
    const Picture* picture = world_->canvas().picture(sprite_index);
    return picture ? picture->frames : 0;
}

void Instance::advance_image()
{
    const int frames = image_speed != 0 ? image_number() : 0;
    if (frames == 0)
        return;
    image_index += image_speed;
    if (image_index >= frames || image_index < 0) {
        // Wraps both ways: with 4 frames, 4.5 becomes 0.5 and -0.5 becomes 3.5.
        image_index -= frames * std::floor(image_index / frames);
        on_animation_end();
    }
}

Box Instance::hit_box() const
{
    const Picture* picture = world_->canvas().picture(sprite_index);
    // `image_angle` is left out, so turning a sprite does not change where it can be hit. Without
    // a picture the box is empty and contains no point.
    return Transform::place(x, y, image_xscale, image_yscale).bounds(picture ? picture->bounds() : Box{});
}

bool Instance::under_pointer() const
{
    return hit_box().contains(world_->pointer().position) && world_->pointer_reaches(*this);
}

SpriteStyle Instance::sprite_style() const
{
    return {static_cast<int>(image_index), image_xscale, image_yscale, image_angle, image_blend, image_alpha};
}

void Instance::on_draw(Canvas& canvas)
{
    if (sprite_index)
        canvas.draw_sprite(sprite_index, x, y, sprite_style());
}

} // namespace kiv
