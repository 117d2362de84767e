/*
 * Requests the store's review prompt on iOS; a desktop shows a message in its place and gets
 * false, as other devices do.
 */
#include "services/share/review_prompt.h"

#include "framework/ui/message_box.h"

namespace kiv {

bool requestReview(World& world)
{
    if (world.device() == Device::desktop)
        show_message(world, "request_review_app_store()");
    return world.device() == Device::ios && world.platform().services.review_prompt().request();
}

} // namespace kiv
