#pragma once

#include "platform/sdl/sdl.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace kiv {

/// Its colour is already multiplied by its alpha.
struct Pixel {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t alpha = 0;
};

inline constexpr Uint32 PIXEL_FORMAT = SDL_PIXELFORMAT_BGRA32;

/// Pixels in main memory, row by row.
struct Bitmap {
    Bitmap(int columns, int rows) : width{columns}, height{rows}, pixels(static_cast<std::size_t>(columns) * rows) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    int pitch() const { return width * static_cast<int>(sizeof(Pixel)); }

    bool opaque() const;
    /// The smallest rectangle that holds everything visible; empty for a blank bitmap.
    SDL_Rect ink() const;
    /// Leaves out the alpha. False when the file could not be written.
    bool save_png(const std::filesystem::path& file) const;

    int width;
    int height;
    std::vector<Pixel> pixels;
};

using SurfacePtr = Owned<SDL_Surface, SDL_FreeSurface>;

/// As 8-bit red, green, blue and perhaps alpha, not premultiplied. Null when the file cannot be read.
SurfacePtr load_png(const std::filesystem::path& file);

/// A PNG file whose size is known before its pixels are read. They are read a few rows at a time and shrunk as they
/// come, so that a backdrop never stands in memory at its full size beside what it is shrunk to.
class PngFile {
public:
    explicit PngFile(const std::filesystem::path& file);
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;
    ~PngFile();

    /// False when the file cannot be read as a PNG.
    explicit operator bool() const { return width_ > 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Premultiplied, each square of `shrink` by `shrink` pixels averaged into one. Once only; none when the file
    /// turns out damaged.
    std::optional<Bitmap> read(int shrink = 1);

private:
    struct Reading;
    std::unique_ptr<Reading> reading_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace kiv
