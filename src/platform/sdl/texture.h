#pragma once

#include "platform/sdl/bitmap.h"
#include "platform/sdl/drawing_kind.h"

namespace kiv {

/// Pixels in video memory. Shared, because a draw list may hold one for longer than its maker does.
class Texture {
public:
    static std::shared_ptr<Texture> from(SDL_Renderer& device, const Bitmap& bitmap);
    /// One of the bitmap's size, its pixels still to be sent.
    static std::shared_ptr<Texture> blank(SDL_Renderer& device, const Bitmap& bitmap);
    /// One that can be drawn on, of at least that size.
    static std::shared_ptr<Texture> target(SDL_Renderer& device, int width, int height);

    Texture(SDL_Renderer& device, SDL_TextureAccess access, int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    SDL_Texture* get() const { return texture_.get(); }
    /// Reads each pixel's texel alone, or blends the four nearest. Drawing that waits to be sent still gets the
    /// filter that it was given.
    void filter(SDL_Renderer& device, bool nearest) const;
    std::size_t bytes() const { return sizeof(Pixel) * width * height; }
    DrawingKind::Source shape() const { return DrawingKind::shape(width, height); }
    void upload(const Bitmap& bitmap, SDL_Point corner);
    /// Sends that many of the bitmap's rows, from `first` on, to the same rows of the texture.
    void upload_rows(const Bitmap& bitmap, int first, int count);

    const int width;
    const int height;

private:
    Owned<SDL_Texture, SDL_DestroyTexture> texture_;
    /// The device that draws on it, for a target.
    SDL_Renderer* drawn_on_by_ = nullptr;
    mutable bool nearest_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

/// Sends all drawing to the texture, which starts out transparent.
void start_drawing_on(SDL_Renderer& device, const Texture& texture);

/// A texture with copies at a half, a quarter and so on of its size, each made when it is first needed. Filtering
/// looks at only two texels each way, so anything shown at less than half its size would sparkle without them.
class MipChain {
public:
    struct Level {
        TexturePtr texture;
        /// Texels to a room unit.
        double density = 1;
    };

    explicit MipChain(Level finest) : levels_{std::move(finest)} {}

    const Level& finest() const { return levels_.front(); }
    /// The level to show at that many pixels to a room unit. Making a level draws, which counts in `drawn`.
    const Level& level_for(SDL_Renderer& device, double shown_density, DrawingKinds& drawn);
    std::size_t bytes() const;

    /// The most texels, each way, that one pixel may stand for.
    static constexpr double MOST_TEXELS = 2.1;

private:
    std::vector<Level> levels_;
};

} // namespace kiv
