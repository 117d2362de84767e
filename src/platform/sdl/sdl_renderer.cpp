/*
 * Turns drawing given in room units into lists of pixel drawing, and submits each list to SDL in
 * one go. begin_frame() settles the density, in pixels to a room unit; later calls scale by it, or
 * by the innermost open surface's own density. Drawing lands in the frame's list, which waits for
 * present(), or in an open surface's list, which end_surface() submits to a texture. Painting a
 * surface leaves SDL's render target on that texture, so begin_frame() and present() first turn
 * back to the window.
 */
#include "platform/sdl/sdl_renderer.h"

namespace kiv {
namespace {

/// The longest side of a texture that every graphics card takes.
constexpr double LONGEST_SURFACE = 4096;

SDL_Renderer* open_device(SDL_Window& window)
{
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return checked(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE),
                   "cannot draw in the window");
}

constexpr Transform scaling(double factor)
{
    return {factor, 0, 0, factor, 0, 0};
}

// Only for boxes that meet: for boxes apart, an edge passes its opposite one and the result is
// inside out.
Box overlap(const Box& one, const Box& other)
{
    return {std::max(one.left, other.left), std::max(one.top, other.top), std::min(one.right, other.right),
            std::min(one.bottom, other.bottom)};
}

/// True when each texel covers just one pixel.
bool only_shifts(const Transform& t)
{
    return t.b == 0 && t.c == 0 && std::abs(t.a - 1) < 1e-6 && std::abs(t.d - 1) < 1e-6;
}

int whole(double pixels)
{
    return std::max(1, static_cast<int>(std::lround(pixels)));
}

} // namespace

class SdlRenderer::TextureSurface final : public Surface {
public:
    TextureSurface(Size size, double screen_density, std::shared_ptr<const bool> lost)
        : density{std::min(screen_density, LONGEST_SURFACE / std::max(size.width, size.height))},
          pixels{std::ceil(size.width * density), std::ceil(size.height * density)}, lost_{std::move(lost)}
    {
    }

    bool lost() const override { return *lost_; }

    // Must stay declared before `pixels`, whose initialiser reads it.
    const double density;
    const Size pixels;
    /// Empty until painted. Drawing it small adds levels.
    mutable std::optional<MipChain> mips;
    bool opaque = false;

private:
    std::shared_ptr<const bool> lost_;
};

SdlRenderer::SdlRenderer(SDL_Window& window, const Catalogue& catalogue, Journal& journal)
    : window_{window}, device_{open_device(window)},
      catalogue_{catalogue}, pictures_{*device_, catalogue, journal, {}}, glyphs_{*device_, catalogue}
{
}

void SdlRenderer::begin_frame(Size view)
{
    int width = 0, height = 0;
    // SDL gives the size of the current target, so the window has to be the target before it is
    // asked.
    SDL_SetRenderTarget(device_.get(), nullptr);
    SDL_GetRendererOutputSize(device_.get(), &width, &height);
    // The smaller ratio lets the whole view fit. A view of 540 by 960 in a window of 1080 by 2400
    // gets min(2, 2.5) = 2, so the viewport is 1080 by 1920 with 240 pixels left above and below.
    const double density =
        fixed_density_.value_or(std::min(std::max(width, 1) / view.width, std::max(height, 1) / view.height));
    // Surfaces were painted for the old density, so their owners have to paint them again.
    if (density != density_)
        lose_surfaces();
    density_ = density;
    viewport_.w = whole(view.width * density);
    viewport_.h = whole(view.height * density);
    viewport_.x = (width - viewport_.w) / 2;
    viewport_.y = (height - viewport_.h) / 2;
    frame_.reset({static_cast<double>(viewport_.w), static_cast<double>(viewport_.h)});
    pictures_.begin_frame(density);
}

bool SdlRenderer::wait_for_refreshes(int refreshes)
{
    if (SDL_RenderSetVSync(device_.get(), refreshes > 0 ? 1 : 0) != 0)
        return false;
    if (refreshes <= 1)
        return true;
    // SDL asks for one refresh; more is for OpenGL alone to give.
    if (SDL_GL_SetSwapInterval(refreshes) == 0 && SDL_GL_GetSwapInterval() == refreshes)
        return true;
    // Undoes the wait for one refresh set above, so that a false answer here leaves presenting
    // without a wait.
    SDL_RenderSetVSync(device_.get(), 0);
    return false;
}

void SdlRenderer::present()
{
    SDL_SetRenderTarget(device_.get(), nullptr);
    SDL_SetRenderDrawColor(device_.get(), 0, 0, 0, 255);
    // Clearing ignores the viewport, which is what paints the bars black.
    SDL_RenderClear(device_.get());
    SDL_RenderSetViewport(device_.get(), &viewport_);
    frame_.submit(*device_, DrawingKind::Onto::window, drawn_);
    SDL_RenderSetViewport(device_.get(), nullptr);
    SDL_RenderPresent(device_.get());
}

Point SdlRenderer::to_view(Point in_window) const
{
    int points = 0, pixels = 0;
    SDL_GetWindowSize(&window_, &points, nullptr);
    SDL_GetWindowSizeInPixels(&window_, &pixels, nullptr);
    // On a high-density display a point of the window spans several pixels, while the viewport is
    // in pixels. With 2 pixels to a point, density 2 and a viewport 240 down, y = 220 becomes (440
    // - 240) / 2 = 100. A point in the bars comes out beyond the view.
    const double pixels_to_a_point = static_cast<double>(pixels) / std::max(points, 1);
    return {(in_window.x * pixels_to_a_point - viewport_.x) / density_,
            (in_window.y * pixels_to_a_point - viewport_.y) / density_};
}

// Each surface keeps the flag that was current when it was made. Setting that flag marks all of
// them at once, and the new flag keeps later surfaces out of it.
void SdlRenderer::lose_surfaces()
{
    *lost_ = true;
    lost_ = std::make_shared<bool>(false);
}

void SdlRenderer::lose_textures()
{
    lose_surfaces();
    pictures_.clear();
    glyphs_.clear();
    frame_.reset({});
    warm_up_.restart();
}

Brush SdlRenderer::in_pixels(Brush brush) const
{
    // The scaling stands on the left, so it applies after the brush's own transform.
    brush.transform =
        scaling(open_surfaces_.empty() ? density_ : open_surfaces_.back().surface->density) * brush.transform;
    return brush;
}

void SdlRenderer::draw_image(const Picture& picture, int frame, const Box& part, const Brush& brush)
{
    const Brush placed = in_pixels(brush);
    // Comes before the cache is asked, so a picture out of sight is not looked up.
    if (!list().in_sight(part, placed.transform))
        return;
    PictureCache::Loaded* loaded = pictures_.find(picture, frame, magnification(placed.transform));
    if (loaded && part.overlaps(loaded->ink))
        draw_mips(loaded->mips, overlap(part, loaded->ink), loaded->opaque, loaded->hard_edged, placed);
}

void SdlRenderer::draw_mips(MipChain& mips, const Box& part, bool opaque, bool hard_edged, Brush brush)
{
    // This may draw a smaller level and so move the render target. That can happen here because
    // drawing is only listed, and whoever submits a list sets the target first.
    const MipChain::Level& level = mips.level_for(*device_, magnification(brush.transform), drawn_);
    Transform& transform = brush.transform;
    // From here on the transform takes texels, not room units, to pixels. A level of 2 texels to a
    // unit under a scale of 2 gives 1, a plain shift.
    transform = transform * scaling(1 / level.density);
    // Between pixels the filter would only blur it.
    const bool exact = only_shifts(transform);
    // Rounds to the nearest pixel, with halves going down: 10.4 and 10.5 give 10, 10.6 gives 11.
    if (exact)
        transform = Transform::shift(std::ceil(transform.tx - 0.5), std::ceil(transform.ty - 0.5));
    // The smaller levels have transparent padding, which the filter brings in at the edges.
    opaque = opaque && &level == &mips.finest();
    list().add_cutout({level.texture, scaling(level.density).bounds(part), opaque, hard_edged, exact}, brush);
}

void SdlRenderer::fill_box(const Box& box, double radius, const Brush& brush)
{
    list().add_box(box, radius, in_pixels(brush));
}

void SdlRenderer::draw_text(std::string_view text, Font font, HAlign halign, VAlign valign, const Brush& brush)
{
    Brush ink = in_pixels(brush);
    const Transform line = ink.transform;
    const int size = GlyphCache::size_for(Typeface::EM * magnification(line));
    for (const auto& [character, pen] : catalogue_.typeface(font).lay_out(text, halign, valign)) {
        if (!list().in_sight(Box::around(pen, {3 * Typeface::EM, 3 * Typeface::EM}), line))
            continue;
        const GlyphCache::Glyph& glyph = glyphs_.find(font, size, character);
        if (!glyph.page)
            continue;
        // Read from the right: the glyph's origin moves to zero, its pixels shrink or grow to the
        // typeface's units, it moves to its pen position, and then the whole line's transform
        // applies.
        ink.transform = line * Transform::shift(pen.x, pen.y) * scaling(Typeface::EM / size) *
                        Transform::shift(-glyph.origin.x, -glyph.origin.y);
        list().add_cutout({glyph.page, glyph.area}, ink);
    }
}

std::unique_ptr<Surface> SdlRenderer::create_surface(Size size)
{
    // No texture is made yet; end_surface() makes it, so a surface never painted draws nothing.
    return std::make_unique<TextureSurface>(size, density_, lost_);
}

void SdlRenderer::begin_surface(Surface& surface)
{
    auto& opened = static_cast<TextureSurface&>(surface);
    // Keeps a bare pointer, so the surface must live until end_surface(). Surfaces may nest, and
    // the last one begun ends first.
    open_surfaces_.push_back({&opened, {}});
    list().reset(opened.pixels);
}

void SdlRenderer::end_surface()
{
    TextureSurface& surface = *open_surfaces_.back().surface;
    // A list that still waits to draw the old content keeps the old texture.
    const bool reusable = surface.mips && surface.mips->finest().texture.use_count() == 1;
    const TexturePtr texture =
        reusable ? surface.mips->finest().texture
                 : Texture::target(*device_, whole(surface.pixels.width), whole(surface.pixels.height));
    start_drawing_on(*device_, *texture);
    // The texture may be larger than asked, as 100 pixels get 128. The viewport keeps drawing to
    // the used part, and is set after the target because it applies to the current one.
    const SDL_Rect used{0, 0, whole(surface.pixels.width), whole(surface.pixels.height)};
    SDL_RenderSetViewport(device_.get(), &used);
    list().submit(*device_, DrawingKind::Onto::texture, drawn_);
    // A new chain drops the smaller levels, which still show the old content.
    surface.mips.emplace(MipChain::Level{texture, surface.density});
    surface.opaque = list().covered();
    // Last, because list() means this surface's list only while it is open.
    open_surfaces_.pop_back();
}

void SdlRenderer::draw_surface(const Surface& surface, const Brush& brush)
{
    const auto& source = static_cast<const TextureSurface&>(surface);
    const Brush placed = in_pixels(brush);
    const Box area = scaling(1 / source.density).bounds(Box::at({}, source.pixels));
    if (!source.mips || source.lost() || !list().in_sight(area, placed.transform))
        return;
    // At any other scale or angle the filter blends in transparent texels at the edges, so even a
    // fully covered surface is not opaque there.
    const bool opaque = source.opaque && only_shifts(placed.transform * scaling(1 / source.density));
    draw_mips(*source.mips, area, opaque, true, placed);
}

bool SdlRenderer::save_png(const std::filesystem::path& file, const Box& area)
{
    Bitmap photo{whole(area.width()), whole(area.height())};
    const TexturePtr target = Texture::target(*device_, photo.width, photo.height);
    start_drawing_on(*device_, *target);
    // Replays the frame's list at one pixel to a room unit, whatever the window's size. At density
    // 2 with `area.left` at 40, pixel 200 becomes unit 100 and lands in column 60.
    frame_.moved(Transform::shift(-area.left, -area.top) * scaling(1 / density_))
        .submit(*device_, DrawingKind::Onto::texture, drawn_);
    const SDL_Rect all{0, 0, photo.width, photo.height};
    return SDL_RenderReadPixels(device_.get(), &all, PIXEL_FORMAT, photo.pixels.data(), photo.pitch()) == 0 &&
           photo.save_png(file);
}

} // namespace kiv
