/*
 * Joins signals raised in the career, framework and match code to the screens, services and
 * picture loading that answer them. Each connection is made on signal state that belongs to one
 * world, so connect_layers has to run for every new world, before its first room is entered. The
 * handlers hold that world by reference.
 */
#include "app/wiring.h"

#include "app/readying.h"
#include "career/career_signals.h"
#include "framework/events/generic_events.h"
#include "framework/ui/ctr_pause.h"
#include "framework/ui/transition.h"
#include "framework/util/instances.h"
#include "match/flow/innings_end.h"
#include "match/flow/table_events.h"
#include "match/specials/special_row.h"
#include "screens/options/menu_options.h"
#include "screens/pregame/text_pregame_series_number.h"
#include "screens/store/unopened_packs.h"
#include "screens/summary/menu_game_summary.h"
#include "services/achievements/achievements.h"
#include "services/analytics/career_events.h"

namespace kiv {
namespace {

void connect_transitions_to_readying(World& world)
{
    // Both signals pass the room that is to come, and the renderer gets two lists for it: what its
    // first frame shows, then what it readies once entered. If no par_match_controller is in the
    // world at that moment, the second list lacks the ground, but for a match room the first still
    // names the skies, the pitch and the team's background.
    const auto foresee = [&world](Room room) {
        world.platform().renderer.foresee(pictures_first_shown(world, room), pictures_to_ready(world, room));
    };
    world.state<obj_transition::Signals>().starting.connect(foresee);
    world.state<eve_room_goto::Signals>().coming.connect(foresee);
    world.state<MatchSignals>().innings_finished.connect(
        [&world] { world.platform().renderer.ready(pictures_after_innings(world)); });
}

void connect_career_to_services(World& world)
{
    CareerSignals& career = world.state<CareerSignals>();
    career.all_specials_received.connect([&world] { mat_achievement_unlock(world, ach_unlock_all_specials); });
    career.new_series.connect([&world] { create<ana_made_it_to_series>(world); });
}

void connect_framework_to_match(World& world)
{
    world.state<eve_wait_object_not_exist::Signals>().activate_cards.connect(
        [&world] { mat_event_create<eve_cards_activate_all>(world, 1, UNQUEUED); });
    world.state<ctr_pause::Signals>().pausing.connect([&world] { clear_special_card_sparkles(world); });
}

void connect_pregame_and_store(World& world)
{
    world.state<CareerSignals>().series_set_up.connect([&world] {
        // Goes over whatever titles exist, so the signal does nothing here when no such title is
        // in the world.
        for (text_pregame_series_number& title : world.all<text_pregame_series_number>())
            title.update();
    });
    world.state<PurchaseSignals>().pack_granted.connect(
        [&world](const GrantedPack& pack) { receive_pack(world, pack); });
}

void connect_pause_to_options(World& world)
{
    world.state<ctr_pause::Signals>().paused.connect([&world] { open_pause_menu(world); });
    // A retirement ends the innings from inside the pause menu, which must then make way for the summary.
    world.state<MatchSignals>().innings_finished.connect([&world] { close_pause_menu(world); });
}

void connect_match_to_summary(World& world)
{
    // In either match room: the table is cleared and the innings counted.
    world.state<MatchSignals>().innings_finished.connect([&world] { open_game_summary(world); });
}

} // namespace

void connect_layers(World& world)
{
    connect_career_to_services(world);
    // innings_finished gets three handlers in all, from this call, connect_pause_to_options and
    // connect_match_to_summary. Moving any of these calls changes the order in which the handlers
    // are connected.
    connect_transitions_to_readying(world);
    connect_framework_to_match(world);
    connect_pregame_and_store(world);
    // The pause menu closes before the summary opens.
    connect_pause_to_options(world);
    connect_match_to_summary(world);
}

} // namespace kiv
