#pragma once

#include "framework/sound/sound_names.h"
#include "platform/engine/world.h"

namespace kiv {

/// Whatever can be tapped. It grows in over ten frames and takes input from then on. A child runs this class's
/// part of an operation first and then adds its own; most add only to on_click.
class par_button : public Instance {
public:
    enum Style { STYLE_POINTER_IN, STYLE_POINTER_OUT, STYLE_RESTORE, STYLE_SHOW, STYLE_HIDE, STYLE_ENTER, STYLE_EXIT };
    struct TweenStyle {
        Ease ease;
        Frames duration;
        Frames delay{};
    };

    par_button();
    ~par_button() override;

    /// Drawn over the picture when not empty.
    std::string text_string;
    TextStyle text_style{.font = fnt_body};
    /// Shows frame 1 under the pointer and frame 2 while pressed.
    bool use_image_index = false;
    bool use_tweening = true;
    double scale_normal = 1;
    /// How far the pointer shrinks the button; negative grows it.
    double scale_modify = 0.1;
    std::optional<Sound> button_sound_release = SND_BUTTON_RELEASE;
    /// Also clicks on the platform's release event, which comes earlier in the frame and ignores is_active.
    /// One tap may then click twice, unless the first click removes the button or `click_lock` is set.
    bool direct_release = false;
    /// Ignores a click within five frames of the last.
    bool click_lock = false;

    bool is_active = false;
    bool is_over = false;
    bool is_pressed = false;
    /// True once it has been activated.
    bool animation_finished = false;

    /// A label in the display font, in the game's casing.
    void set_label(std::string_view text, double points, Color color = BLACK);
    void mat_btn_define_tween_style(Style style, const TweenStyle& tween) { styles_[style] = tween; }

    // What input does to a button.
    virtual void on_press();
    virtual void on_held() {}
    virtual void on_pointer_in();
    virtual void on_pointer_out();
    /// Runs on_click, lock permitting.
    void click();

    /// BTN_EV_ENTER. A child that replaces it also decides when the button becomes active.
    virtual void enter();
    /// BTN_EV_EXIT: stops taking input, shrinks away and is destroyed.
    virtual void exit();
    virtual void activate();
    virtual void deactivate() { is_active = false; }
    void restore();
    void show();
    void hide();

    void activate_after(Duration wait) { activate_timer_.arm(wait); }
    void remove_after(Duration wait) { remove_timer_.arm(wait); }

protected:
    void on_create() override;
    void on_pointer_release() override;
    void on_draw(Canvas& canvas) override;

    /// BTN_EV_CLICK.
    virtual void on_click();

    const TweenStyle& style(Style which) const { return styles_[which]; }
    // Each replaces the animation that it started last.
    void tween_scale(Size from, double to, Style which, Play play = Play::once);
    void tween_alpha(double from, double to, Style which);
    /// For a child that must not become active when its entrance ends.
    void cancel_activation() { activate_timer_.cancel(); }

private:
    void tween(AnimationId& slot, double& property, double from, double to, Style which, Play play);
    void scale_to(double scale, Style which, Play play = Play::once);

    std::array<TweenStyle, STYLE_EXIT + 1> styles_{{
        {Ease::in_out_cubic, 5_frames},
        {Ease::in_out_cubic, 5_frames},
        {Ease::in_out_cubic, 10_frames},
        {Ease::out_cubic, 10_frames},
        {Ease::in_cubic, 10_frames},
        {Ease::out_cubic, 10_frames},
        {Ease::in_cubic, 10_frames},
    }};
    AnimationId alpha_tween_{};
    AnimationId xscale_tween_{};
    AnimationId yscale_tween_{};
    bool leaving_ = false;
    Timer activate_timer_{*this, [this] { activate(); }};
    Timer remove_timer_{*this, [this] { destroy(); }};
    Timer lock_timer_{*this, [] {}};
};

template <class Button, class... Args>
Button& mat_button_create(World& world, double x, double y, Args&&... args)
{
    return world.create<Button>(x, y, std::forward<Args>(args)...);
}

/// Activates every awake button of the classes.
template <class... Buttons>
void mat_btn_activate(World& world)
{
    for (const ObjectType* type : {&object<Buttons>...})
        for (Instance& button : world.all(*type))
            static_cast<par_button&>(button).activate();
}

template <class... Buttons>
void mat_btn_deactivate(World& world)
{
    for (const ObjectType* type : {&object<Buttons>...})
        for (Instance& button : world.all(*type))
            static_cast<par_button&>(button).deactivate();
}

} // namespace kiv
