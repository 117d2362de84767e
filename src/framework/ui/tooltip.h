#pragma once

#include "framework/ui/button.h"
#include "framework/util/cached_image.h"

namespace kiv {

/// A card of explanation with buttons of its own. It lays itself out at its first draw, so that the tap which
/// opened it cannot also reach those buttons.
class par_tooltip : public Instance {
public:
    par_tooltip() { depth = -3000; }

    /// What its own button does.
    virtual void close() { destroy(); }
    /// What the shared close button does.
    virtual void dismiss() { close(); }

protected:
    /// Makes the buttons and starts the entrance.
    virtual void lay_out() = 0;
    /// Where the card lies in the room.
    virtual Box card() const = 0;
    /// Paints the card, with (0, 0) at its top left corner.
    virtual void paint(Canvas& canvas) = 0;

    /// Makes a button that goes with the tooltip.
    template <class Button, class... Args>
    Button& add_button(double at_x, double at_y, Args&&... args)
    {
        Button& button = world().create<Button>(at_x, at_y, std::forward<Args>(args)...);
        buttons_.emplace_back(button);
        return button;
    }
    void exit_buttons();
    /// Fades in while it springs from that scale to its full size.
    void pop_in(Seconds duration = 0.2s, double from_scale = 0);

    void on_destroy() override;
    void on_draw(Canvas& canvas) override;

private:
    bool laid_out_ = false;
    std::vector<Handle<par_button>> buttons_;
    CachedImage image_;
};

/// Dismisses every open tooltip.
class btn_tooltip_close final : public par_button {
    void on_create() override;
    void on_click() override;
};

/// Closes its tooltip.
class btn_tooltip_okay final : public par_button {
public:
    btn_tooltip_okay(par_tooltip& tooltip, std::string_view label, const Sprite& picture = "spr_btn_yellow_sm");

private:
    void on_step() override { activate(); }
    void on_click() override;

    Handle<par_tooltip> creator;
};

} // namespace kiv
