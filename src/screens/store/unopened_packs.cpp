/*
 * Queues bought packs and shows them one at a time: receive_pack() adds at the back,
 * show_next_pack() displays the front one without removing it, and finish_pack() removes it once
 * its cards have been shown.
 */
#include "screens/store/unopened_packs.h"

#include "framework/util/instances.h"
#include "screens/store/card_reveal.h"
#include "screens/store/menu_iap_store.h"
#include "screens/store/obj_iap_bought_popup.h"

namespace kiv {
namespace {

struct UnopenedPacks {
    std::deque<GrantedPack> waiting;
};

} // namespace

void receive_pack(World& world, const GrantedPack& pack)
{
    world.state<UnopenedPacks>().waiting.push_back(pack);
    show_next_pack(world);
    mat_menu_exit<menu_iap_store>(world);
}

void show_next_pack(World& world)
{
    const auto& waiting = world.state<UnopenedPacks>().waiting;
    const bool between_innings = world.room() == rm_pregame || world.room() == rm_game_mode;
    if (!waiting.empty() && between_innings && !world.exists<obj_iap_bought_popup, ctr_card_display>())
        create<obj_iap_bought_popup>(world, waiting.front());
}

void finish_pack(World& world)
{
    auto& waiting = world.state<UnopenedPacks>().waiting;
    waiting.pop_front();
    if (waiting.empty())
        return world.room_goto(rm_pregame);
    // The display has to go first: while one exists, show_next_pack() does not open another pack.
    world.destroy<ctr_card_display>();
    show_next_pack(world);
}

} // namespace kiv
