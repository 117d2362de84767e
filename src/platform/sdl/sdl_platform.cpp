#include "platform/sdl/sdl_platform.h"

#include "platform/sdl/sdl_audio.h"

#include <thread>
#include <utility>

namespace kiv {

SdlPlatform::SdlPlatform(const Catalogue& catalogue, Storage& storage, Device device, const BuildSettings& settings)
    : settings_{settings}, window_{device, catalogue, journal_}, renderer_{window_.get(), catalogue, journal_},
      audio_{open_audio(catalogue, journal_)}, sdl_input_{input_, device},
      services_{device, storage, journal_, messages_}, platform_{settings_, catalogue, window_,  renderer_, *audio_,
                                                                 input_,    storage,   journal_, messages_, services_}
{
}

bool SdlPlatform::take_events(const Box& view)
{
    // The game has sized and placed the window by now.
    if (!std::exchange(shown_, true))
        window_.show();
    view_ = view.size();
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
}

void SdlPlatform::sleep()
{
    const auto finished = FrameClock::Clock::now();
    std::this_thread::sleep_until(clock_.next(finished));
    const auto began = std::exchange(frame_began_, FrameClock::Clock::now());
    if (window_.shows_performance())
        overlay_.count_frame(finished - began, frame_began_ - began, renderer_);
}

} // namespace kiv
