/*
 * Sums up frame times until half a second has passed, then words them as one line and starts
 * again. Drawing only shows the latest line, which is empty until the first half second is over.
 */
#include "platform/sdl/performance_overlay.h"

#include <fmt/format.h>

namespace kiv {
namespace {

constexpr Seconds UPDATE_EVERY = 0.5s;
constexpr double BAR_HEIGHT = 36;
constexpr double TEXT_SCALE = 0.2;

} // namespace

void PerformanceOverlay::count_frame(Seconds work, Seconds whole, const SdlRenderer& renderer)
{
    tally_ = {tally_.frames + 1, tally_.work + work, std::max(tally_.worst, work), tally_.whole + whole};
    if (tally_.whole < UPDATE_EVERY)
        return;
    // Thirty frames in 0.5 s read as 60 fps. The average and the worst leave out the sleep, and
    // the shift by 20 turns bytes into whole megabytes.
    line_ = fmt::format("{:.0f} fps    {:.1f} ms a frame, {:.1f} at worst    {} batches    {} MB of textures",
                        tally_.frames / tally_.whole.count(), tally_.work / 1ms / tally_.frames, tally_.worst / 1ms,
                        renderer.batches(), renderer.texture_bytes() >> 20);
    tally_ = {};
}

void PerformanceOverlay::draw(Renderer& renderer, Size view) const
{
    renderer.fill_box({0, 0, view.width, BAR_HEIGHT}, 0, {{}, BLACK, 0.6});
    renderer.draw_text(line_, fnt_body, HAlign::centre, VAlign::middle,
                       {Transform::place(view.width / 2, BAR_HEIGHT / 2, TEXT_SCALE, TEXT_SCALE), WHITE});
}

} // namespace kiv
