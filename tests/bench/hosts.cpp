/*
 * Runs the game for the benchmark in two ways, in a real window and without one, with the
 * automatic player supplying one touch before each frame. In the window the touch becomes SDL
 * events in window coordinates, and the clock covers taking the events, the game's step and
 * presenting, but not the sleep. Without a window the touch goes straight to the input in room
 * coordinates, and only the game's step is timed. Both count their frames, and the windowed one
 * also counts hitches and can tell on standard error what made a frame slow.
 */
#include "bench/hosts.h"

#include "bench/measure.h"
#include "driver/report.h"
#include "framework/save/save_file.h"

#include <fmt/format.h>

namespace kiv::bench {
namespace {

// Hands back the storage it was given, so that a constructor's initializer list can put the save
// in place before anything reads the folder.
FileStorage& with_save(FileStorage& storage, const std::string& save)
{
    if (storage.write(SAVE_FILE, save))
        throw std::runtime_error{"cannot write the save file for the benchmark"};
    return storage;
}

MemoryStorage with_save(const std::string& save)
{
    MemoryStorage storage;
    storage.files[std::string{SAVE_FILE}] = save;
    return storage;
}

/// A frame that takes longer than this is told of, with KIV_BENCH_TELL set.
constexpr double SLOW_FRAME_MS = 10;
/// A frame that takes longer misses the display's next refresh and the one after: the player sees it stand still.
constexpr double HITCH_MS = 33;

bool tells_slow_frames()
{
    static const bool tells = std::getenv("KIV_BENCH_TELL") != nullptr;
    return tells;
}

} // namespace

// Members are built in the order the class declares them, and each needs the one before: the save
// is written while behind_ is being made, ahead of the machine and the game that are built on it.
WindowedGame::WindowedGame(const Catalogue& catalogue, const std::filesystem::path& storage, const std::string& save,
                           std::uint64_t seed)
    : storage_{storage}, behind_{with_save(storage_, save)}, machine_{catalogue, behind_, Device::desktop},
      game_{machine_.platform()}, hands_{seed}
{
}

double WindowedGame::frame()
{
    ++frames_;
    // The window draws its texts without a record of them, so the player goes by the objects alone.
    send(hands_.next(
        [&] { return describe_game(world(), world().frame(), machine_.platform().messages, Json::array()); }));
    const Clock::time_point start = Clock::now();
    if (!machine_.take_events(world().view.area))
        throw std::runtime_error{"the window was closed"};
    // All three readings count from the same start, so a stage's own time is a difference:
    // readings of 2, 9 and 12 ms mean 2 for events, 7 for the game and 3 for presenting.
    const double events = milliseconds_since(start);
    game_.frame();
    const double game = milliseconds_since(start);
    machine_.present();
    const double took = milliseconds_since(start);
    // Keeps only the kinds not seen before: if kinds 1 and 2 are drawn and 1 is known, 2 is left.
    // The record grows in quick frames too, or a later slow frame would be blamed on an old kind.
    const DrawingKinds first_drawn = machine_.renderer().kinds_drawn() & ~kinds_drawn_;
    kinds_drawn_ |= first_drawn;
    // A frame of 40 ms counts when it shows a picture, but not when it is blank.
    const bool hitch = took > HITCH_MS && !frame_blank();
    hitches_ += hitch;
    if (tells_slow_frames() && took > SLOW_FRAME_MS) {
        fmt::print(stderr, "{} in {}: {:.1f} ms, of which events {:.1f}, the game {:.1f}, presenting {:.1f}\n",
                   hitch ? "HITCH" : "slow frame", room_name(world().room()), took, events, game - events, took - game);
        const PictureCache& pictures = machine_.renderer().pictures();
        for (const auto& [picture, frame, decoding, uploading, ahead] : pictures.loaded_this_frame())
            fmt::print(stderr, "  {}: {} {} ({:.1f} ms decoding, {:.1f} uploading)\n",
                       ahead ? "made ready" : "first drawn", picture->sprite.name(), frame, decoding, uploading);
        for (std::size_t i = 0; i < first_drawn.size(); ++i)
            if (first_drawn[i])
                fmt::print(stderr, "  first drawn: {}\n", ALL_DRAWING_KINDS[i].name());
        fmt::print(stderr, "  {:.1f} MB of pictures, {} waiting to be made ready, {} made ready in vain\n",
                   pictures.bytes() / 1048576.0, pictures.waiting(), pictures.wasted());
    }
    // The game's threads, decoding pictures ahead and writing saves, work on while it sleeps.
    machine_.sleep();
    // Asked after the sleep, so that memory taken by the threads meanwhile is in the peak.
    if (tells_slow_frames())
        tell_peak();
    return took;
}

void WindowedGame::tell_peak()
{
    constexpr double STEP_MB = 1;
    const double peak = memory_mb("VmHWM");
    // Small rises are held back until they add up: after 100 MB was told, 100.6 is silent and 101
    // is told.
    if (peak < told_peak_mb_ + STEP_MB)
        return;
    told_peak_mb_ = peak;
    const PictureCache& pictures = machine_.renderer().pictures();
    fmt::print(stderr, "peak {:.1f} MB in {}: {:.1f} MB of pictures, {} waiting to be made ready;", peak,
               room_name(world().room()), pictures.bytes() / 1048576.0, pictures.waiting());
    for (const PictureCache::FirstLoad& load : pictures.loaded_this_frame())
        fmt::print(stderr, " {}{}", load.ahead ? "" : "drawn ", load.picture->sprite.name());
    fmt::print(stderr, "\n");
}

Point WindowedGame::in_window(Point in_room)
{
    // As the renderer places the view: as large as it fits, in the middle of the window.
    const Box& view = world().view.area;
    const Size window = machine_.platform().system.window_size();
    // The tighter side sets the scale and the other gets equal margins. A view of 400 by 300 in a
    // window of 1000 by 600 has density 2 and 100 to spare on the left, so a point 50 right of the
    // view's edge lands at x 200.
    const double density = std::min(window.width / view.width(), window.height / view.height());
    return {(window.width - view.width() * density) / 2 + (in_room.x - view.left) * density,
            (window.height - view.height() * density) / 2 + (in_room.y - view.top) * density};
}

void WindowedGame::send(const Touch& touch)
{
    if (touch.kind == Touch::none)
        return;
    const Point at = in_window(touch.at);
    SDL_Event event{};
    if (touch.kind != Touch::release) {
        // The mouse comes to the place before it presses; held down, it drags.
        event.type = SDL_MOUSEMOTION;
        event.motion.state = touch.kind == Touch::move ? SDL_BUTTON_LMASK : 0;
        event.motion.x = static_cast<Sint32>(at.x);
        event.motion.y = static_cast<Sint32>(at.y);
        // SDL copies the event into its queue, so the same variable can be cleared and filled
        // again for the button.
        SDL_PushEvent(&event);
        if (touch.kind == Touch::move)
            return;
        event = {};
    }
    event.type = touch.kind == Touch::press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = touch.kind == Touch::press ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(at.x);
    event.button.y = static_cast<Sint32>(at.y);
    SDL_PushEvent(&event);
}

HeadlessGame::HeadlessGame(const Catalogue& catalogue, const std::string& save, std::uint64_t seed)
    : storage_{with_save(save)}, host_{catalogue, storage_, {.seed = seed}}, game_{host_.platform()}, hands_{seed}
{
}

void HeadlessGame::frame()
{
    const Touch touch = hands_.next([&] { return describe_game(world(), host_); });
    if (touch.kind == Touch::press)
        host_.input.pointer_down(touch.at);
    else if (touch.kind == Touch::move)
        host_.input.pointer_move(touch.at);
    else if (touch.kind == Touch::release)
        host_.input.pointer_up();
    ++host_.journal.frame;
    ++frames_;
    const Clock::time_point start = Clock::now();
    game_.frame();
    // The clock starts after the touch has been chosen and passed on, so the sum holds the game's
    // work alone.
    game_milliseconds_ += milliseconds_since(start);
}

} // namespace kiv::bench
