#include "platform/headless/recording_journal.h"
#include "platform/sdl/bitmap.h"
#include "platform/sdl/offscreen.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

struct Placed {
    Sprite picture;
    Point corner;
    double scale;
};

/// The frame with those pictures drawn on black, as loaded back from its PNG file.
SurfacePtr photograph(SdlRenderer& renderer, std::span<const Placed> pictures, const std::string& name)
{
    constexpr Size VIEW{700, 900};
    renderer.begin_frame(VIEW);
    for (const Placed& each : pictures) {
        const Picture& picture = *test_catalogue().find(each.picture);
        const Transform placement =
            Transform::shift(each.corner.x, each.corner.y) * Transform{each.scale, 0, 0, each.scale, 0, 0};
        renderer.draw_image(picture, 0, Box::at({}, picture.size), {.transform = placement, .color = WHITE});
    }
    renderer.end_frame();
    const auto file = std::filesystem::temp_directory_path() / fmt::format("kiv-renderer-{}-{}.png", getpid(), name);
    EXPECT_TRUE(renderer.save_png(file, Box::at({}, VIEW)));
    SurfacePtr photo = load_png(file);
    std::filesystem::remove(file);
    return photo;
}

// A picture shown pixel for pixel reads its texels alone, and one shown scaled blends them; a texture can be both in
// one frame, and neither way may leak into the drawing around it.
TEST(SdlRenderer, PicturesDrawnPixelForPixelAndScaledInOneFrameEachLookAsTheyDoAlone)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the system's graphics driver leaves memory allocated when it is closed";
#endif
    RecordingJournal journal;
    Offscreen offscreen{test_catalogue(), journal};
    // Each texture is drawn both ways, in both orders, at sizes close enough to share it.
    const std::vector<Placed> pictures{{"spr_card_back_aus", {10, 10}, 1},
                                       {"spr_card_4", {330, 10}, 0.9},
                                       {"spr_card_back_aus", {330, 420}, 0.9},
                                       {"spr_card_4", {10, 460}, 1}};
    const SurfacePtr together = photograph(offscreen.renderer(), pictures, "together");
    ASSERT_TRUE(together);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const SurfacePtr alone = photograph(offscreen.renderer(), std::span{pictures}.subspan(i, 1), "alone");
        ASSERT_TRUE(alone);
        const Picture& picture = *test_catalogue().find(pictures[i].picture);
        const auto [x, y] = pictures[i].corner;
        int differing = 0;
        for (int row = static_cast<int>(y); row < y + picture.size.height * pictures[i].scale; ++row) {
            const int bytes =
                static_cast<int>(picture.size.width * pictures[i].scale) * together->format->BytesPerPixel;
            const auto at = [&](const SurfacePtr& photo) {
                return static_cast<const std::uint8_t*>(photo->pixels) + row * photo->pitch +
                       static_cast<int>(x) * photo->format->BytesPerPixel;
            };
            differing += std::memcmp(at(together), at(alone), static_cast<std::size_t>(bytes)) != 0;
        }
        EXPECT_EQ(differing, 0) << pictures[i].picture.name() << " at scale " << pictures[i].scale;
    }
}

} // namespace
} // namespace kiv
