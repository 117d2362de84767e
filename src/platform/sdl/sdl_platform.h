#pragma once

#include "platform/engine/platform.h"
#include "platform/sdl/console_journal.h"
#include "platform/sdl/frame_clock.h"
#include "platform/sdl/performance_overlay.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/window.h"
#include "platform/standins/standins.h"

namespace kiv {

/// A real machine: a window, a sound card and a clock. A frame is take_events, the game's frame, present and sleep.
class SdlPlatform {
public:
    /// Throws std::runtime_error when there is no display.
    SdlPlatform(const Catalogue& catalogue, Storage& storage, Device device, const BuildSettings& settings = {});

    const Platform& platform() const { return platform_; }
    const SdlRenderer& renderer() const { return renderer_; }

    /// `view` is the part of the room on screen. False when the player has closed the game.
    bool take_events(const Box& view);
    void present();
    /// Sleeps until the next frame is due.
    void sleep();

private:
    void handle_system_event(const SDL_Event& event);
    /// Lets the display's refreshes pace the frames where they can, and the clock elsewhere.
    void choose_pacing();
    void set_background(bool away);

    BuildSettings settings_;
    ConsoleJournal journal_;
    Window window_;
    SdlRenderer renderer_;
    std::unique_ptr<Audio> audio_;
    Input input_;
    SdlInput sdl_input_;
    MessageQueue messages_{journal_};
    StandIns services_;
    PerformanceOverlay overlay_;
    FrameClock::Clock::time_point frame_began_ = FrameClock::Clock::now();
    /// When this frame took its events.
    FrameClock::Clock::time_point events_taken_ = frame_began_;
    FrameClock clock_{settings_.room_speed, frame_began_};
    bool paced_by_display_ = false;
    /// Frames in a row that came much sooner than due while the display was to pace them.
    int early_frames_ = 0;
    Size view_;
    bool shown_ = false;
    Platform platform_;
};

} // namespace kiv
