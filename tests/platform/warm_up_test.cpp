#include "bench/hosts.h"
#include "bench/innings.h"
#include "platform/headless/recording_journal.h"
#include "platform/sdl/offscreen.h"
#include "support/saves.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <set>

namespace kiv {
namespace {

std::vector<std::string> names(const DrawingKinds& kinds)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i])
            names.push_back(ALL_DRAWING_KINDS[i].name());
    return names;
}

/// Runs frames, has the real renderer draw each as the window would, and collects "room: kind" for each kind of
/// drawing that a frame sends to the graphics card without the warm-up having drawn it first.
class Watch {
public:
    Watch(bench::HeadlessGame& game, SdlRenderer& renderer, const DrawingKinds& warmed)
        : game_{game}, renderer_{renderer}, replica_{renderer}, warmed_{warmed}
    {
    }

    void frame()
    {
        game_.frame();
        renderer_.forget_kinds_drawn();
        replica_.replay(game_.renderer());
        renderer_.present();
        drawn_ |= renderer_.kinds_drawn();
        const DrawingKinds late = renderer_.kinds_drawn() & ~warmed_;
        for (const std::string& kind : names(late))
            late_.insert(fmt::format("{}: {}", room_name(game_.world().room()), kind));
        // Each is told where it is first drawn.
        warmed_ |= late;
    }

    const std::set<std::string>& late() const { return late_; }
    const DrawingKinds& drawn() const { return drawn_; }

private:
    bench::HeadlessGame& game_;
    SdlRenderer& renderer_;
    RecordingRenderer::Replica replica_;
    DrawingKinds warmed_;
    DrawingKinds drawn_;
    std::set<std::string> late_;
};

// The first time that the graphics driver meets a kind of drawing it compiles a shader for it, which stands the frame
// still: so the warm-up draws every kind, and the game, on any screen, in an innings, on the window or on a surface,
// with its pictures large or small, draws none that the warm-up has not. At the density of the benchmark's window and
// at a phone's.
TEST(WarmUp, TheGameDrawsNoKindOfDrawingThatTheWarmUpHasNotDrawnFirst)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the system's graphics driver leaves memory allocated when it is closed";
#endif
    for (const double density : {0.5, 1.0}) {
        SCOPED_TRACE(fmt::format("{} pixels to a room unit", density));
        RecordingJournal journal;
        Offscreen offscreen{test_catalogue(), journal};
        SdlRenderer& renderer = offscreen.renderer();
        renderer.fix_density(density);
        renderer.warm_up_until(WarmUp::Clock::time_point::max());
        ASSERT_TRUE(renderer.warmed_up());
        const DrawingKinds warmed = renderer.kinds_drawn();
        EXPECT_THAT(names(~warmed), testing::IsEmpty()) << "the warm-up left them out";

        bench::HeadlessGame game{test_catalogue(), seasoned_save(), 1};
        Watch watch{game, renderer, warmed};
        bench::visit_every_screen(game, 1, [&] { watch.frame(); });
        EXPECT_THAT(watch.late(), testing::IsEmpty());
        // The frames reached the graphics card, both on the window and on surfaces.
        EXPECT_THAT(names(watch.drawn()), testing::Contains(testing::HasSubstr("onto the window")));
        EXPECT_THAT(names(watch.drawn()), testing::Contains(testing::HasSubstr("onto a texture")));
    }
}

} // namespace
} // namespace kiv
