#pragma once

#include "framework/ui/tooltip.h"

namespace kiv {

/// Shows the next hint of the rotation, pointing down at the start screen's "hints" button.
class obj_tooltip_hint final : public par_tooltip {
public:
    int myHint = 1;

    void close() override;
    /// Closes, and has the following hint open in its place.
    void show_next();

private:
    void on_create() override;
    void on_destroy() override;

    void lay_out() override;
    Box card() const override;
    void paint(Canvas& canvas) override;

    /// The card without its pointer.
    Box box() const;

    double hh = 0;
    bool creatingAnother = false;
    Timer remove_{*this, [this] { destroy(); }};
};

class btn_tooltip_next_hint final : public par_button {
public:
    explicit btn_tooltip_next_hint(obj_tooltip_hint& popup);

    void enter() override;
    void exit() override;

private:
    void on_click() override;

    Handle<obj_tooltip_hint> creator;
};

} // namespace kiv
