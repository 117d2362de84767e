/*
 * Turns draw calls into a list of commands. Each call appends to target(), which is the innermost
 * open surface or, with none open, the frame itself, so begin_surface and end_surface must pair up
 * like brackets. A drawn surface enters the list as a layer that shares the surface's own
 * commands, which makes the frame a tree. The queries flatten that tree through walk, while
 * Replica plays it to another renderer and keeps the surfaces it painted there for the next frame.
 */
#include "platform/headless/recording_renderer.h"

#include <cmath>

namespace kiv {

class RecordingRenderer::RecordedSurface final : public Surface {
public:
    RecordedSurface(Size size, std::shared_ptr<const bool> lost) : layer{size, {}}, lost_{std::move(lost)} {}
    bool lost() const override { return *lost_; }

    Layer layer;

private:
    std::shared_ptr<const bool> lost_;
};

void RecordingRenderer::lose_surfaces()
{
    *lost_ = true;
    // Surfaces made before the call share the old flag and stay lost; those made after it get this
    // fresh one.
    lost_ = std::make_shared<bool>(false);
}

void RecordingRenderer::begin_frame(Size view)
{
    view_ = view;
    frame_.clear();
}

void RecordingRenderer::draw_image(const Picture& picture, int frame, const Box& part, const Brush& brush)
{
    target().push_back({Image{&picture, frame, part}, brush});
}

void RecordingRenderer::fill_box(const Box& box, double radius, const Brush& brush)
{
    target().push_back({Fill{box, radius}, brush});
}

void RecordingRenderer::draw_text(std::string_view text, Font font, HAlign halign, VAlign valign, const Brush& brush)
{
    target().push_back({Text{std::string{text}, font, halign, valign}, brush});
}

std::unique_ptr<Surface> RecordingRenderer::create_surface(Size size)
{
    return std::make_unique<RecordedSurface>(size, lost_);
}

void RecordingRenderer::begin_surface(Surface& surface)
{
    // A new list for each painting. Layers already in the frame go on sharing the old one, so they
    // show the surface as it was when drawn, and Replica sees that a repainted surface has
    // changed.
    const auto commands = std::make_shared<Commands>();
    static_cast<RecordedSurface&>(surface).layer.commands = commands;
    open_surfaces_.push_back(commands.get());
    ++surfaces_painted_;
}

void RecordingRenderer::draw_surface(const Surface& surface, const Brush& brush)
{
    const Layer& layer = static_cast<const RecordedSurface&>(surface).layer;
    // A surface never painted has no list. Leaving it out here lets walk and replay follow each
    // layer's pointer without a test.
    if (layer.commands && !surface.lost())
        target().push_back({layer, brush});
}

bool RecordingRenderer::save_png(const std::filesystem::path& file, const Box& area)
{
    return photographer && photographer(file, area);
}

void RecordingRenderer::walk(const Commands& commands, const Transform& outer,
                             const std::function<void(const Command&, const Transform&)>& visit)
{
    for (const Command& command : commands) {
        // The inner transform applies first: a picture moved by 5 on a surface drawn at 100 ends
        // at 105.
        const Transform transform = outer * command.brush.transform;
        if (const auto* layer = std::get_if<Layer>(&command.what))
            walk(*layer->commands, transform, visit);
        else
            visit(command, transform);
    }
}

std::vector<RecordingRenderer::ShownText> RecordingRenderer::texts() const
{
    std::vector<ShownText> shown;
    walk(frame_, {}, [&](const Command& command, const Transform& transform) {
        if (const auto* text = std::get_if<Text>(&command.what)) {
            const Typeface& typeface = catalogue_.typeface(text->font);
            const Box bounds = transform.bounds(typeface.bounds(text->text, text->halign, text->valign));
            if (bounds.overlaps(Box::at({}, view_)))
                shown.push_back({text->text, bounds, command.brush.color});
        }
    });
    return shown;
}

void RecordingRenderer::foresee(std::span<const Readied> first, std::span<const Readied> then)
{
    // With c readied, a and b as first, and d as then, the list becomes a, b, c, d.
    readied_.insert(readied_.begin(), first.begin(), first.end());
    readied_.insert(readied_.end(), then.begin(), then.end());
}

std::vector<std::string> RecordingRenderer::pictures() const
{
    std::vector<std::string> shown;
    for (ShownPicture& picture : shown_pictures())
        shown.push_back(std::move(picture.name));
    return shown;
}

std::vector<RecordingRenderer::ShownPicture> RecordingRenderer::shown_pictures() const
{
    std::vector<ShownPicture> shown;
    walk(frame_, {}, [&](const Command& command, const Transform& transform) {
        const auto* image = std::get_if<Image>(&command.what);
        if (!image)
            return;
        const Box bounds = transform.bounds(image->part);
        // The length of the transformed x axis is the scale across, whatever the turn: a quarter
        // turn at double size has a = 0 and b = 2 or -2, so a part 30 wide gives 60.
        if (bounds.overlaps(Box::at({}, view_)))
            shown.push_back({std::string{image->picture->sprite.name()}, bounds.centre(),
                             std::hypot(transform.a, transform.b) * image->part.width()});
    });
    return shown;
}

void RecordingRenderer::replay(Renderer& other) const
{
    // The Replica lives for this call alone, so no surface is carried over to the next. Ending the
    // frame on the other renderer is left to the caller.
    Replica{other}.replay(*this);
}

void RecordingRenderer::Replica::replay(const RecordingRenderer& recorder)
{
    other_.begin_frame(recorder.view_);
    replay(recorder.frame_);
    kept_ = std::exchange(drawn_, {});
}

void RecordingRenderer::Replica::replay(const Commands& commands)
{
    for (const auto& [what, brush] : commands) {
        if (const auto* image = std::get_if<Image>(&what)) {
            other_.draw_image(*image->picture, image->frame, image->part, brush);
        } else if (const auto* fill = std::get_if<Fill>(&what)) {
            other_.fill_box(fill->box, fill->radius, brush);
        } else if (const auto* text = std::get_if<Text>(&what)) {
            other_.draw_text(text->text, text->font, text->halign, text->valign, brush);
        } else {
            const Layer& layer = std::get<Layer>(what);
            const Commands* const painted = layer.commands.get();
            Kept& kept = drawn_[painted];
            if (!kept.surface) {
                // A freed list's address can come up again for a new one, so finding the address
                // is not enough. The weak pointer locks to null once the old list is gone, and
                // then differs from the layer's.
                if (const auto found = kept_.find(painted); found != kept_.end() &&
                                                            found->second.painted.lock() == layer.commands &&
                                                            !found->second.surface->lost())
                    kept = std::move(found->second);
            }
            if (!kept.surface) {
                kept = {layer.commands, other_.create_surface(layer.size)};
                other_.begin_surface(*kept.surface);
                replay(*layer.commands);
                other_.end_surface();
            }
            other_.draw_surface(*kept.surface, brush);
        }
    }
}

} // namespace kiv
