/*
 * Turns the flag raised during background steps into a single cache flush on the first ordinary
 * step afterwards.
 */
#include "framework/boot/ctr_mat_os_paused.h"

#include "framework/util/drawing.h"
#include "framework/util/log.h"

namespace kiv {

void ctr_mat_os_paused::on_step()
{
    if (!gameWasClosed)
        return;
    gameWasClosed = false;
    log(world(), "And we're back!");
    flush(world());
}

} // namespace kiv
