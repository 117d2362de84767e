/*
 * Opens the share sheet on myImage thirty frames after creation, then destroys itself; the path is
 * looked up only at that moment.
 */
#include "services/share/obj_share_image.h"

#include "platform/engine/world.h"

namespace kiv {

void obj_share_image::on_create()
{
    after(30_frames, [this] {
        const Platform& platform = world().platform();
        platform.services.share_sheet().open(platform.storage.path(myImage), "I just scored",
                                             ShareSheet::ALL_ACTIVITIES);
        destroy();
    });
}

} // namespace kiv
