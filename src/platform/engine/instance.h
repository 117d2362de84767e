#pragma once

#include "platform/engine/animation.h"
#include "platform/engine/canvas.h"
#include "platform/engine/handle.h"
#include "platform/engine/object_type.h"
#include "platform/engine/timer.h"

#include <optional>

namespace kiv {

class ParticleSystem;

/// Greater is further back.
using Depth = std::int64_t;

/// Something that lives in a room. Made by World::create; the world is there from on_create on, not in a constructor.
class Instance {
public:
    Instance();
    Instance(const Instance&) = delete;
    virtual ~Instance();

    double x = 0;
    double y = 0;
    /// Where it was created.
    double xstart = 0;
    double ystart = 0;
    Depth depth = 0;
    bool visible = true;
    /// Survives room changes.
    bool persistent = false;
    /// Stays awake when the game is paused.
    bool runs_while_paused = false;
    /// While it is awake, the pointer reaches nothing behind it.
    bool shields_pointer = false;

    Sprite sprite_index;
    double image_index = 0;
    /// Image frames a step; negative plays backwards.
    double image_speed = 0;
    double image_xscale = 1;
    double image_yscale = 1;
    double image_angle = 0;
    double image_alpha = 1;
    Color image_blend;
    /// A drawing scale of its own for those that use one (buttons do). The hit box does not follow it.
    double xscale = 1;
    double yscale = 1;

    World& world() const { return *world_; }
    const ObjectType& type() const { return *type_; }
    virtual std::string_view name() const { return type_->name; }
    /// Counts the instances made in this world, this one included; a debug overlay tells them apart by it.
    std::uint64_t number() const { return number_; }

    bool alive() const { return alive_; }
    bool awake() const { return alive_ && !frozen_since_; }
    /// For handles: true for as long as the instance is alive.
    std::shared_ptr<const bool> life() const;

    /// Takes it out of every query and handle, then runs on_destroy. Its memory lasts until the frame ends.
    void destroy();
    /// A frozen instance neither runs nor draws, and queries do not find it.
    void freeze();
    void wake();

    /// A frame count written for 60 frames a second, at the room's speed.
    Frames rs_alarm(double frames) const;
    /// An amount per frame written for 60 frames a second, at the room's speed.
    double rs_step(double amount) const;

    /// A timer without a name, for the steps of a timeline.
    void after(Duration wait, std::function<void()> action);

    /// Animates a number that belongs to this instance.
    AnimationId animate(Property property, double from, double to, Duration duration, Ease ease = Ease::linear,
                        Duration delay = {}, Play play = Play::once);
    /// The same, from the value that it has now.
    AnimationId animate_to(Property property, double to, Duration duration, Ease ease = Ease::linear,
                           Duration delay = {}, Play play = Play::once);
    Animator& animations() { return animator_; }
    /// Both image scales, or both own scales, as one property.
    Property image_scale() { return {image_xscale, image_yscale}; }
    Property own_scale() { return {xscale, yscale}; }

    /// The size of its picture at the image scale.
    Size sprite_size() const;
    /// The frames of its picture; 0 without one.
    int image_number() const;
    /// Its picture at its position and image scale; empty without a picture.
    virtual Box hit_box() const;
    /// True when the pointer is in the hit box and nothing in front shields it.
    bool under_pointer() const;

    /// Its frame, image scale, angle, blend and alpha.
    SpriteStyle sprite_style() const;

protected:
    virtual void on_create() {}
    /// Not run when the instance goes with its room.
    virtual void on_destroy() {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}

    // The handlers of a frame, in their order. Timers ring after on_begin_step.
    virtual void on_animation_end() {}
    virtual void on_begin_step() {}
    /// The platform's own events: the pointer went down, or came up, in the hit box.
    virtual void on_pointer_press() {}
    virtual void on_pointer_release() {}
    virtual void on_step() {}
    virtual void on_end_step() {}
    virtual void on_draw(Canvas& canvas);
    /// After all of the room is drawn, with (0, 0) at the view's top left corner.
    virtual void on_draw_gui(Canvas&) {}

    /// The only handler that runs while the app is in the background.
    virtual void on_background_step() {}

private:
    friend class ParticleSystem;
    friend class Timer;
    friend class World;

    struct Step {
        std::int64_t due;
        std::function<void()> action;
    };

    std::int64_t schedule(Duration wait);
    void ring_timers();
    void advance_image();
    void end_life();

    World* world_ = nullptr;
    const ObjectType* type_ = nullptr;
    std::uint64_t number_ = 0;
    bool alive_ = true;
    std::optional<std::int64_t> frozen_since_;
    /// No timer or step is due before this frame.
    std::int64_t earliest_due_ = Timer::NEVER;
    mutable std::shared_ptr<bool> life_;
    Animator animator_;
    std::vector<Timer*> timers_;
    std::vector<Step> steps_;
    std::vector<ParticleSystem*> particle_systems_;
};

} // namespace kiv
