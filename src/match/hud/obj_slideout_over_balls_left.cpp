/*
 * Keeps the tab's count in step with the innings, laying the line out again only when the number
 * changes. Near the end it starts a blink that rearms its own timer.
 */
#include "match/hud/obj_slideout_over_balls_left.h"

#include "framework/util/strings.h"
#include "match/hud/figures.h"

namespace kiv {
namespace {

constexpr int LAST_FEW_BALLS = 3;
constexpr double BLINK_FRAMES = 30;

} // namespace

void obj_slideout_over_balls_left::update()
{
    const int balls = shown_balls_left(innings(world()), current_challenge(world()));
    if (balls == valueNow)
        return;
    valueNow = balls;
    set_line({{number_text(balls) + " balls left"}});
    // A running blink keeps its beat when the count drops again, say from 3 to 2.
    if (balls <= LAST_FEW_BALLS && !flash_.armed())
        flash_.arm(rs_alarm(BLINK_FRAMES));
}

void obj_slideout_over_balls_left::blink()
{
    flash_on = !flash_on;
    set_text_hidden(flash_on);
    flash_.arm(rs_alarm(BLINK_FRAMES));
}

} // namespace kiv
