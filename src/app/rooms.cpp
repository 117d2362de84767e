/*
 * Turns a room's number into the objects that stand in it. The world is given build_room when it
 * is made; that furnishes the room and then asks the renderer to load ahead the pictures that the
 * room and its successors need.
 */
#include "app/rooms.h"

#include "app/ctr_mat_init.h"
#include "app/readying.h"
#include "framework/screen/obj_room_backdrop.h"
#include "match/flow/ctr_game.h"
#include "screens/characters/menu_characters.h"
#include "screens/modes/ctr_game_mode.h"
#include "screens/options/menu_options.h"
#include "screens/pregame/menu_pregame.h"
#include "screens/profile/menu_profile_create.h"
#include "screens/start/menu_start_screen.h"
#include "screens/start/obj_splash.h"
#include "services/ads/obj_ad_transition.h"

namespace kiv {
namespace {

/// A backdrop, and in front of it one instance of each class, in order.
template <class... Contents>
void furnish(World& world, const Sprite& backdrop = {})
{
    // A room that names no sprite, such as rm_splash or rm_main, gets no backdrop object. Where
    // there is one, it is created before the contents.
    if (backdrop)
        world.create<obj_room_backdrop>(0, 0, backdrop);
    (world.create<Contents>(0, 0), ...);
}

void furnish_room(World& world, Room room)
{
    switch (room) {
    case rm_init: return furnish<ctr_mat_init>(world);

    case rm_splash: return furnish<obj_splash>(world);
    case rm_startscreen: return furnish<menu_start_screen>(world, "bg_start");
    case rm_profile_create: return furnish<menu_profile_create>(world, "bg_menu");
    case rm_characters: return furnish<menu_characters>(world, "bg_menu");

    case rm_options: return furnish<menu_options>(world, "bg_menu");

    case rm_game_mode: return furnish<ctr_game_mode>(world, "bg_menu");
    case rm_pregame: return furnish<menu_pregame>(world, "bg_menu");

    case rm_main: return furnish<ctr_game>(world);
    case rm_20_OB: return furnish<ctr_game_20OB>(world);

    case rm_ad_transition: return furnish<obj_ad_transition>(world);
    }
}

} // namespace

void build_room(World& world, Room room)
{
    furnish_room(world, room);
    // This must follow the furnishing: for a match room, pictures_to_ready looks in the world for
    // a par_match_controller and lists its ground only if it finds one.
    world.platform().renderer.ready(pictures_to_ready(world, room));
}

} // namespace kiv
