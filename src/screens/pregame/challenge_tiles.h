#pragma once

#include "career/series/challenge_slots.h"
#include "framework/ui/menu.h"
#include "framework/util/cached_image.h"

namespace kiv {

/// What stands for one of the series' slots, won or not.
class ChallengeTile {
public:
    ChallengeTile(int slot, const Challenge& challenge) : challengeNumber{slot}, team{challenge.team} {}

    const int challengeNumber;
    const std::optional<Team> team;

    /// Pops in after that wait, with its sound.
    virtual void appear(Seconds duration, Seconds delay) = 0;

protected:
    ~ChallengeTile() = default;

    /// Each slot sounds a step higher than the one before.
    void play_appear_sound(World& world) const;
};

/// A challenge still to be won, face down.
class btn_challenge_card final : public par_button, public ChallengeTile {
public:
    using ChallengeTile::ChallengeTile;

    bool selected = false;

    void appear(Seconds duration, Seconds delay) override;
    void enter() override;
    void exit() override;

private:
    void on_create() override;
    void on_click() override;
    void on_draw(Canvas& canvas) override;

    void choose();
    void win_by_cheating();

    /// Radians by which it is turned about its vertical axis.
    double xscale_sin = 0;
};

/// A challenge that has been won, face up.
class obj_challenge_already_complete final : public Instance, public ChallengeTile {
public:
    obj_challenge_already_complete(int slot, const Challenge& challenge);

    void appear(Seconds duration, Seconds delay) override;
    /// Makes way for the chosen challenge.
    void leave();

private:
    void on_draw(Canvas& canvas) override;

    Challenge challenge_;
    CachedImage image_;
    Timer sound_timer_{*this, [this] { play_appear_sound(world()); }};
};

/// Makes the slot's tile at its place. A card becomes a button of the menu.
ChallengeTile& scr_challenge_create_pregame_button(par_menu& menu, int slot);

} // namespace kiv
