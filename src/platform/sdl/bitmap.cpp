/*
 * Reads PNG files through libpng into premultiplied bitmaps, shrinking them on the way, and offers
 * a few helpers for finished bitmaps. Opening a PngFile checks the signature and reads the header;
 * its one read then averages strips of rows, each into one row of the result. libpng's errors
 * arrive as jumps, which small functions turn into false, and the caller then drops the reading.
 * load_png goes through SDL_image instead.
 */
#include "platform/sdl/bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <span>

namespace kiv {
namespace {

constexpr int PNG_SIGNATURE_BYTES = 8;
constexpr int RGBA_BYTES = 4;

/// The sum of some pixels, each colour weighted by its alpha.
struct Mixture {
    // At most 255 * 255 is added per pixel, so 32 bits hold squares of up to 257 by 257 pixels.
    unsigned red = 0, green = 0, blue = 0, alpha = 0;

    Pixel mean(unsigned count) const
    {
        // Take one opaque pixel with red 200 and three clear ones: red sums to 51000, and 51000 /
        // 1020 gives 50. Alpha is multiplied by 255 below so that the same share fits it, and
        // comes to 64.
        const float share = 1.0f / static_cast<float>(count * 255);
        const auto part = [share](unsigned sum) { return static_cast<std::uint8_t>(sum * share + 0.5f); };
        return {part(blue), part(green), part(red), part(alpha * 255)};
    }
};

/// Averages rows of 8-bit red, green, blue and alpha, not premultiplied, each square of `shrink` by `shrink` pixels
/// into a pixel of row `y`.
void shrink_into(Bitmap& bitmap, int y, std::span<std::uint8_t* const> rows, int width, int shrink)
{
    for (int x = 0; x < bitmap.width; ++x) {
        // The last square may be cut short: 10 pixels shrunk by 4 leave 2 for x = 2. The mean
        // divides by the pixels really summed, so the edge does not darken.
        const int columns = std::min(shrink, width - x * shrink);
        Mixture sum;
        for (const std::uint8_t* row : rows) {
            const std::uint8_t* source = row + x * shrink * RGBA_BYTES;
            for (int column = 0; column < columns; ++column, source += RGBA_BYTES) {
                const unsigned alpha = source[3];
                sum.red += source[0] * alpha;
                sum.green += source[1] * alpha;
                sum.blue += source[2] * alpha;
                sum.alpha += alpha;
            }
        }
        bitmap.at(x, y) = sum.mean(static_cast<unsigned>(std::ssize(rows) * columns));
    }
}

// libpng forbids this handler to return. The jump lands in whichever function below last called
// setjmp.
[[noreturn]] void on_png_error(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) {}

// libpng reports a damaged file by jumping back to where the call began. Each of these calls it with nothing of C++'s
// in between that the jump would skip.

/// Reads the header and asks for 8-bit red, green, blue and alpha whatever the file holds.
bool start_reading(png_structp png, png_infop info, std::FILE* file, bool& interlaced)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    // The constructor has already consumed these bytes to check them.
    png_set_sig_bytes(png, PNG_SIGNATURE_BYTES);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    interlaced = png_set_interlace_handling(png) > 1;
    // Makes libpng report the size of the converted rows, which the constructor compares with four
    // bytes a pixel.
    png_read_update_info(png, info);
    return true;
}

bool read_rows(png_structp png, std::uint8_t** rows, int count)
{
    // Set again on each call, because a place set by an earlier function is gone once that
    // function returns.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_rows(png, rows, nullptr, static_cast<png_uint_32>(count));
    return true;
}

bool read_image(png_structp png, std::uint8_t** rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    return true;
}

} // namespace

bool Bitmap::opaque() const
{
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.alpha == 255; });
}

SDL_Rect Bitmap::ink() const
{
    // Starts inside out, so that a blank bitmap ends with left not below right. The right and
    // bottom are exclusive: a lone pixel at 3, 2 gives 3, 2, 1, 1.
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
    // Dropping the alpha of premultiplied colour leaves the picture as it looks on black.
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

struct PngFile::Reading {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    /// Its rows come in several passes, and so are read all at once.
    bool interlaced = false;

    ~Reading()
    {
        // Runs on half-built readings too. libpng does nothing when png is null.
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file)
            std::fclose(file);
    }
};

PngFile::PngFile(const std::filesystem::path& file) : reading_{std::make_unique<Reading>()}
{
    Reading& reading = *reading_;
    reading.file = std::fopen(file.c_str(), "rb");
    png_byte signature[PNG_SIGNATURE_BYTES];
    if (reading.file && std::fread(signature, 1, sizeof signature, reading.file) == sizeof signature &&
        png_sig_cmp(signature, 0, sizeof signature) == 0) {
        reading.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_png_error, on_png_warning);
        reading.info = reading.png ? png_create_info_struct(reading.png) : nullptr;
    }
    // Info is null when the file did not open, its signature was wrong or libpng could not start.
    // Dropping the reading leaves width_ at 0, which marks the failure.
    if (!reading.info || !start_reading(reading.png, reading.info, reading.file, reading.interlaced)) {
        reading_.reset();
        return;
    }
    const auto width = static_cast<int>(png_get_image_width(reading.png, reading.info));
    const auto height = static_cast<int>(png_get_image_height(reading.png, reading.info));
    if (width <= 0 || height <= 0 ||
        png_get_rowbytes(reading.png, reading.info) != static_cast<std::size_t>(width) * RGBA_BYTES) {
        reading_.reset();
        return;
    }
    width_ = width;
    height_ = height;
}

// Stands here because Reading must be complete where the unique_ptr deletes it.
PngFile::~PngFile() = default;

std::optional<Bitmap> PngFile::read(int shrink)
{
    if (!reading_)
        return std::nullopt;
    // Taken out of the member, so that a second call finds nothing and each way out closes the
    // file.
    const std::unique_ptr<Reading> reading = std::move(reading_);
    const std::size_t row_bytes = static_cast<std::size_t>(width_) * RGBA_BYTES;
    // An interlaced file needs all its rows in memory at once; any other needs one strip, reused
    // for each row of the result.
    const int held = reading->interlaced ? height_ : shrink;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(held) * row_bytes);
    std::vector<std::uint8_t*> rows(static_cast<std::size_t>(held));
    for (int row = 0; row < held; ++row)
        rows[static_cast<std::size_t>(row)] = pixels.data() + static_cast<std::size_t>(row) * row_bytes;
    if (reading->interlaced && !read_image(reading->png, rows.data()))
        return std::nullopt;
    // Rounds up: 1001 pixels shrunk by 4 give 251, the last made from a single column. The divisor
    // must be at least 1.
    Bitmap bitmap{(width_ + shrink - 1) / shrink, (height_ + shrink - 1) / shrink};
    for (int y = 0; y < bitmap.height; ++y) {
        const int count = std::min(shrink, height_ - y * shrink);
        std::uint8_t** these =
            reading->interlaced ? rows.data() + static_cast<std::ptrdiff_t>(y) * shrink : rows.data();
        if (!reading->interlaced && !read_rows(reading->png, these, count))
            return std::nullopt;
        shrink_into(bitmap, y, {these, static_cast<std::size_t>(count)}, width_, shrink);
    }
    return bitmap;
}

} // namespace kiv
