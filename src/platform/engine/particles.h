#pragma once

#include "platform/engine/instance.h"

#include <array>

namespace kiv {

inline constexpr Sprite PARTICLE_SPARK = "spr_particle_spark";
/// The spark picture is 64 units across, some three times the glint that the sizes of sparks are given for, so a
/// spark's scale is multiplied by this.
inline constexpr double SPARK_GLINT_SCALE = 0.35;
inline constexpr Sprite PARTICLE_GLOW = "spr_particle_glow";
inline constexpr Sprite PARTICLE_DOT = "spr_particle_dot";

/// A kind of particle. Counts and amounts are per frame as the room really runs; directions are degrees,
/// anticlockwise from the right.
struct ParticleType {
    /// Starts anywhere from `min` to `max`, changes by `increase` a frame, and wavers by up to `wiggle` either way.
    struct Quantity {
        double min = 0;
        double max = 0;
        double increase = 0;
        double wiggle = 0;
    };

    Sprite shape = PARTICLE_SPARK;
    Quantity size{1, 1};
    double scale = 1;
    /// At birth, in mid-life and at the end.
    std::array<Color, 3> colors{};
    std::array<double, 3> alphas{1, 1, 1};
    Blend blend = Blend::normal;
    Frames shortest_life{60};
    Frames longest_life{60};
    Quantity speed{};
    Quantity direction{0, 360};
    Quantity orientation{};
    double gravity = 0;
    double gravity_direction = 270;
};

/// The particles of an instance, declared as its member. They are drawn at a depth of their own, stand still and
/// are hidden while the instance is frozen, and go with it.
class ParticleSystem {
public:
    ParticleSystem(Instance& owner, Depth drawn_at);
    ParticleSystem(const ParticleSystem&) = delete;

    Depth depth;

    /// Adds `count` particles anywhere in `region`.
    void burst(const ParticleType& type, const Box& region, int count);
    /// Bursts every frame from now on.
    void stream(const ParticleType& type, const Box& region, int count);
    /// Removes every particle and ends the stream.
    void clear();
    bool empty() const { return particles_.empty(); }

private:
    friend class World;

    struct Particle {
        std::shared_ptr<const ParticleType> type;
        Point position;
        double size;
        double speed;
        double direction;
        double orientation;
        double life;
        /// Where in their cycle the particle's wiggles start.
        double phase;
        double age = 0;

        double wiggle() const;
        void advance();
    };

    struct Stream {
        ParticleType type;
        Box region;
        int count;
    };

    void advance();
    void draw(Canvas& canvas) const;

    Instance& owner_;
    std::vector<Particle> particles_;
    std::optional<Stream> stream_;
};

} // namespace kiv
