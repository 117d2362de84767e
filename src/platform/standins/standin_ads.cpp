/*
 * Plays an ad network on a clock of frames. A connection is opened first, then each format has one
 * slot of stock that cache() or automatic caching fills, show() spends and play() turns into an ad
 * on screen. Delayed results wait in the agenda and reach the game through answers, so advance()
 * has to run once a frame for them to arrive. Network and outcomes are read when an answer falls
 * due, so a change made while it waits still counts.
 */
#include "platform/standins/standin_ads.h"

namespace kiv {
namespace {

constexpr int ANSWER_FRAMES = 5;
constexpr int LOAD_FRAMES = 10;
/// How much of a video is seen by a player who closes it.
constexpr double CLOSED_AT = 0.5;

struct Format {
    std::string_view name;
    int frames;
    AdEvent cached;
    AdEvent load_failed;
    AdEvent displayed;
    AdEvent closed;
};

constexpr Format INTERSTITIAL{"interstitial",
                              75,
                              AD_EVENT_INTERSTITIAL_CACHED,
                              AD_EVENT_INTERSTITIAL_LOAD_FAILED,
                              AD_EVENT_INTERSTITIAL_DISPLAYED,
                              AD_EVENT_INTERSTITIAL_CLOSED};
constexpr Format VIDEO{
    "video", 100, AD_EVENT_VIDEO_CACHED, AD_EVENT_VIDEO_LOAD_FAILED, AD_EVENT_VIDEO_DISPLAYED, AD_EVENT_VIDEO_CLOSED};

constexpr const Format& details(AdFormat format)
{
    return format == AdFormat::video ? VIDEO : INTERSTITIAL;
}

} // namespace

StandInAds::StandInAds(const Outcomes& outcomes, const Network& network, Journal& journal)
    : outcomes_{outcomes}, network_{network}, journal_{journal}
{
}

void StandInAds::start(std::string_view, std::string_view)
{
    connect();
}

// Also runs from advance() after a failure. Leaving the failed state at once keeps advance() from
// starting another attempt on every frame of the wait.
void StandInAds::connect()
{
    connection_ = Connection::starting;
    agenda_.after(ANSWER_FRAMES, [this] {
        connection_ = has_internet() ? Connection::ready : Connection::failed;
        answers.push(has_internet() ? AdAnswer{.kind = AD_EVENT_INITIALIZED, .status = true}
                                    : AdAnswer{.kind = AD_EVENT_INIT_FAILED, .error = "no connection"});
    });
}

bool StandInAds::can_serve(AdFormat format) const
{
    const bool refused = format == AdFormat::video && outcomes_.video == VideoOutcome::fail;
    return connection_ == Connection::ready && has_internet() && !refused;
}

bool StandInAds::is_cached(AdPlacement ad) const
{
    return has_internet() && stock_[static_cast<std::size_t>(ad.format)] == Stock::cached;
}

void StandInAds::cache(AdPlacement ad)
{
    if (connection_ != Connection::none && !is_cached(ad) && stock(ad.format) != Stock::loading)
        load(ad.format);
}

void StandInAds::load(AdFormat format)
{
    stock(format) = Stock::loading;
    // Whether the ad can be served is decided when the load ends. A cache() straight after start()
    // can therefore succeed: the connection is ready at frame 5 and the load asks at frame 10.
    agenda_.after(LOAD_FRAMES, [this, format] {
        if (!can_serve(format))
            return fail(format);
        stock(format) = Stock::cached;
        answers.push({details(format).cached});
    });
}

void StandInAds::fail(AdFormat format)
{
    stock(format) = Stock::empty;
    answers.push({.kind = details(format).load_failed, .error = has_internet() ? "no ad found" : "no connection"});
}

void StandInAds::show(AdPlacement ad)
{
    if (on_screen_)
        return;
    // Stock cached earlier is refused here if videos have been set to fail since. The slot counts
    // as loading so that cache() and automatic caching start no load while the failure is pending.
    if (!is_cached(ad) || !can_serve(ad.format)) {
        stock(ad.format) = Stock::loading;
        return agenda_.after(ANSWER_FRAMES, [this, ad] { fail(ad.format); });
    }
    stock(ad.format) = Stock::empty;
    on_screen_ = AdOnScreen{ad.format};
    frames_shown_ = 0;
    journal_.record(Journal::Kind::ad, details(ad.format).name);
}

void StandInAds::play()
{
    const Format& format = details(on_screen_->format);
    const bool video = on_screen_->format == AdFormat::video;
    on_screen_->progress = static_cast<double>(++frames_shown_) / format.frames;
    if (frames_shown_ == ANSWER_FRAMES)
        answers.push({format.displayed});

    const bool finished = frames_shown_ == format.frames;
    // A video of 100 frames that is set to close reaches 0.5 at frame 50 and ends there without a
    // reward. One that runs to frame 100 pushes its reward before its closing event.
    const bool abandoned = video && outcomes_.video == VideoOutcome::close && on_screen_->progress >= CLOSED_AT;
    if (video && finished)
        answers.push({.kind = AD_EVENT_VIDEO_COMPLETED, .reward = 1});
    if (finished || abandoned) {
        answers.push({format.closed});
        on_screen_.reset();
    }
}

void StandInAds::advance()
{
    agenda_.advance();
    if (on_screen_)
        return play();
    // Reconnecting and automatic loads wait until no ad is on screen, while the agenda above runs
    // on regardless.
    if (connection_ == Connection::failed && has_internet())
        connect();
    for (const AdFormat format : {AdFormat::interstitial, AdFormat::video})
        if (automatic_caching_ && stock(format) == Stock::empty && can_serve(format))
            load(format);
}

} // namespace kiv
