#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

namespace kiv {

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void start(std::string_view key) = 0;
    /// `parameters` is keys and values in turn, joined by commas; it may be empty.
    virtual void send(std::string_view event, std::string_view parameters) = 0;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// The activity option that offers every app that takes a picture.
    static constexpr int ALL_ACTIVITIES = 1;

    /// What the player does with it is not reported.
    virtual void open(const std::filesystem::path& image, std::string_view text, int activity_option) = 0;
};

class ReviewPrompt {
public:
    virtual ~ReviewPrompt() = default;

    /// True when the store showed its prompt.
    virtual bool request() = 0;
};

class Vibration {
public:
    virtual ~Vibration() = default;

    virtual void vibrate(std::chrono::milliseconds duration) = 0;
};

class Network {
public:
    virtual ~Network() = default;

    virtual bool connected() const = 0;
};

} // namespace kiv
