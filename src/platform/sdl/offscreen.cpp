#include "platform/sdl/offscreen.h"

namespace kiv {
namespace {

Subsystem video_without_display()
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing here reads SDL's events, so a signal must end the process by itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return {SDL_INIT_VIDEO, "cannot draw off screen"};
}

} // namespace

Offscreen::Offscreen(const Catalogue& catalogue, Journal& journal)
    : video_{video_without_display()}, window_{checked(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL),
                                                       "cannot draw off screen")},
      renderer_{*window_, catalogue, journal}
{
    renderer_.fix_density(1);
}

} // namespace kiv
