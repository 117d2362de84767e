#include "platform/sdl/sdl_platform.h"

#include "platform/sdl/sdl_audio.h"

#include <thread>
#include <utility>

namespace kiv {
namespace {

// Pictures decoded ahead go to video memory while a frame is done before it is due. On the clock, a frame that sends
// them ends this long after it took its events, within the time of a frame at 60 a second; paced by the display,
// which has just shown the frame, it sends them for this long after presenting, leaving the next frame the rest. A
// frame that shows only black, in a change of room, may take longer.
constexpr auto QUIET_FRAME_BUDGET = 12ms;
constexpr auto SPARE_AFTER_REFRESH = 4ms;
constexpr auto BLANK_FRAME_BUDGET = 40ms;
/// The kinds of drawing not yet drawn are drawn out of sight until this long after a frame took its events, which
/// leaves time for the longest that one has taken before a frame stands still at 33 ms; a frame that shows only black
/// gives them the time that it gives pictures.
constexpr auto WARM_UP_BUDGET = 25ms;
/// Even a frame that is late sends a small picture or so, so that readying goes on on a busy machine.
constexpr auto LEAST_SENDING = 1ms;
/// After this many frames in a row at less than three quarters of the frame's time, the display is taken not to wait
/// for its refreshes after all, and the clock paces the frames.
constexpr int MOST_EARLY_FRAMES = 30;

} // namespace

SdlPlatform::SdlPlatform(const Catalogue& catalogue, Storage& storage, Device device, const BuildSettings& settings)
    : settings_{settings}, window_{device, catalogue, journal_}, renderer_{window_.get(), catalogue, journal_},
      audio_{open_audio(catalogue, journal_)}, sdl_input_{input_, device},
      services_{device, storage, journal_, messages_}, platform_{settings_, catalogue, window_,  renderer_, *audio_,
                                                                 input_,    storage,   journal_, messages_, services_}
{
    choose_pacing();
}

void SdlPlatform::choose_pacing()
{
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(&window_.get());
    const int rate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    const std::optional<int> refreshes = refreshes_a_frame(rate, settings_.room_speed);
    paced_by_display_ = refreshes && renderer_.wait_for_refreshes(*refreshes);
    if (!paced_by_display_)
        renderer_.wait_for_refreshes(0);
    early_frames_ = 0;
}

bool SdlPlatform::take_events(const Box& view)
{
    // The game has sized and placed the window by now.
    if (!std::exchange(shown_, true))
        window_.show();
    view_ = view.size();
    events_taken_ = FrameClock::Clock::now();
    sdl_input_.update_keyboard(window_.get());
    const auto to_room = [&](Point in_window) {
        return Transform::shift(view.left, view.top)(renderer_.to_view(in_window));
    };
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        handle_system_event(event);
        sdl_input_.handle(event, to_room);
    }
    return true;
}

void SdlPlatform::handle_system_event(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND: return set_background(true);
    case SDL_APP_DIDENTERFOREGROUND: return set_background(false);
    case SDL_APP_LOWMEMORY:
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: return renderer_.lose_textures();
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return set_background(true);
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return choose_pacing();
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return set_background(false);
        }
    }
}

void SdlPlatform::set_background(bool away)
{
    window_.set_background(away);
    if (away)
        renderer_.lose_surfaces();
}

void SdlPlatform::present()
{
    if (window_.in_background())
        return;
    if (window_.shows_performance())
        overlay_.draw(renderer_, view_);
    renderer_.present();
    const bool blank = renderer_.frame_blank();
    // Ahead of pictures: between them, the splash's first frames and the start screen's draw most kinds.
    if (!renderer_.warmed_up())
        renderer_.warm_up_until(events_taken_ + (blank ? BLANK_FRAME_BUDGET : WARM_UP_BUDGET));
    const auto deadline = blank ? events_taken_ + BLANK_FRAME_BUDGET
                          : paced_by_display_
                              ? FrameClock::Clock::now() + SPARE_AFTER_REFRESH
                              : std::max(events_taken_ + QUIET_FRAME_BUDGET, FrameClock::Clock::now() + LEAST_SENDING);
    // Such a frame is not seen to last, so up to its time it waits for pictures still being decoded, as the clock
    // would have it wait in any case.
    const auto waiting_until = blank ? events_taken_ + clock_.period() : FrameClock::Clock::time_point{};
    renderer_.ready_until(deadline, waiting_until);
}

void SdlPlatform::sleep()
{
    const auto finished = FrameClock::Clock::now();
    const auto due = clock_.next(finished);
    if (!paced_by_display_)
        std::this_thread::sleep_until(due);
    else if (finished - frame_began_ < clock_.period() * 3 / 4)
        ++early_frames_;
    else
        early_frames_ = 0;
    if (early_frames_ >= MOST_EARLY_FRAMES) {
        renderer_.wait_for_refreshes(0);
        paced_by_display_ = false;
    }
    const auto began = std::exchange(frame_began_, FrameClock::Clock::now());
    if (window_.shows_performance())
        overlay_.count_frame(finished - began, frame_began_ - began, renderer_);
}

} // namespace kiv
