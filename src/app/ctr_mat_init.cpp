/*
 * Brings up the services, the saved career and the long-lived controllers when the first room is
 * entered, then leaves for the splash. The work is one fixed sequence in on_create, which hands
 * the controllers to create_controllers and the desktop window to place_window. The objects find
 * each other through the world that each is given, not through members kept here.
 */
#include "app/ctr_mat_init.h"

#include "career/progression/hall_of_fame.h"
#include "career/teams/team_queue.h"
#include "framework/boot/ctr_mat_os_paused.h"
#include "framework/boot/randomize.h"
#include "framework/events/ctr_mat_event_queue.h"
#include "framework/save/ctr_mat_data.h"
#include "framework/screen/ctr_mat_scale.h"
#include "framework/screen/screenshake.h"
#include "framework/sound/sound.h"
#include "framework/ui/ctr_pause.h"
#include "framework/ui/touch.h"
#include "framework/ui/transition.h"
#include "framework/util/instances.h"
#include "framework/util/profile.h"
#include "match/table/decks.h"
#include "services/achievements/achievements.h"
#include "services/achievements/leaderboards.h"
#include "services/ads/ctr_ads.h"
#include "services/analytics/analytics.h"
#include "services/purchases/ctr_mat_iap.h"

namespace kiv {

void ctr_mat_init::on_create()
{
    create<ctr_ads>(world());
    start_ad_network(world());

    scr_init_player_deck(world());
    scr_init_team_queue(world());
    sign_in_to_game_service(world());
    create_achievements(world());
    create<ctr_mat_data>(world());
    retire_if_career_finished(world());

    mat_randomize(world());
    create_controllers();
    world().platform().system.show_performance_overlay(mat_is_debug(world()));
    // The overlay and the room change wait a frame, so they come after everything in this method,
    // the placing of the window included.
    after(1_frames, [this] {
        create<obj_bg_black_overlay>(world());
        world().room_goto(rm_splash);
    });
    if (!mat_device_is_touch(world()))
        place_window();
}

void ctr_mat_init::create_controllers()
{
    create<ctr_mat_touch>(world());
    create<ctr_mat_scale>(world());
    create<ctr_mat_event_queue>(world());
    create<ctr_pause>(world());
    create<ctr_mat_screenshake>(world());
    create<ctr_analytics>(world());
    create<ctr_sound_queue>(world());
    create<ctr_mat_os_paused>(world());
    create<ctr_mat_iap>(world());
}

void ctr_mat_init::place_window()
{
    System& system = world().platform().system;
    // Centred across the display and 30 from its top: a window 480 wide on a display of 1920 gets
    // x = 720.
    system.set_window_position({(system.display_size().width - system.window_size().width) / 2, 30});
}

} // namespace kiv
