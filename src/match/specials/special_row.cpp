/*
 * Turns the special kinds chosen for an innings into cards on the table, and passes match events
 * on to what lies there. Passive cards, bar the super shield, come into play as they are dealt. A
 * kind may be in the list or on the table, so a lookup has to ask both. The event functions walk
 * the instances of a type, so with none in the world they do nothing.
 */
#include "match/specials/special_row.h"

#include "career/innings.h"
#include "framework/ui/presets.h"
#include "framework/util/log.h"
#include "match/specials/card_panel.h"
#include "match/specials/obj_card_special.h"
#include "match/specials/special_actions.h"

namespace kiv {

bool PassiveSlots::holds(SpecialKind kind) const
{
    // An empty place fails the first test, so a card is read only where there is one.
    return std::ranges::any_of(passiveCards, [kind](const auto& card) { return card && card->special == kind; });
}

void PassiveSlots::take(obj_card_special& card)
{
    // Places are numbered from 1: a card put at index 0 goes to special_slot_x(1). With all three
    // taken the loop leaves this at 3.
    int slot = COUNT;
    for (int i = 0; i < COUNT; ++i) {
        if (!passiveCards[i]) {
            passiveCards[i] = card;
            slot = i + 1;
            break;
        }
    }
    card.x = special_slot_x(slot);
    card.y = SPECIAL_ROW_Y;
}

void deal_special_cards(World& world)
{
    std::vector<SpecialKind>& chosen = current_innings(world).specialCardsChosen;
    while (!chosen.empty()) {
        const SpecialKind kind = chosen.front();
        // The kind leaves the list before its card is made, so the size is the number still to
        // come and gives the slot: of three kinds the first goes to slot 2 and the last to slot 0.
        chosen.erase(chosen.begin());
        obj_card_special& card =
            world.create<obj_card_special>(special_slot_x(static_cast<int>(chosen.size())), SPECIAL_ROW_Y, kind);
        log(world, "Dealing special card = ", card.sprite_index.name());
        // A super shield waits for a tap, so that the player chooses its five overs.
        if (scr_special_is_passive_card(kind) && kind != SPECIAL_SUPER_SHIELD)
            card.use();
    }
}

bool scr_slot_has_special_card(World& world, SpecialKind kind)
{
    const auto is_kind = [kind](const obj_card_special& card) { return card.special == kind; };
    return std::ranges::any_of(world.all<obj_card_special>(), is_kind) ||
           std::ranges::count(current_innings(world).specialCardsChosen, kind) > 0;
}

void celebrate_overthrow(World& world)
{
    for (obj_card_special& card : world.all<obj_card_special>())
        if (card.special == SPECIAL_OVERTHROWS)
            TweenWiggle(card, 2, 8, 0.1s);
}

void sweep_new_over(World& world)
{
    for (obj_special_action_supershield& shield : world.all<obj_special_action_supershield>())
        shield.sweep_again();
    for (obj_special_action_supersafe& safe : world.all<obj_special_action_supersafe>())
        safe.sweep_again();
}

void close_card_panel(World& world)
{
    world.destroy<obj_20OBgame_special_scroll>();
}

void specials_see_over_bowled(World& world)
{
    for (obj_special_action_supershield& shield : world.all<obj_special_action_supershield>())
        shield.count_over();
    for (obj_special_action_superreveal& reveal : world.all<obj_special_action_superreveal>())
        reveal.end_later();
}

void clear_special_card_sparkles(World& world)
{
    for (obj_card_special& card : world.all<obj_card_special>())
        card.clear_sparkle();
}

void use_up_overthrows(World& world)
{
    for (obj_card_special& card : world.all<obj_card_special>())
        card.use_up_overthrows();
}

} // namespace kiv
