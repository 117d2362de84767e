#pragma once

#include "career/specials/special_kind.h"
#include "platform/engine/world.h"

namespace kiv {

// The "Challenge" event, at the four stations of an innings.
void send_challenge_pregame(World& world);
void send_challenge_start(World& world);
void send_challenge_intro(World& world);
/// For an innings that is already counted among the matches played.
void send_challenge_end(World& world, bool won);

/// Sends "LevelUp" for the level that is now stored.
void send_level_up(World& world);

/// Sends "CardUsed" a moment after a special card is consumed.
class ana_special_card_used final : public Instance {
public:
    explicit ana_special_card_used(SpecialKind kind) : special{kind} {}

    const SpecialKind special;

private:
    void on_create() override;
    void send();
};

/// Sends "Series" for the series before the one that is being dealt.
class ana_made_it_to_series final : public Instance {
    void on_create() override;
};

} // namespace kiv
