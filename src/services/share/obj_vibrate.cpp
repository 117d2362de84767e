/*
 * Vibrates for half a second unless the option is stored as 0, and destroys itself either way.
 */
#include "services/share/obj_vibrate.h"

#include "framework/save/save_store.h"
#include "framework/util/log.h"

namespace kiv {

void obj_vibrate::on_create()
{
    // Without a stored option, the default of 1 lets it buzz.
    if (mat_dataset_get(save_store(world()), SECTION_OPTIONS, OPTION_VIBRATE, 1) == 0)
        return destroy();
    log(world(), "VIBRATE");
    world().platform().services.vibration().vibrate(500ms);
    after(30_frames, [this] { destroy(); });
}

} // namespace kiv
