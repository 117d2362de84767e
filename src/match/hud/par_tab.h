#pragma once

#include "framework/util/cached_image.h"
#include "platform/engine/world.h"

namespace kiv {

/// A line of text on a see-through back that runs off one side of the view.
class par_tab : public Instance {
protected:
    struct Words {
        std::string text;
        Color color = WHITE;
        double points = 46;
    };

    enum class Edge { left, right };

    explicit par_tab(Edge edge);

    /// Lays the line out, and slides the tab so that just that much of it is in view.
    void set_line(std::vector<Words> line);
    void set_text_hidden(bool hidden);

    double back_opacity;
    /// The text's middle, from the back's top.
    double text_y = 36;

private:
    void on_draw(Canvas& canvas) override;
    void paint(Canvas& canvas) const;
    double width_of(const Words& words) const;

    Edge edge_;
    std::vector<Words> line_;
    bool text_hidden_ = false;
    double scale_ = 1;
    /// Below 1 when the line would otherwise run under the score.
    double squeeze_ = 1;
    double text_x_ = 0;
    CachedImage image_;
};

} // namespace kiv
