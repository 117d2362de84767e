#pragma once

#include "career/teams/team.h"
#include "framework/util/cached_image.h"
#include "platform/engine/instance.h"

#include <array>

namespace kiv {

/// The pitch laid against that opponent.
Sprite pitch_for(std::optional<Team> team);
/// The skies of which each innings is given one by chance.
std::span<const Sprite> skies();

/// Starts the innings of its room and draws the ground, from the first over to the end of the summary.
class par_match_controller : public Instance {
public:
    /// The sky, the pitch and the stadium, once the innings has begun.
    std::array<Sprite, 3> ground() const { return {sky, pitch, stadium}; }

protected:
    /// For a child to call once it has settled the opponent and the challenge.
    void start_innings();

private:
    void on_step() override;
    void on_end_step() override;
    void on_draw(Canvas& canvas) override;
    void choose_ground();

    Sprite sky;
    Sprite pitch;
    Sprite stadium;
    CachedImage mySurface;
};

/// A career innings.
class ctr_game final : public par_match_controller {
    void on_create() override;
};

/// A 20 Rura Reda innings.
class ctr_game_20OB final : public par_match_controller {
    void on_create() override;
};

} // namespace kiv
