/*
 * Starts SDL's video, opens the game's one window and answers what the game asks of the machine
 * around it: sizes, time, randomness and links. On a desktop the window takes a phone's upright
 * shape, and a device other than the real one is given a phone's display size too. Video has to
 * start before the window opens, because the check for a display asks which driver SDL chose.
 */
#include "platform/sdl/window.h"

#include "platform/engine/links.h"
#include "platform/sdl/bitmap.h"

#include <ctime>
#include <random>

namespace kiv {
namespace {

constexpr const char* TITLE = "Kiv Cricket";
constexpr const char* NO_DISPLAY = "there is no display to open a window on";
/// The phone that a desktop window pretends to be.
constexpr Size PHONE{1080, 1920};
/// The rest of the screen's height is left for the title bar and the task bar.
constexpr double SHARE_OF_SCREEN = 8.0 / 9;
// Together these keep the shape of PHONE: 135 / 240 = 1080 / 1920.
constexpr int SMALLEST_WIDTH = 135;
constexpr int SMALLEST_HEIGHT = 240;

// The hints come before the video starts, since SDL may read them only then. Touches also arrive
// as mouse events, and the click that brings the window to the front counts as a click in the
// game.
Subsystem open_video()
{
    SDL_SetHint(SDL_HINT_APP_NAME, TITLE);
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return {SDL_INIT_VIDEO, NO_DISPLAY};
}

/// When it finds no display, SDL falls back on a driver that shows nothing; only a driver asked for by name may be one.
/// An empty name asks for none.
bool has_display()
{
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (asked && *asked) || (driver != "offscreen" && driver != "dummy");
}

SDL_Rect screen_bounds()
{
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(0, &bounds);
    return bounds;
}

SDL_Window* open_window()
{
    if (!has_display())
        throw std::runtime_error{NO_DISPLAY};
    // A screen 1080 high gives a window of 540 by 960; one 2400 high would give 2133, which is
    // held to 1920.
    const double height = std::min(PHONE.height, std::round(screen_bounds().h * SHARE_OF_SCREEN));
    const Uint32 frame = native_device() == Device::desktop ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Opens hidden, so something else has to show it. Allowing high density means its size in
    // points may differ from its size in pixels.
    return checked(SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(height * PHONE.width / PHONE.height), static_cast<int>(height),
                                    frame | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI),
                   "cannot open a window");
}

} // namespace

Device native_device()
{
    const std::string_view system = SDL_GetPlatform();
    return system == "Android" ? Device::android : system == "iOS" ? Device::ios : Device::desktop;
}

Window::Window(Device device, const Catalogue& catalogue, Journal& journal)
    : video_{open_video()}, device_{device}, journal_{journal}, window_{open_window()}
{
    SDL_SetWindowMinimumSize(window_.get(), SMALLEST_WIDTH, SMALLEST_HEIGHT);
    // A missing picture or unreadable file just leaves the default icon. SDL copies the pixels, so
    // they can be freed here.
    if (const Picture* icon = catalogue.find("spr_icon"))
        if (const SurfacePtr pixels = load_png(catalogue.picture_file(*icon, 0)))
            SDL_SetWindowIcon(window_.get(), pixels.get());
}

Size Window::display_size() const
{
    if (device_ != native_device())
        return PHONE;
    const SDL_Rect screen = screen_bounds();
    return {static_cast<double>(screen.w), static_cast<double>(screen.h)};
}

std::uint64_t Window::entropy()
{
    // The cast comes before the shift, as shifting a 32-bit value by 32 is undefined. The random
    // bits fill the upper half and the counter varies the lower.
    return static_cast<std::uint64_t>(std::random_device{}()) << 32 ^ SDL_GetPerformanceCounter();
}

int Window::clock_seconds() const
{
    return static_cast<int>(std::time(nullptr) % 60);
}

Size Window::window_size() const
{
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void Window::set_window_size(Size size)
{
    SDL_SetWindowSize(window_.get(), static_cast<int>(size.width), static_cast<int>(size.height));
}

void Window::set_window_position(Point corner)
{
    const SDL_Rect screen = screen_bounds();
    // The corner counts from the first display's own corner, which need not be at zero when there
    // are several.
    SDL_SetWindowPosition(window_.get(), screen.x + static_cast<int>(corner.x), screen.y + static_cast<int>(corner.y));
}

void Window::open_url(std::string_view url)
{
    if (!may_open(url))
        return;
    // Recorded before the attempt, so the journal has the address even if nothing opens.
    journal_.record(Journal::Kind::url, url);
    SDL_OpenURL(std::string{url}.c_str());
}

} // namespace kiv
