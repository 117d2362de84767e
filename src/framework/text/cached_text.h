#pragma once

#include "framework/util/cached_image.h"
#include "platform/engine/world.h"

namespace kiv {

/// A text that is rendered when it changes and otherwise costs one copy a frame. Its look is fixed when it is
/// rendered; only image_alpha acts at once.
class par_text_local : public Instance {
public:
    /// The text wanted.
    std::string newText;
    /// The text rendered, or about to be.
    std::string myText;
    bool redrawEveryStep = false;
    Font font = fnt_display;
    Color color = WHITE;
    HAlign halign = HAlign::centre;
    VAlign valign = VAlign::middle;
    double fontSize = 30;
    bool drawShadow = false;

    /// Takes over newText. A child works that out first, then runs this part.
    virtual void update();
    /// Renders at the next draw even if the text is the same.
    void mark_changed() { iHaveChanged = true; }

    /// Where the image of myText lies in the room.
    Box image_box() const;

protected:
    par_text_local() { depth = -600; }
    void on_draw(Canvas& canvas) override;

private:
    bool iHaveChanged = true;
    /// Where the rendered image lies from the text's position.
    Box rendered_;
    CachedImage image_;
};

/// A label: its creator sets myText. It may stand beside another text, and then fades with it.
class text_static final : public par_text_local {
public:
    enum class Side { right, above, left, below };

    Handle<par_text_local> anchor;
    std::optional<Side> position;
    double xgap = 0;
    double ygap = 0;

    void update() override;

private:
    void on_step() override;
    void stand_beside(const Box& other);
};

template <class Text>
Text& scr_text_create_ext(World& world, double x, double y, Font font, double points, HAlign halign, VAlign valign)
{
    Text& text = world.create<Text>(x, y);
    text.font = font;
    text.fontSize = points;
    text.halign = halign;
    text.valign = valign;
    text.update();
    return text;
}

template <class Text>
Text& scr_text_create(World& world, double x, double y)
{
    Text& text = world.create<Text>(x, y);
    text.update();
    return text;
}

inline void scr_text_redraw(par_text_local& text)
{
    text.mark_changed();
    text.update();
}

template <class Text>
void scr_text_redraw(World& world)
{
    for (Text& text : world.all<Text>())
        scr_text_redraw(text);
}

} // namespace kiv
