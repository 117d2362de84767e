/*
 * Declares the instance that starts analytics and the key and value pairs that events carry, in
 * the order they are listed.
 */
#pragma once

#include "platform/engine/world.h"

namespace kiv {

/// Starts the analytics service.
class ctr_analytics final : public Instance {
    void on_create() override;
};

struct AnalyticsParameter {
    AnalyticsParameter(std::string_view name, std::string_view text) : key{name}, value{text} {}
    AnalyticsParameter(std::string_view name, int number) : key{name}, value{std::to_string(number)} {}

    // A view, so the name must outlive the parameter, as a literal does; the value is a copy of
    // its own.
    std::string_view key;
    std::string value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// `send_analytics(world, "CreateCharacter", {{"UserTeam", "India"}, {"UserSkin", 1}})`
void send_analytics(const World& world, std::string_view event, const AnalyticsParameters& parameters = {});

} // namespace kiv
