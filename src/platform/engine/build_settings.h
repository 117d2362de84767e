#pragma once

#include "platform/engine/system.h"

#include <map>
#include <string>

namespace kiv {

enum class BuildProfile { debug, development, production };

/// Android has a value of its own; every other system takes that of iOS.
struct PerDevice {
    std::string android;
    std::string ios;

    const std::string& on(Device device) const { return device == Device::android ? android : ios; }
};

/// Where the credits' buttons lead.
struct Links {
    std::string developer = "https://example.com/developer";
    std::string credited_firm = "https://example.com/credited-firm";
    std::string publisher = "https://example.com/publisher";
    PerDevice store_review{"https://example.com/android/kiv-cricket", "https://example.com/ios/kiv-cricket/review"};
    std::string social_game = "https://example.com/social/kiv-cricket";
    std::string social_developer = "https://example.com/social/developer";
};

/// The ids of achievements and leaderboards, by the game's names for them.
using ServiceIds = std::map<std::string, std::string, std::less<>>;
ServiceIds default_android_service_ids();

/// Everything that is fixed for a build. The values below are those of the shipped game.
struct BuildSettings {
    BuildProfile BUILD_PROFILE = BuildProfile::production;
    /// Frames a second: 60 or 30.
    int room_speed = 60;

    // Placeholders of the right form: the stand-ins accept any.
    PerDevice ad_app_id{"000000000000000000000a01", "000000000000000000000a02"};
    PerDevice ad_app_signature{"0000000000000000000000000000000000000b01", "0000000000000000000000000000000000000b02"};
    PerDevice analytics_key{"KIVANDROID0000000001", "KIVIOS00000000000002"};
    ServiceIds android_service_ids = default_android_service_ids();

    Links links;

    /// The game service's id for an achievement or a leaderboard: issued by it on Android, elsewhere the name itself.
    /// Empty when none was issued.
    std::string_view service_id(Device device, std::string_view name) const;
};

} // namespace kiv
