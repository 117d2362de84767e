#include "match/flow/ctr_game_gui.h"

#include "career/series/series.h"
#include "framework/sound/sound.h"
#include "framework/util/drawing.h"
#include "match/batsman/batsman.h"
#include "match/flow/challenge_clock.h"
#include "match/flow/ctr_game.h"
#include "match/hud/hud.h"
#include "services/analytics/career_events.h"

namespace kiv {
namespace {

/// The ground stays behind the summary, and what is still to be said or reported is not lost.
bool outlasts_innings(const Instance& instance)
{
    return instance.persistent || is_a<par_match_controller>(instance) || is_a<obj_sound_queue_timer>(instance) ||
           is_a<ana_special_card_used>(instance);
}

} // namespace

void ctr_game_gui::on_create()
{
    drawSpecialCardHolders = !is_staged_challenge(save_store(world()));
    flush(world());
    create_batsman(world());
    create_hud(world());
    if (current_challenge(world()).type == CHAL_TARGET_TIMED)
        create<obj_challenge_timer>(world());
}

void ctr_game_gui::on_destroy()
{
    // The queue is emptied first, so that no entry starts as the others go; and again, for what they queued in going.
    world().state<EventQueue>().clear();
    world().destroy<par_event>();
    for (Instance& instance : world().all<Instance>())
        if (!outlasts_innings(instance))
            instance.destroy();
    mat_event_destroy_all(world());
}

void ctr_game_gui::on_draw(Canvas& canvas)
{
    if (drawSpecialCardHolders)
        canvas.draw_sprite("bg_special_card_holders", 279, 1930, {.alpha = 0.7});
}

} // namespace kiv
