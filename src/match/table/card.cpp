/*
 * Hands a tap on a table card to pick_card, and lets a leaving card dissolve before it is removed.
 */
#include "match/table/card.h"

#include "framework/ui/presets.h"
#include "match/flow/turn.h"
#include "match/table/table.h"

namespace kiv {

void obj_card::exit()
{
    // Taps stop first, since the card stays in the world while it dissolves.
    deactivate();
    tween_dissolve(*this, 0.25s);
    remove_after(rs_alarm(15));
}

void obj_card::on_click()
{
    par_flip_card::on_click();
    pick_card(*this);
}

bool obj_card::peeked_at() const
{
    return table(world()).faces_shown;
}

} // namespace kiv
