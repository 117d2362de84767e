#pragma once

#include "platform/engine/renderer.h"
#include "platform/sdl/texture.h"

namespace kiv {

/// The triangles that are to go on one target, in batches. They wait here until the target is finished, so that
/// whatever is later painted over completely is never drawn. A brush's transform leads to the target's pixels.
class DrawList {
public:
    /// A rectangle cut from a texture.
    struct Cutout {
        const TexturePtr& texture;
        /// In texels, from which the brush's transform starts.
        Box area;
        bool opaque = false;
        /// Its colour reaches its sides, which must be smoothed when they slant.
        bool hard_edged = false;
        /// Each texel falls on the middle of one pixel, where blending the nearest four gives that texel alone.
        bool exact = false;
    };

    /// Empties the list for a target of that many pixels.
    void reset(Size size);
    void add_cutout(const Cutout& cutout, const Brush& brush);
    void add_box(const Box& box, double radius, const Brush& brush);

    bool in_sight(const Box& box, const Transform& transform) const { return transform.bounds(box).overlaps(bounds_); }
    /// True when nothing will show through the target.
    bool covered() const { return covered_; }
    /// True when the target shows nothing but black or one plain colour over all of it, as in a change of room.
    bool blank() const { return batches_.empty() || (covered_ && batches_.size() == 1 && !batches_.front().texture); }
    std::size_t batches() const { return batches_.size(); }

    /// A copy with every triangle put through the transform.
    DrawList moved(const Transform& transform) const;
    /// Draws everything on the device's current target, which is the window or a texture, and counts the kinds of
    /// drawing in `drawn`.
    void submit(SDL_Renderer& device, DrawingKind::Onto onto, DrawingKinds& drawn) const;

private:
    struct Batch {
        TexturePtr texture;
        bool blended;
        bool exact;
        std::size_t first_vertex;
        std::size_t first_index;
        int vertices = 0;
        int indices = 0;
    };

    void start_shape(const TexturePtr& texture, bool blended, const Box& box, const Transform& transform,
                     bool exact = false);
    void add_vertex(Point at, const Transform& transform, SDL_Color color);
    /// Corners count from the batch's first vertex.
    void add_triangle(int one, int two, int three);
    void add_sharp(const Box& box, const Brush& brush);
    void add_smooth(const Box& box, double radius, const Brush& brush);

    Box bounds_;
    bool covered_ = false;
    std::vector<Batch> batches_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

/// How much a transform enlarges along whichever axis it enlarges more.
double magnification(const Transform& transform);

} // namespace kiv
