#pragma once

#include "platform/engine/platform.h"
#include "platform/headless/recording_journal.h"
#include "platform/headless/recording_renderer.h"
#include "platform/headless/silent_audio.h"
#include "platform/standins/standins.h"

#include <optional>

namespace kiv {

struct HeadlessOptions {
    Device device = Device::desktop;
    /// 1920 by 1080 for a desktop and 1080 by 1920 for a phone, unless given.
    std::optional<Size> display{};
    BuildProfile profile = BuildProfile::production;
    int room_speed = 60;
    /// Stands in for every source of chance, the clock included.
    std::uint64_t seed = 1;
};

/// A machine without a window, a sound card or a clock.
class HeadlessPlatform final : private System {
public:
    HeadlessPlatform(const Catalogue& catalogue, Storage& storage, const HeadlessOptions& options);

    const Platform& platform() const { return platform_; }

    /// Sends the app away, which loses every surface, or brings it back.
    void set_background(bool away);

    BuildSettings settings;
    RecordingJournal journal;
    RecordingRenderer renderer;
    SilentAudio audio;
    Input input;
    MessageQueue messages{journal};
    StandIns services;

private:
    Device device() const override { return device_; }
    Size display_size() const override { return display_; }
    bool in_background() const override { return in_background_; }
    std::uint64_t entropy() override { return seed_; }
    int clock_seconds() const override { return static_cast<int>(seed_ % 60); }
    Size window_size() const override { return window_; }
    void set_window_size(Size size) override { window_ = size; }
    void set_window_position(Point) override {}
    void show_performance_overlay(bool) override {}
    void open_url(std::string_view url) override;

    Device device_;
    Size display_;
    Size window_;
    std::uint64_t seed_;
    bool in_background_ = false;
    Platform platform_;
};

} // namespace kiv
