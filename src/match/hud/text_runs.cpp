/*
 * Raises the shown score by one every five frames until it equals the runs.
 */
#include "match/hud/text_runs.h"

#include "career/innings.h"
#include "framework/util/strings.h"

namespace kiv {

void text_runs::count()
{
    if (shown_ < innings(world()).runs)
        show(number_text(++shown_));
    count_.arm(5_frames);
}

} // namespace kiv
