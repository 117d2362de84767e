/*
 * Builds a platform from recording and silent parts, with the seed in place of chance and clock,
 * so the game can run without real devices.
 */
#include "platform/headless/headless_platform.h"

#include "platform/engine/links.h"

namespace kiv {

// Initialisation follows the order of declaration: services comes before device_ and so takes
// options.device, while display_ may use device_, and platform_ comes after all it is given.
HeadlessPlatform::HeadlessPlatform(const Catalogue& catalogue, Storage& storage, const HeadlessOptions& options)
    : renderer{catalogue}, audio{catalogue, journal}, services{options.device, storage, journal, messages},
      device_{options.device}, display_{options.display.value_or(device_ == Device::desktop ? Size{1920, 1080}
                                                                                            : Size{1080, 1920})},
      window_{display_}, seed_{options.seed}, platform_{settings, catalogue, *this,   renderer, audio,
                                                        input,    storage,   journal, messages, services}
{
    settings.BUILD_PROFILE = options.profile;
    settings.room_speed = options.room_speed;
}

void HeadlessPlatform::set_background(bool away)
{
    in_background_ = away;
    if (away)
        renderer.lose_surfaces();
}

void HeadlessPlatform::open_url(std::string_view url)
{
    // The address is only recorded, and only if may_open() accepts it.
    if (may_open(url))
        journal.record(Journal::Kind::url, url);
}

} // namespace kiv
