#include "platform/headless/recording_journal.h"
#include "platform/sdl/offscreen.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace kiv {
namespace {

using Clock = std::chrono::steady_clock;

const Picture& picture(std::string_view name)
{
    return *test_catalogue().find(Sprite::named(name));
}

std::vector<Readied> named(std::initializer_list<std::string_view> names)
{
    std::vector<Readied> list;
    for (const std::string_view name : names)
        list.push_back({&picture(name)});
    return list;
}

/// Decodes and sends what was readied, as the frames' spare time would, however long that takes.
void ready_all(PictureCache& cache)
{
    for (int step = 0; step < 1000 && cache.waiting() > 0; ++step) {
        const Clock::time_point later = Clock::now() + std::chrono::milliseconds{50};
        cache.ready_until(later, later);
    }
}

class PictureCacheTest : public testing::Test {
protected:
    void SetUp() override
    {
#ifdef __SANITIZE_ADDRESS__
        GTEST_SKIP() << "the system's graphics driver leaves memory allocated when it is closed";
#endif
        offscreen_.emplace(test_catalogue(), journal_);
    }

    PictureCache cache(PictureCache::Budget budget = {})
    {
        return PictureCache{offscreen_->renderer().device(), test_catalogue(), journal_, budget};
    }

    /// What the picture takes in video memory, shown at a pixel to a unit.
    std::size_t bytes_of(std::string_view name)
    {
        PictureCache probe = cache();
        probe.begin_frame(1);
        probe.find(picture(name), 0, 1);
        return probe.bytes();
    }

    RecordingJournal journal_;
    std::optional<Offscreen> offscreen_;
};

// The run-out race's backdrop is drawn at twice its size; readied at its own size, it would be read again from its file
// the first time it is shown.
TEST_F(PictureCacheTest, APictureReadiedAtTheSizeItIsShownIsNotReadAgain)
{
    const Picture& backdrop = picture("SPR_RUNOUT_BACKGROUND");
    for (const auto& [scale, reads] : {std::pair{1.0, 1U}, std::pair{2.0, 0U}}) {
        PictureCache pictures = cache();
        pictures.begin_frame(1);
        pictures.ready(std::vector<Readied>{{&backdrop, scale}});
        ready_all(pictures);
        pictures.begin_frame(1);
        ASSERT_TRUE(pictures.find(backdrop, 0, 2));
        EXPECT_EQ(pictures.loaded_this_frame().size(), reads) << "readied at " << scale;
    }
}

// Shown while the thread decodes it or holds it decoded, a readied picture is made from that once, and nothing of it is
// left to send again.
TEST_F(PictureCacheTest, APictureShownWhileItIsReadiedIsLoadedOnce)
{
    const Picture& backdrop = picture("bg_menu");
    PictureCache pictures = cache();
    pictures.begin_frame(1);
    pictures.ready(named({"bg_menu"}));
    // The thread starts on it, and the frame that shows it does not wait for its turn to be sent.
    pictures.ready_until(Clock::now(), Clock::now());
    pictures.begin_frame(1);
    ASSERT_TRUE(pictures.find(backdrop, 0, 1));
    EXPECT_EQ(pictures.waiting(), 0U);
    ready_all(pictures);
    EXPECT_THAT(pictures.loaded_this_frame(), testing::SizeIs(1));
}

// When a new picture does not fit, the one to go is, first, one the room does not name, then one quick to read again,
// then the one named last; the slow backdrops stand for pictures that would hold up the frame that shows them again.
TEST_F(PictureCacheTest, WhenFullWhatTheRoomDoesNotNameGoesFirstThenTheQuickToReadThenTheNamedLast)
{
    struct Case {
        std::vector<Readied> list;
        std::vector<std::string_view> shown;
        std::string_view gone;
    };
    const std::vector<Case> cases{
        {named({"SPR_RUNOUT_BACKGROUND", "spr_particle_dot"}),
         {"SPR_RUNOUT_BACKGROUND", "bg_menu", "spr_particle_dot"},
         "bg_menu"},
        {named({"spr_particle_dot", "SPR_RUNOUT_BACKGROUND", "bg_menu"}),
         {"SPR_RUNOUT_BACKGROUND", "bg_menu", "spr_particle_dot"},
         "spr_particle_dot"},
        {named({"SPR_RUNOUT_BACKGROUND", "bg_menu"}), {"bg_menu", "SPR_RUNOUT_BACKGROUND"}, "bg_menu"},
    };
    constexpr std::string_view NEW = "bg_store";
    for (const Case& each : cases) {
        // Room for all but the last byte of the new one.
        double room = static_cast<double>(bytes_of(NEW)) - 1;
        for (const std::string_view name : each.shown)
            room += static_cast<double>(bytes_of(name));
        PictureCache pictures = cache({.least = room, .at_density_1 = 0});
        pictures.begin_frame(1);
        pictures.ready(each.list);
        for (const std::string_view name : each.shown)
            pictures.find(picture(name), 0, 1);
        // Two frames later none of them is in use.
        pictures.begin_frame(1);
        pictures.begin_frame(1);
        pictures.begin_frame(1);
        pictures.find(picture(NEW), 0, 1);
        for (const std::string_view name : each.shown)
            EXPECT_EQ(pictures.holds(picture(name)), name != each.gone) << name << " with " << each.gone << " to go";
        EXPECT_TRUE(pictures.holds(picture(NEW)));
    }
}

// At the end of an innings the summary is named while the whole match is still on screen, and finds no room at first;
// it is readied once the match's pictures have not been shown for a while, rather than dropped with all behind it.
TEST_F(PictureCacheTest, APictureWithNoRoomYetIsReadiedOnceWhatIsShownMakesWay)
{
    const std::vector<std::string_view> shown{"bg_menu", "bg_store"};
    PictureCache pictures =
        cache({.least = static_cast<double>(bytes_of(shown[0]) + bytes_of(shown[1])), .at_density_1 = 0});
    pictures.begin_frame(1);
    for (const std::string_view name : shown)
        pictures.find(picture(name), 0, 1);
    pictures.ready(named({"SPR_RUNOUT_BACKGROUND", "spr_particle_dot"}));
    for (int frame = 0; frame < 250; ++frame) {
        pictures.begin_frame(1);
        if (frame < 100)
            for (const std::string_view name : shown)
                pictures.find(picture(name), 0, 1);
        ready_all(pictures);
        if (frame == 99) {
            EXPECT_FALSE(pictures.holds(picture("SPR_RUNOUT_BACKGROUND"))) << "pushed out what is on screen";
        }
    }
    EXPECT_TRUE(pictures.holds(picture("SPR_RUNOUT_BACKGROUND")));
    EXPECT_TRUE(pictures.holds(picture("spr_particle_dot")));
    EXPECT_EQ(pictures.waiting(), 0U);
}

} // namespace
} // namespace kiv
