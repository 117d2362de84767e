#pragma once

#include "framework/ui/tweener.h"

namespace kiv {

/// In front of the HUD, and behind tooltips and minigames.
inline constexpr Depth POPUP_DEPTH = -2000;

/// Texts and pictures on a dark band across the view. They go when it goes.
class par_popup : public Instance {
protected:
    struct Band {
        double top;
        double bottom;
        double opacity;
    };

    /// The band follows image_alpha, so it is unseen until that is raised.
    explicit par_popup(const Band& band);

    void on_destroy() override;
    void on_draw(Canvas& canvas) override;

    void fade_in() { animate(image_alpha, 0, 1, 0.2s); }
    /// Fades the band a moment later, and goes after that many frames.
    void fade_away(double frames = 18);

    obj_tweener& add_picture(Point at, const Sprite& picture);
    obj_tweener& add_text(Point at, std::string_view text, double points, Color color = WHITE);
    /// A text that springs to its size after the delay.
    obj_tweener& grow_text(Point at, std::string_view text, double points, Seconds delay, Color color = WHITE);
    /// Squeezes a text, if there is one, to a line.
    static void shrink(const Handle<obj_tweener>& text, Ease ease, Seconds delay = {});

private:
    obj_tweener& adopt(obj_tweener& element, Depth in_front_by);

    Band band_;
    std::vector<Handle<obj_tweener>> elements_;
};

} // namespace kiv
