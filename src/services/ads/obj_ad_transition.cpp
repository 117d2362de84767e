/*
 * Runs the room that shows a cached interstitial and then goes on to rm_pregame. The ad is started
 * a frame after creation, and ctr_ads calls leave_soon() when the network answers.
 */
#include "services/ads/obj_ad_transition.h"

#include "framework/ui/transition.h"
#include "framework/util/instances.h"
#include "services/ads/ctr_ads.h"

namespace kiv {

void obj_ad_transition::on_create()
{
    if (!force_one_instance(*this))
        return;
    world().destroy<obj_bg_black_overlay>();
    after(1_frames, [this] { show_interstitial(); });
}

void obj_ad_transition::show_interstitial()
{
    AdNetwork& network = world().platform().services.ads();
    // With nothing cached the room does not wait: it requests an ad for a later visit and arms its
    // exit for the next frame.
    if (!network.is_cached(INTERSTITIAL_AD)) {
        network.cache(INTERSTITIAL_AD);
        return leave_.arm(1_frames);
    }
    network.show(INTERSTITIAL_AD);
    // Lets on_video_closed() answer an early close of a free-card video once more.
    for (ctr_ads& ads : world().all<ctr_ads>())
        ads.movedAfterInter = false;
}

void obj_ad_transition::leave()
{
    world().room_goto(rm_pregame);
    world().destroy<obj_bg_black_overlay>();
    destroy();
}

} // namespace kiv
