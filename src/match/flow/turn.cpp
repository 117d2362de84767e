/*
 * Turns taps on cards into a turn. The first pick starts the meters and queues the start of the
 * timers; the second pauses them, closes the table and queues the judging of the pair. The picks
 * are kept in the world's table, and which of them are set decides what a tap means.
 */
#include "match/flow/turn.h"

#include "career/innings.h"
#include "framework/sound/sound.h"
#include "match/flow/eve_check_match.h"
#include "match/flow/table_events.h"
#include "match/hud/popups/obj_popup_free_hit.h"
#include "match/hud/tutorial/tutorial.h"
#include "match/meters/meter_events.h"
#include "match/meters/obj_ui_meter.h"
#include "match/table/table.h"

namespace kiv {
namespace {

void pick_first(World& world, obj_card& card)
{
    // Clears the events left over from before the tap. It has to precede the queueing of the
    // timers' start below, which it would otherwise remove too.
    mat_event_destroy_all(world);
    table(world).firstCard = card;
    card.scr_card_flip_to_front();
    mat_sound_play(world, SND_CARD_FLIP_FIRST);
    for (obj_ui_meter& meter : world.all<obj_ui_meter>())
        meter.begin_turn();
    mat_event_create<eve_timers_start>(world, 2, QUEUED);
}

void pick_second(World& world, const Handle<obj_card>& first, obj_card& card)
{
    table(world).secondCard = card;
    card.scr_card_flip_to_front();
    mat_sound_play(world, SND_CARD_FLIP_SECOND);
    // The tutorial needs both face values, so it is skipped if the first card is gone. The rest of
    // the turn goes on.
    if (first)
        show_tutorial_for_pair(world, first->faceValue, card.faceValue);
    if (innings(world).nextBowlFreeHit)
        for (obj_popup_free_hit& popup : world.all<obj_popup_free_hit>())
            popup.close();
    // The pause and the deactivation stay out of the queue, while the judging takes its place in
    // it.
    mat_event_create<eve_timers_pause>(world, 0, UNQUEUED);
    mat_event_create<eve_cards_deactivate_all>(world, 0, UNQUEUED);
    mat_event_create<eve_check_match>(world, 40, QUEUED);
}

} // namespace

void pick_card(obj_card& card)
{
    World& world = card.world();
    for (obj_ui_meter& meter : world.all<obj_ui_meter>())
        meter.animationHowzat = false;
    const Table& picks = table(world);
    // A second tap on the first card changes no pick, and neither does a tap once both are set.
    if (!picks.firstCard)
        pick_first(world, card);
    else if (!picks.secondCard && !picks.firstCard->is(card))
        pick_second(world, *picks.firstCard, card);
}

} // namespace kiv
