#pragma once

#include "platform/engine/catalogue.h"
#include "platform/engine/journal.h"
#include "platform/engine/system.h"
#include "platform/sdl/sdl.h"

namespace kiv {

/// The game's window and the machine behind it. On a desktop it can stand in for a phone.
class Window final : public System {
public:
    /// Stays hidden until show(), so that the game can size and place it. Throws std::runtime_error without a display.
    Window(Device device, const Catalogue& catalogue, Journal& journal);

    SDL_Window& get() const { return *window_; }
    void show() { SDL_ShowWindow(window_.get()); }
    void set_background(bool away) { in_background_ = away; }
    bool shows_performance() const { return shows_performance_; }

    Device device() const override { return device_; }
    Size display_size() const override;
    bool in_background() const override { return in_background_; }
    std::uint64_t entropy() override;
    int clock_seconds() const override;
    Size window_size() const override;
    void set_window_size(Size size) override;
    void set_window_position(Point corner) override;
    void show_performance_overlay(bool shown) override { shows_performance_ = shown; }
    void open_url(std::string_view url) override;

private:
    Subsystem video_;
    Device device_;
    Journal& journal_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    bool in_background_ = false;
    bool shows_performance_ = false;
};

/// What this machine really is.
Device native_device();

} // namespace kiv
