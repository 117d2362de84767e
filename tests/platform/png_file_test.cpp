#include "platform/sdl/bitmap.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

namespace kiv {
namespace {

std::filesystem::path temporary(std::string_view name)
{
    return std::filesystem::temp_directory_path() / fmt::format("kiv-png-{}-{}.png", getpid(), name);
}

// Read a few rows at a time, a square of pixels is averaged into one, and the last row and column, short of a whole
// square, are averaged over what they have.
TEST(PngFile, ShrinksEachSquareIntoOnePixelAndTheEdgesOverWhatTheyHave)
{
    Bitmap bitmap{3, 3};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            bitmap.at(x, y) = {static_cast<std::uint8_t>(10 * (x + 3 * y)), 0, 200, 255};
    const std::filesystem::path file = temporary("squares");
    ASSERT_TRUE(bitmap.save_png(file));
    PngFile png{file};
    ASSERT_TRUE(png);
    EXPECT_EQ(png.width(), 3);
    const std::optional<Bitmap> shrunk = png.read(2);
    std::filesystem::remove(file);
    ASSERT_TRUE(shrunk);
    ASSERT_EQ(shrunk->width, 2);
    ASSERT_EQ(shrunk->height, 2);
    const auto blue = [&](int x, int y) { return shrunk->at(x, y).blue; };
    EXPECT_EQ(blue(0, 0), (0 + 10 + 30 + 40) / 4);
    EXPECT_EQ(blue(1, 0), (20 + 50) / 2);
    EXPECT_EQ(blue(0, 1), (60 + 70) / 2);
    EXPECT_EQ(blue(1, 1), 80);
    EXPECT_EQ(shrunk->at(1, 1).red, 200);
    EXPECT_EQ(shrunk->at(1, 1).alpha, 255);
}

// A damaged picture file is reported as unreadable, never read as far as it goes.
TEST(PngFile, ADamagedFileReadsAsNothing)
{
    const std::filesystem::path good = test_catalogue().picture_file(*test_catalogue().find(Sprite{"bg_menu"}), 0);
    std::string whole;
    {
        std::ifstream in{good, std::ios::binary};
        whole.assign(std::istreambuf_iterator<char>{in}, {});
    }
    const std::pair<std::string_view, std::string> cases[] = {
        {"no file's header", "not a picture at all"},
        {"the header alone", whole.substr(0, 8)},
        {"cut in its size", whole.substr(0, 20)},
        {"cut in its pixels", whole.substr(0, whole.size() / 2)},
    };
    for (const auto& [what, bytes] : cases) {
        const std::filesystem::path file = temporary("damaged");
        std::ofstream{file, std::ios::binary} << bytes;
        PngFile png{file};
        EXPECT_FALSE(png && png.read(2)) << what;
        std::filesystem::remove(file);
    }
    EXPECT_FALSE(PngFile{temporary("missing")}) << "a missing file";
}

} // namespace
} // namespace kiv
