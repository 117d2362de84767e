#pragma once

#include "platform/engine/world.h"

namespace kiv {

/// A picture, a text or both, for its creator to animate. The text is sized by the image scale.
/// It shrinks away when its creator is gone.
class obj_tweener final : public Instance {
public:
    obj_tweener(Instance& made_by, const Sprite& picture, std::string text);

    Handle<Instance> creator;
    bool destroy_if_creator_nonexistent = true;
    bool stop_at_animation_end = false;

    std::string txt_string;
    Font txt_font = fnt_body;
    Color txt_color = BLACK;
    HAlign txt_halign = HAlign::centre;
    VAlign txt_valign = VAlign::middle;
    /// Radians by which the text is turned about its vertical and its horizontal axis.
    double xscale_sin = 0;
    double yscale_sin = 0;

    /// Shrinks away and is destroyed.
    void exit();
    void exit_after(Duration wait) { exit_timer_.arm(wait); }
    void show_after(Duration wait) { show_timer_.arm(wait); }
    void remove_after(Duration wait) { remove_timer_.arm(wait); }

private:
    void on_begin_step() override;
    void on_animation_end() override;
    void on_draw(Canvas& canvas) override;

    Timer exit_timer_{*this, [this] { exit(); }};
    Timer show_timer_{*this, [this] { visible = true; }};
    Timer remove_timer_{*this, [this] { destroy(); }};
};

inline obj_tweener& mat_tweener_create(Instance& creator, double x, double y, const Sprite& picture,
                                       std::string text = {})
{
    return creator.world().create<obj_tweener>(x, y, creator, picture, std::move(text));
}

/// An element that is only a text, in the display font at that size. The text is shown as given.
obj_tweener& create_text_element(Instance& creator, double x, double y, std::string text, double points,
                                 Color color = WHITE);

} // namespace kiv
