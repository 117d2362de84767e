#pragma once

#include "framework/ui/tweener.h"
#include "match/hud/par_hud_text.h"

namespace kiv {

/// A line of the info bar. Its label keeps to its left.
class par_info_text : public par_hud_text {
public:
    void update() final;

private:
    virtual std::string wanted() const = 0;
};

class text_runs_this_over final : public par_info_text {
    std::string wanted() const override;
};

class text_run_rate final : public par_info_text {
    std::string wanted() const override;
};

/// This over's balls and the run rate, on a panel whose first line ends at its position.
class obj_ui_info_bar final : public Instance {
public:
    /// Widens the panel for an over of many no balls.
    void fit_labels();

private:
    void on_create() override;

    template <class Text>
    void add_line(double line_y, std::string label);

    Handle<obj_tweener> back_;
    std::vector<Handle<text_static>> labels_;
};

} // namespace kiv
