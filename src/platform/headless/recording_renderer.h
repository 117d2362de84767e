#pragma once

#include "platform/engine/renderer.h"

#include <functional>
#include <map>
#include <variant>

namespace kiv {

/// Draws no pixels. It keeps the last frame as a list of commands, which can be read or played to a real renderer.
class RecordingRenderer final : public Renderer {
public:
    explicit RecordingRenderer(const Catalogue& catalogue) : catalogue_{catalogue} {}

    struct ShownText {
        std::string text;
        /// From the view's top left corner.
        Box bounds;
        Color color;
    };

    /// Every text in the view, back to front, those on surfaces included.
    std::vector<ShownText> texts() const;
    struct ShownPicture {
        std::string name;
        /// From the view's top left corner.
        Point centre;
        /// Across, as drawn, however it is turned.
        double width;
    };

    /// The name of every baked picture in the view, likewise.
    std::vector<std::string> pictures() const;
    /// The same pictures, with where and how large each is drawn.
    std::vector<ShownPicture> shown_pictures() const;
    /// How often a surface has been drawn on.
    int surfaces_painted() const { return surfaces_painted_; }
    /// What the room asked to have made ready.
    const std::vector<Readied>& readied() const { return readied_; }
    Size view() const { return view_; }

    /// Begins a frame on `other` and draws this one's commands on it.
    void replay(Renderer& other) const;
    class Replica;
    void lose_surfaces();

    /// Serves save_png, which fails without it.
    std::function<bool(const std::filesystem::path&, const Box& area)> photographer;

    void begin_frame(Size view) override;
    void end_frame() override {}
    void draw_image(const Picture& picture, int frame, const Box& part, const Brush& brush) override;
    void fill_box(const Box& box, double radius, const Brush& brush) override;
    void draw_text(std::string_view text, Font font, HAlign halign, VAlign valign, const Brush& brush) override;
    std::unique_ptr<Surface> create_surface(Size size) override;
    void begin_surface(Surface& surface) override;
    void end_surface() override { open_surfaces_.pop_back(); }
    void draw_surface(const Surface& surface, const Brush& brush) override;
    void ready(std::span<const Readied> pictures) override { readied_.assign(pictures.begin(), pictures.end()); }
    void foresee(std::span<const Readied> first, std::span<const Readied> then) override;
    void release_textures() override {}
    bool save_png(const std::filesystem::path& file, const Box& area) override;

private:
    struct Command;
    using Commands = std::vector<Command>;
    class RecordedSurface;

    struct Image {
        const Picture* picture;
        int frame;
        Box part;
    };
    struct Fill {
        Box box;
        double radius;
    };
    struct Text {
        std::string text;
        Font font;
        HAlign halign;
        VAlign valign;
    };
    struct Layer {
        Size size;
        std::shared_ptr<const Commands> commands;
    };
    struct Command {
        std::variant<Image, Fill, Text, Layer> what;
        Brush brush;
    };

    Commands& target() { return open_surfaces_.empty() ? frame_ : *open_surfaces_.back(); }
    /// Visits every command but the layers themselves, with its transform to the view.
    static void walk(const Commands& commands, const Transform& outer,
                     const std::function<void(const Command&, const Transform&)>& visit);

    const Catalogue& catalogue_;
    Size view_;
    Commands frame_;
    std::vector<Commands*> open_surfaces_;
    /// Shared with the surfaces made since the last loss.
    std::shared_ptr<bool> lost_ = std::make_shared<bool>(false);
    int surfaces_painted_ = 0;
    std::vector<Readied> readied_;
};

/// Plays frame after frame to a real renderer as the game would draw them there: a surface that keeps its drawing from
/// one frame to the next is painted once and kept, and one painted anew is painted anew.
class RecordingRenderer::Replica {
public:
    explicit Replica(Renderer& other) : other_{other} {}

    /// Begins a frame on the other renderer and draws the recorder's last frame on it.
    void replay(const RecordingRenderer& recorder);

private:
    struct Kept {
        std::weak_ptr<const Commands> painted;
        std::unique_ptr<Surface> surface;
    };

    void replay(const Commands& commands);

    Renderer& other_;
    /// By the drawing that they hold, those drawn in the last frame.
    std::map<const Commands*, Kept> kept_;
    std::map<const Commands*, Kept> drawn_;
};

} // namespace kiv
