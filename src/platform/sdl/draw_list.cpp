/*
 * Turns boxes and texture cutouts into triangles and holds them in batches until submit. A reset
 * comes first, to set the target's size. Each shape then passes through start_shape, which
 * continues the last batch or opens a new one, and is added either sharp, as two triangles, or
 * smooth, with a fading rim. The batches share one array of vertices and one of indices, and each
 * knows where its part starts and how long it is.
 */
#include "platform/sdl/draw_list.h"

namespace kiv {
namespace {

bool upright(const Transform& transform)
{
    // Flips and stretches pass, but a quarter turn does not, though its sides stay level.
    return transform.b == 0 && transform.c == 0;
}

SDL_FPoint narrow(Point point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

bool solid(const Brush& brush)
{
    return brush.alpha >= 1 && brush.blend == Blend::normal;
}

/// Premultiplied. Added light is colour without alpha, so one blend mode serves both kinds of brush.
SDL_Color tint(const Brush& brush)
{
    // White at alpha 0.5 gives 128 in each channel; an additive brush gives the same colour with
    // alpha 0.
    const auto faded = [&brush](int channel) { return static_cast<Uint8>(channel * brush.alpha + 0.5); };
    return {faded(brush.color.red), faded(brush.color.green), faded(brush.color.blue),
            faded(brush.blend == Blend::additive ? 0 : 255)};
}

SDL_BlendMode premultiplied_blend()
{
    // The result is source + target * (1 - source alpha), so a source with alpha 0 leaves the
    // target whole and adds to it.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Enough sides for a quarter circle to stray less than a tenth of a pixel.
int sides_of_corner(double radius_in_pixels)
{
    // With n sides, a chord strays from a quarter circle of radius r by about 0.31 * r / (n * n),
    // which is 0.095 for n = 1.8 * sqrt(r). A radius of 100 gives 18 sides and 0 gives none; from
    // 2000 on the number stays at 81.
    return static_cast<int>(std::ceil(1.8 * std::sqrt(std::min(radius_in_pixels, 2000.0))));
}

} // namespace

double magnification(const Transform& t)
{
    return std::sqrt(std::max(t.a * t.a + t.b * t.b, t.c * t.c + t.d * t.d));
}

void DrawList::reset(Size size)
{
    bounds_ = Box::at({}, size);
    covered_ = false;
    batches_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::add_cutout(const Cutout& cutout, const Brush& brush)
{
    const bool opaque = cutout.opaque && solid(brush);
    start_shape(cutout.texture, !opaque, cutout.area, brush.transform, cutout.exact);
    // An opaque cutout stays sharp even when it slants, because its batch does not blend and a
    // fading rim needs blending.
    if (opaque || !cutout.hard_edged || upright(brush.transform))
        add_sharp(cutout.area, brush);
    else
        add_smooth(cutout.area, 0, brush);
}

void DrawList::add_box(const Box& box, double radius, const Brush& brush)
{
    const Box shown = brush.transform.bounds(box);
    if (!shown.overlaps(bounds_))
        return;
    // A box thinner than a pixel could slip between pixel centres and vanish, so it goes the
    // smooth way and is drawn faint instead.
    const bool sharp = radius <= 0 && upright(brush.transform) && shown.width() >= 1 && shown.height() >= 1;
    start_shape(nullptr, !sharp || !solid(brush), box, brush.transform);
    if (sharp)
        add_sharp(box, brush);
    else
        add_smooth(box, std::max(radius, 0.0), brush);
}

void DrawList::start_shape(const TexturePtr& texture, bool blended, const Box& box, const Transform& transform,
                           bool exact)
{
    if (!blended && upright(transform)) {
        const Box shown = transform.bounds(box);
        // An upright box that holds the middles of the first and last pixels covers them all; on
        // 1920 by 1080 these are 0.5, 0.5 and 1919.5, 1079.5. Being unblended too, it hides
        // whatever came before, which is dropped.
        if (shown.contains({0.5, 0.5}) && shown.contains({bounds_.right - 0.5, bounds_.bottom - 0.5})) {
            reset(bounds_.size());
            covered_ = true;
        }
    }
    // Only the last batch can be continued, since joining an earlier one would change the order of
    // painting.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blended != blended ||
        batches_.back().exact != exact)
        batches_.push_back({texture, blended, exact, vertices_.size(), indices_.size()});
}

// One point gives both position and texel: 64 on a texture 256 wide becomes 0.25. The outer rim of
// add_smooth can reach beyond the texture.
void DrawList::add_vertex(Point at, const Transform& transform, SDL_Color color)
{
    Point texel;
    // SDL refuses a whole batch for one vertex outside its texture.
    if (const TexturePtr& texture = batches_.back().texture)
        texel = {std::clamp(at.x / texture->width, 0.0, 1.0), std::clamp(at.y / texture->height, 0.0, 1.0)};
    vertices_.push_back({narrow(transform(at)), color, narrow(texel)});
    ++batches_.back().vertices;
}

void DrawList::add_triangle(int one, int two, int three)
{
    indices_.insert(indices_.end(), {one, two, three});
    batches_.back().indices += 3;
}

void DrawList::add_sharp(const Box& box, const Brush& brush)
{
    const int first = batches_.back().vertices;
    add_triangle(first, first + 1, first + 2);
    add_triangle(first, first + 2, first + 3);
    const SDL_Color color = tint(brush);
    for (const Point corner :
         {Point{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}})
        add_vertex(corner, brush.transform, color);
}

/// The outline is a band one pixel wide, across which the colour fades to nothing.
void DrawList::add_smooth(const Box& box, double radius, const Brush& brush)
{
    const Transform& transform = brush.transform;
    // One target pixel in the box's own units: 0.5 at double scale.
    const Size pixel{1 / std::hypot(transform.a, transform.b), 1 / std::hypot(transform.c, transform.d)};
    // What is thinner than a pixel is drawn a pixel thick, and fainter.
    const Size size{std::max(box.width(), pixel.width), std::max(box.height(), pixel.height)};
    Brush faint = brush;
    faint.alpha *= box.width() / size.width * box.height() / size.height;
    const SDL_Color color = tint(faint);

    // At least half a pixel, or the inner ring, half a pixel inside the outline, would pass its
    // hub.
    const Size bend{std::max(radius, pixel.width / 2), std::max(radius, pixel.height / 2)};
    const int sides = sides_of_corner(radius * magnification(transform));
    const int first = batches_.back().vertices;
    constexpr Point CORNERS[]{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Point corner = CORNERS[quarter];
        const Point hub{box.centre().x + corner.x * (size.width / 2 - bend.width),
                        box.centre().y + corner.y * (size.height / 2 - bend.height)};
        for (int i = 0; i <= sides; ++i) {
            const double angle = radians(90) * (quarter + static_cast<double>(i) / std::max(sides, 1));
            // With no sides, each corner is a single point pushed out along both axes, which keeps
            // it square.
            const Point way = sides > 0 ? Point{std::cos(angle), std::sin(angle)} : corner;
            const auto out_by = [&](double pixels) {
                return Point{hub.x + way.x * (bend.width + pixels * pixel.width),
                             hub.y + way.y * (bend.height + pixels * pixel.height)};
            };
            add_vertex(out_by(-0.5), transform, color);
            add_vertex(out_by(0.5), transform, {});
        }
    }

    const int points = 4 * (sides + 1);
    for (int i = 0; i < points; ++i) {
        const int inner = first + 2 * i;
        // The remainder joins the last point to the first. A plain box has 4 points, hence 8
        // vertices and 12 triangles.
        const int next = first + 2 * ((i + 1) % points);
        add_triangle(first, inner, next);
        add_triangle(inner, inner + 1, next + 1);
        add_triangle(inner, next + 1, next);
    }
}

DrawList DrawList::moved(const Transform& transform) const
{
    DrawList copy = *this;
    // Only a shift by whole pixels keeps texels on the middles of pixels: 3 does, 2.5 does not.
    const bool whole_shift = transform.a == 1 && transform.b == 0 && transform.c == 0 && transform.d == 1 &&
                             transform.tx == std::round(transform.tx) && transform.ty == std::round(transform.ty);
    for (Batch& batch : copy.batches_)
        batch.exact = batch.exact && whole_shift;
    for (SDL_Vertex& vertex : copy.vertices_)
        vertex.position = narrow(transform({vertex.position.x, vertex.position.y}));
    return copy;
}

void DrawList::submit(SDL_Renderer& device, DrawingKind::Onto onto, DrawingKinds& drawn) const
{
    for (const Batch& batch : batches_) {
        const DrawingKind kind{onto, batch.texture ? batch.texture->shape() : DrawingKind::Source::colour,
                               batch.texture && batch.exact, batch.blended};
        drawn.set(kind.index());
        const SDL_BlendMode mode = batch.blended ? premultiplied_blend() : SDL_BLENDMODE_NONE;
        SDL_Texture* texture = batch.texture ? batch.texture->get() : nullptr;
        if (texture) {
            // Where each texel falls on one pixel the filter has nothing to blend, and reading one texel is cheaper.
            batch.texture->filter(device, batch.exact);
            SDL_SetTextureBlendMode(texture, mode);
        } else {
            SDL_SetRenderDrawBlendMode(&device, mode);
        }
        // Indices count from the batch's first vertex, hence the pointer to it. No batch is empty,
        // since each start_shape is followed by at least two triangles.
        SDL_RenderGeometry(&device, texture, &vertices_[batch.first_vertex], batch.vertices,
                           &indices_[batch.first_index], batch.indices);
    }
}

} // namespace kiv
