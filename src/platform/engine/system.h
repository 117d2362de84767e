#pragma once

#include "platform/engine/geometry.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace kiv {

enum class Device { desktop, android, ios };

constexpr std::optional<Device> device_named(std::string_view name)
{
    if (name == "desktop")
        return Device::desktop;
    if (name == "android")
        return Device::android;
    if (name == "ios")
        return Device::ios;
    return std::nullopt;
}

/// The machine that the game runs on.
class System {
public:
    virtual ~System() = default;

    virtual Device device() const = 0;
    /// In pixels.
    virtual Size display_size() const = 0;
    virtual bool in_background() const = 0;

    /// A number that differs from launch to launch.
    virtual std::uint64_t entropy() = 0;
    /// The seconds field of the local time, 0 to 59.
    virtual int clock_seconds() const = 0;

    virtual Size window_size() const = 0;
    virtual void set_window_size(Size size) = 0;
    virtual void set_window_position(Point corner) = 0;
    virtual void show_performance_overlay(bool shown) = 0;

    virtual void open_url(std::string_view url) = 0;

    bool can_vibrate() const { return device() != Device::desktop; }
};

} // namespace kiv
