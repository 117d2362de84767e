#pragma once

#include "platform/engine/services/answer_queue.h"

#include <string>
#include <string_view>

namespace kiv {

enum class AdFormat { interstitial, video };

enum AdLocation { AD_LOCATION_INTERSTITIAL = 113, AD_LOCATION_VIDEO = 114 };

/// A network may send other kinds too.
enum AdEvent : int {
    AD_EVENT_INTERSTITIAL_DISPLAYED = 901,
    AD_EVENT_INTERSTITIAL_CACHED = 902,
    AD_EVENT_INTERSTITIAL_LOAD_FAILED = 903,
    AD_EVENT_INTERSTITIAL_DISMISSED = 904,
    AD_EVENT_INTERSTITIAL_CLOSED = 905,
    AD_EVENT_INTERSTITIAL_CLICKED = 906,
    AD_EVENT_VIDEO_DISPLAYED = 913,
    AD_EVENT_VIDEO_CACHED = 914,
    AD_EVENT_VIDEO_LOAD_FAILED = 915,
    AD_EVENT_VIDEO_DISMISSED = 916,
    AD_EVENT_VIDEO_CLOSED = 917,
    AD_EVENT_VIDEO_CLICKED = 918,
    AD_EVENT_VIDEO_COMPLETED = 919,
    AD_EVENT_INITIALIZED = 920,
    AD_EVENT_INIT_FAILED = 921,
};

struct AdAnswer {
    AdEvent kind;
    /// Of the failures.
    std::string error{};
    /// Of AD_EVENT_VIDEO_COMPLETED.
    int reward = 0;
    /// Of AD_EVENT_INITIALIZED: whether the network is ready.
    bool status = false;
};

/// A format and the place in the game where it is shown.
struct AdPlacement {
    AdFormat format;
    AdLocation location;
};

inline constexpr AdPlacement INTERSTITIAL_AD{AdFormat::interstitial, AD_LOCATION_INTERSTITIAL};
inline constexpr AdPlacement VIDEO_AD{AdFormat::video, AD_LOCATION_VIDEO};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void start(std::string_view app_id, std::string_view app_signature) = 0;
    /// From now on the network replaces every ad that is used up.
    virtual void enable_automatic_caching() = 0;
    virtual bool has_internet() const = 0;

    virtual bool is_cached(AdPlacement ad) const = 0;
    virtual void cache(AdPlacement ad) = 0;
    virtual void show(AdPlacement ad) = 0;

    AnswerQueue<AdAnswer> answers;
};

} // namespace kiv
