#include "platform/sdl/bitmap.h"

#include <SDL_image.h>

#include <algorithm>

namespace kiv {
namespace {

/// The sum of some pixels, each colour weighted by its alpha.
struct Mixture {
    unsigned red = 0, green = 0, blue = 0, alpha = 0;

    Pixel mean(unsigned count) const
    {
        const float share = 1.0f / static_cast<float>(count * 255);
        const auto part = [share](unsigned sum) { return static_cast<std::uint8_t>(sum * share + 0.5f); };
        return {part(blue), part(green), part(red), part(alpha * 255)};
    }
};

template <int CHANNELS>
void shrink_into(Bitmap& bitmap, const SDL_Surface& png, int shrink)
{
    for (int y = 0; y < bitmap.height; ++y) {
        const int rows = std::min(shrink, png.h - y * shrink);
        const auto* first_row = static_cast<const std::uint8_t*>(png.pixels) + y * shrink * png.pitch;
        for (int x = 0; x < bitmap.width; ++x) {
            const int columns = std::min(shrink, png.w - x * shrink);
            Mixture sum;
            for (int row = 0; row < rows; ++row) {
                const std::uint8_t* source = first_row + row * png.pitch + x * shrink * CHANNELS;
                for (int column = 0; column < columns; ++column, source += CHANNELS) {
                    const unsigned alpha = CHANNELS == 4 ? source[3] : 255;
                    sum.red += source[0] * alpha;
                    sum.green += source[1] * alpha;
                    sum.blue += source[2] * alpha;
                    sum.alpha += alpha;
                }
            }
            bitmap.at(x, y) = sum.mean(rows * columns);
        }
    }
}

} // namespace

bool Bitmap::opaque() const
{
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.alpha == 255; });
}

SDL_Rect Bitmap::ink() const
{
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        int first = 0, end = width;
        while (first < end && at(first, y).alpha == 0)
            ++first;
        while (first < end && at(end - 1, y).alpha == 0)
            --end;
        if (first == end)
            continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return left < right ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

bool Bitmap::save_png(const std::filesystem::path& file) const
{
    const SurfacePtr rgb{SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24)};
    return rgb &&
           SDL_ConvertPixels(width, height, PIXEL_FORMAT, pixels.data(), pitch(), SDL_PIXELFORMAT_RGB24, rgb->pixels,
                             rgb->pitch) == 0 &&
           IMG_SavePNG(rgb.get(), file.c_str()) == 0;
}

SurfacePtr load_png(const std::filesystem::path& file)
{
    SurfacePtr png{IMG_Load(file.c_str())};
    if (png && png->format->format != SDL_PIXELFORMAT_RGB24 && png->format->format != SDL_PIXELFORMAT_RGBA32)
        png.reset(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return png;
}

Bitmap to_bitmap(const SDL_Surface& png, int shrink)
{
    Bitmap bitmap{(png.w + shrink - 1) / shrink, (png.h + shrink - 1) / shrink};
    if (png.format->BytesPerPixel == 4)
        shrink_into<4>(bitmap, png, shrink);
    else
        shrink_into<3>(bitmap, png, shrink);
    return bitmap;
}

} // namespace kiv
