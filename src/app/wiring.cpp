#include "app/wiring.h"

#include "career/career_signals.h"
#include "framework/util/instances.h"
#include "services/achievements/achievements.h"
#include "services/analytics/career_events.h"

namespace kiv {
namespace {

void connect_career_to_services(World& world)
{
    CareerSignals& career = world.state<CareerSignals>();
    career.all_specials_received.connect([&world] { mat_achievement_unlock(world, ach_unlock_all_specials); });
    career.new_series.connect([&world] { create<ana_made_it_to_series>(world); });
}

} // namespace

void connect_layers(World& world)
{
    connect_career_to_services(world);
}

} // namespace kiv
