/*
 * Starts the analytics service with the device's key, and flattens each event's parameters into
 * one text that goes to both the log and the service.
 */
#include "services/analytics/analytics.h"

#include "framework/util/log.h"

namespace kiv {

void ctr_analytics::on_create()
{
    persistent = true;
    const Platform& platform = world().platform();
    platform.services.analytics().start(platform.settings.analytics_key.on(world().device()));
}

void send_analytics(const World& world, std::string_view event, const AnalyticsParameters& parameters)
{
    // Keys and values alternate: {{"Action", "End"}, {"Level", 3}} becomes "Action,End,Level,3".
    std::string text;
    for (const auto& [key, value] : parameters)
        text.append(text.empty() ? "" : ",").append(key).append(",").append(value);
    log(world, "Analytics: ", event, text.empty() ? "" : " ", text);
    world.platform().services.analytics().send(event, text);
}

} // namespace kiv
