#pragma once

#include "framework/ui/tooltip.h"

namespace kiv {

/// The two pages that introduce the special-card picker.
class obj_tooltip_pregame final : public par_tooltip {
public:
    explicit obj_tooltip_pregame(int shown_page) : page{shown_page} {}

    /// 1 or 2.
    const int page;

    /// Page 1 makes way for page 2.
    void close() override;
    /// No page follows.
    void dismiss() override;

private:
    void on_create() override;
    void lay_out() override;
    Box card() const override;
    void paint(Canvas& canvas) override;
};

/// Closes the open page, if there is one.
void close_pregame_tooltip(World& world);

} // namespace kiv
