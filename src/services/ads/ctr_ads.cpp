/*
 * Keeps a rewarded video and an interstitial cached, plays the video for an open offer and turns
 * the ad network's answers into rewards or refusals. A request shows a cached video at once, or
 * asks for one and polls until it is there or no offer is open. Answers wait in the network's
 * queue until the start of a step, when handle() passes them to the offer or the ad room. Flags
 * carry the state between answers, such as whether a video was already watched or the last one was
 * closed early.
 */
#include "services/ads/ctr_ads.h"

#include "career/specials/inventory.h"
#include "framework/ui/message_box.h"
#include "framework/ui/transition.h"
#include "framework/util/instances.h"
#include "framework/util/log.h"
#include "services/achievements/achievements.h"
#include "services/ads/obj_ad_transition.h"

namespace kiv {
namespace {

// A video that was not cached when requested is looked for after 20 frames, and then every 15.
constexpr Frames FIRST_POLL = 20_frames;
constexpr Frames NEXT_POLL = 15_frames;

// The failure lines end in a colon and a space because the network's error text is logged straight
// after them. AD_EVENT_INITIALIZED has no row, as on_initialized() logs its own line.
constexpr std::pair<AdEvent, std::string_view> LOG_LINES[] = {
    {AD_EVENT_INTERSTITIAL_DISPLAYED, "Did Display Interstitial"},
    {AD_EVENT_INTERSTITIAL_CACHED, "Did Cache Interstitial"},
    {AD_EVENT_INTERSTITIAL_LOAD_FAILED, "Did Fail To Load Interstitial: "},
    {AD_EVENT_INTERSTITIAL_DISMISSED, "Did Dismiss Interstitial"},
    {AD_EVENT_INTERSTITIAL_CLOSED, "Did Close Interstitial"},
    {AD_EVENT_INTERSTITIAL_CLICKED, "Did Click Interstitial"},
    {AD_EVENT_VIDEO_DISPLAYED, "Did Display Rewarded Video"},
    {AD_EVENT_VIDEO_CACHED, "Did Cache Rewarded Video"},
    {AD_EVENT_VIDEO_LOAD_FAILED, "Did Fail To Load Rewarded Video: "},
    {AD_EVENT_VIDEO_DISMISSED, "Did Dismiss Rewarded Video"},
    {AD_EVENT_VIDEO_CLOSED, "Did Close Rewarded Video"},
    {AD_EVENT_VIDEO_CLICKED, "Did Click Rewarded Video"},
    {AD_EVENT_VIDEO_COMPLETED, "Did Complete Rewarded Video"},
    {AD_EVENT_INIT_FAILED, "Did Fail To Initialize: "},
};

AdNetwork& ad_network(const World& world)
{
    return world.platform().services.ads();
}

void log_answer(const World& world, const AdAnswer& answer)
{
    for (const auto& [kind, line] : LOG_LINES)
        if (kind == answer.kind)
            log(world, line, answer.error);
}

/// The free card comes before the review.
VideoOffer* open_offer(World& world)
{
    // The first open offer is kept unless a later one carries a free card, so with a review and a
    // free card both open the card is returned in either order. Null means that no offer is open.
    VideoOffer* found = nullptr;
    for (VideoOffer& offer : world.all<VideoOffer>())
        if (offer.is_open() && (!found || offer.free_card()))
            found = &offer;
    return found;
}

} // namespace

void ctr_ads::on_create()
{
    if (!force_one_instance(*this))
        return;
    persistent = true;
    for (const AdPlacement ad : {VIDEO_AD, INTERSTITIAL_AD})
        if (!ad_network(world()).is_cached(ad))
            ad_network(world()).cache(ad);
}

void ctr_ads::allow_video()
{
    alreadyShownAd = false;
    video_declined_ = false;
    // A poll left armed from before could otherwise start a video for a new offer that has not
    // asked for one.
    retry_video_.cancel();
}

void ctr_ads::request_video()
{
    // The desktop plays no video: the request itself counts as a watched one.
    if (world().device() == Device::desktop)
        return reward();
    // Asking again withdraws an earlier refusal, so a video that is cached later may start by
    // itself.
    video_declined_ = false;
    if (alreadyShownAd || show_cached_video())
        return;
    // The video can now start from the network's cached answer or from the poll, whichever comes
    // first; show_cached_video() cancels the poll.
    ad_network(world()).cache(VIDEO_AD);
    retry_video_.arm(FIRST_POLL);
}

bool ctr_ads::show_cached_video()
{
    if (!ad_network(world()).is_cached(VIDEO_AD))
        return false;
    retry_video_.cancel();
    ad_network(world()).show(VIDEO_AD);
    return true;
}

void ctr_ads::poll_for_video()
{
    // The order matters: show_cached_video() starts the video as a side effect, so it may run only
    // after the other two tests have passed.
    if (!alreadyShownAd && open_offer(world()) && !show_cached_video())
        retry_video_.arm(NEXT_POLL);
}

void ctr_ads::on_begin_step()
{
    while (const std::optional<AdAnswer> answer = ad_network(world()).answers.take()) {
        log_answer(world(), *answer);
        handle(*answer);
    }
}

void ctr_ads::handle(const AdAnswer& answer)
{
    switch (answer.kind) {
    // One interstitial can give several of these answers, so leave_soon() must bear being called
    // more than once.
    case AD_EVENT_INTERSTITIAL_DISPLAYED:
    case AD_EVENT_INTERSTITIAL_LOAD_FAILED:
    case AD_EVENT_INTERSTITIAL_DISMISSED:
    case AD_EVENT_INTERSTITIAL_CLOSED: interstitial_done(); break;
    // A click ends nothing: the room waits for the interstitial itself to close.
    case AD_EVENT_INTERSTITIAL_CLICKED: log(world(), "Interstitial closed or dismissed"); break;
    case AD_EVENT_VIDEO_DISPLAYED: videoAdLastLoadFailed = false; break;
    case AD_EVENT_VIDEO_CACHED: on_video_cached(); break;
    case AD_EVENT_VIDEO_LOAD_FAILED: on_video_load_failed(); break;
    case AD_EVENT_VIDEO_DISMISSED:
    case AD_EVENT_VIDEO_CLOSED: on_video_closed(); break;
    case AD_EVENT_VIDEO_COMPLETED: reward(); break;
    case AD_EVENT_INITIALIZED: on_initialized(answer.status); break;
    case AD_EVENT_INIT_FAILED: videoAdLastLoadFailed = true; break;
    default: break;
    }
}

void ctr_ads::on_initialized(bool ready)
{
    log(world(), ready ? "Did Initialize: OK! :)" : "Did Initialize: KO :(");
    if (!ready)
        return;
    log(world(), "The ad network has started");
    ad_network(world()).cache(INTERSTITIAL_AD);
    ad_network(world()).cache(VIDEO_AD);
}

void ctr_ads::on_video_cached()
{
    videoAdLastLoadFailed = false;
    // The refusal has to be tested here, because request_video() clears it.
    if (open_offer(world()) && !video_declined_)
        request_video();
}

void ctr_ads::on_video_load_failed()
{
    // review_video_available() reads this, so no review is offered until a video is cached or
    // displayed again.
    videoAdLastLoadFailed = true;
    VideoOffer* offer = open_offer(world());
    if (!offer)
        return;
    show_message(world(), "Video ad failed to load");
    // A review stays up: a video may yet come, and the player can skip.
    if (offer->free_card())
        offer->on_video_lost();
}

void ctr_ads::on_video_closed()
{
    log(world(), "Interstitial closed or dismissed");
    // A video that was watched to its end is closed too.
    if (alreadyShownAd)
        return;
    video_declined_ = true;
    VideoOffer* offer = open_offer(world());
    if (offer && !offer->free_card())
        return offer->on_video_lost();
    // From here on the offer is a free card or there is none. It is answered once until
    // obj_ad_transition shows an interstitial and clears the flag, and not while a transition is
    // running.
    if (movedAfterInter || world().exists<obj_transition>())
        return;
    movedAfterInter = true;
    if (offer)
        offer->on_video_lost();
}

void ctr_ads::reward()
{
    log(world(), "Video was watched");
    // Set even when no offer is open, and before the offer is told, so that the close which
    // follows a finished video is ignored.
    alreadyShownAd = true;
    VideoOffer* offer = open_offer(world());
    if (!offer)
        return;
    // Read before the offer is told, so that the grant below does not depend on what the offer
    // does with the news.
    const std::optional<SpecialKind> card = offer->free_card();
    offer->on_video_watched();
    if (card) {
        scr_inc_special_card(world(), *card);
        mat_achievement_unlock(world(), ach_earn_free_card);
    }
}

void ctr_ads::interstitial_done()
{
    log(world(), "Interstitial closed or dismissed");
    // Outside the ad room this loop finds nothing, and the answer is only logged.
    for (obj_ad_transition& room : world().all<obj_ad_transition>())
        room.leave_soon();
}

void start_ad_network(const World& world)
{
    const BuildSettings& settings = world.platform().settings;
    if (world.device() != Device::desktop)
        ad_network(world).start(settings.ad_app_id.on(world.device()), settings.ad_app_signature.on(world.device()));
    ad_network(world).enable_automatic_caching();
}

bool review_video_available(World& world)
{
    const ctr_ads* ads = world.first<ctr_ads>();
    // This is false until a ctr_ads exists. The desktop needs no connection, since request_video()
    // rewards there without playing anything.
    return ads && !ads->videoAdLastLoadFailed &&
           (world.device() == Device::desktop || ad_network(world).has_internet());
}

bool free_card_video_available(const World& world)
{
    // Both the platform's network and the ad network must report a connection, on the desktop too;
    // an earlier load failure does not count.
    return world.platform().services.network().connected() && ad_network(world).has_internet();
}

bool interstitial_is_cached(const World& world)
{
    return ad_network(world).is_cached(INTERSTITIAL_AD);
}

void prepare_interstitial(const World& world)
{
    if (ad_network(world).has_internet() && !interstitial_is_cached(world))
        ad_network(world).cache(INTERSTITIAL_AD);
}

} // namespace kiv
