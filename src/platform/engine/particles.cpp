/*
 * Moves, ages and draws the particles of an instance. A burst makes particles at once from random
 * ranges; a stream is only remembered, and each advance repeats it as a burst after the older
 * particles have moved and the spent ones are gone. Drawing changes no particle: it works out
 * size, colour and alpha from age.
 */
#include "platform/engine/particles.h"

#include "platform/engine/world.h"

namespace kiv {
namespace {

constexpr double WIGGLE_FRAMES = 16;

// Y grows downwards, so the sine is negated: direction 90 with length 2 gives (0, -2).
Point heading(double direction, double length)
{
    return {length * std::cos(radians(direction)), -length * std::sin(radians(direction))};
}

/// The value at `progress` (0 to 1) on a path through three stops.
double over_life(double first, double middle, double last, double progress)
{
    // At progress 0.25 this is halfway from first to middle, at 0.75 halfway from middle to last.
    return progress < 0.5 ? std::lerp(first, middle, 2 * progress) : std::lerp(middle, last, 2 * progress - 1);
}

Color over_life(const std::array<Color, 3>& colors, double progress)
{
    const auto channel = [&](std::uint8_t Color::*of) {
        return static_cast<std::uint8_t>(over_life(colors[0].*of, colors[1].*of, colors[2].*of, progress));
    };
    return {channel(&Color::red), channel(&Color::green), channel(&Color::blue)};
}

} // namespace

ParticleSystem::ParticleSystem(Instance& owner, Depth drawn_at) : depth{drawn_at}, owner_{owner}
{
    // The owner keeps a bare pointer, so the system must stay at this address.
    owner.particle_systems_.push_back(this);
}

void ParticleSystem::burst(const ParticleType& type, const Box& region, int count)
{
    Random& random = owner_.world().random();
    const auto start = [&](const ParticleType::Quantity& quantity) { return random.real(quantity.min, quantity.max); };
    // One copy serves the whole burst and lives as long as its last particle, whatever the caller
    // does with its own.
    const auto shared = std::make_shared<const ParticleType>(type);
    for (int i = 0; i < count; ++i) {
        particles_.push_back({shared,
                              {random.real(region.left, region.right), random.real(region.top, region.bottom)},
                              start(type.size),
                              start(type.speed),
                              start(type.direction),
                              start(type.orientation),
                              random.real(type.shortest_life.count, type.longest_life.count),
                              random.real(0, WIGGLE_FRAMES)});
    }
}

void ParticleSystem::stream(const ParticleType& type, const Box& region, int count)
{
    stream_ = {type, region, count};
}

void ParticleSystem::clear()
{
    particles_.clear();
    stream_.reset();
}

/// A triangle wave between -1 and 1.
double ParticleSystem::Particle::wiggle() const
{
    // With age plus phase at 0, 4 and 8 the wave gives 1, 0 and -1; it repeats after 16 frames.
    const double cycles = (age + phase) / WIGGLE_FRAMES;
    return std::abs(4 * (cycles - std::floor(cycles)) - 2) - 1;
}

void ParticleSystem::Particle::advance()
{
    ++age;
    size += type->size.increase;
    speed = std::max(0.0, speed + type->speed.increase);
    direction += type->direction.increase;
    orientation += type->orientation.increase;
    // Own motion and pull are added as vectors, then turned back into speed and degrees: speed 3
    // at 0 with gravity 4 at 270 gives speed 5 at about -53.
    if (type->gravity != 0) {
        const Point own = heading(direction, speed);
        const Point pull = heading(type->gravity_direction, type->gravity);
        speed = std::hypot(own.x + pull.x, own.y + pull.y);
        direction = std::atan2(-own.y - pull.y, own.x + pull.x) / radians(1);
    }
    // The waver goes into this step only; stored in speed or direction, it would add up frame by
    // frame.
    const double waver = wiggle();
    const Point step = heading(direction + waver * type->direction.wiggle, speed + waver * type->speed.wiggle);
    position = {position.x + step.x, position.y + step.y};
}

void ParticleSystem::advance()
{
    for (Particle& particle : particles_)
        particle.advance();
    std::erase_if(particles_, [](const Particle& each) { return each.age >= each.life || each.size <= 0; });
    if (stream_)
        burst(stream_->type, stream_->region, stream_->count);
}

void ParticleSystem::draw(Canvas& canvas) const
{
    for (const Particle& particle : particles_) {
        const ParticleType& type = *particle.type;
        const double waver = particle.wiggle();
        // A life of 0 counts as finished, which avoids dividing by zero.
        const double progress = particle.life > 0 ? particle.age / particle.life : 1;
        const double scale = std::max(0.0, particle.size + waver * type.size.wiggle) * type.scale;
        canvas.draw_sprite(type.shape, particle.position.x, particle.position.y,
                           {.xscale = scale,
                            .yscale = scale,
                            .angle = particle.orientation + waver * type.orientation.wiggle,
                            .color = over_life(type.colors, progress),
                            .alpha = over_life(type.alphas[0], type.alphas[1], type.alphas[2], progress),
                            .blend = type.blend});
    }
}

} // namespace kiv
