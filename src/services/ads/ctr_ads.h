#pragma once

#include "platform/engine/world.h"
#include "services/ads/video_offer.h"

namespace kiv {

/// Keeps ads cached, plays rewarded videos, and tells the open VideoOffer how its video ended.
class ctr_ads final : public Instance {
public:
    /// A video was watched to its end in this room, or on this game summary once one has opened.
    bool alreadyShownAd = false;
    /// Since the last interstitial, a video that was closed early has already been answered outside a review.
    bool movedAfterInter = false;
    bool videoAdLastLoadFailed = false;

    /// What an offer's watch button does. On the desktop the offer hears its answer before this returns.
    void request_video();
    /// Allows one more video: at the start of a room, and when a game summary opens.
    void allow_video();

private:
    void on_create() override;
    void on_room_start() override { allow_video(); }
    void on_begin_step() override;

    void handle(const AdAnswer& answer);
    void on_initialized(bool ready);
    void on_video_cached();
    void on_video_load_failed();
    void on_video_closed();
    void reward();
    void interstitial_done();
    bool show_cached_video();
    void poll_for_video();

    Timer retry_video_{*this, [this] { poll_for_video(); }};
    /// The player closed the last video, so the next one that is cached must not start by itself.
    bool video_declined_ = false;
};

/// Starts the network on a phone, and switches its automatic caching on.
void start_ad_network(const World& world);

/// The ads' conditions for offering a review.
bool review_video_available(World& world);
/// The ads' conditions for offering a free card.
bool free_card_video_available(const World& world);

bool interstitial_is_cached(const World& world);
/// Caches an interstitial when there is a connection and none is cached.
void prepare_interstitial(const World& world);

} // namespace kiv
