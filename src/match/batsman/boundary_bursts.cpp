/*
 * Throws 75 sparks when created: each final class picks size, scale and colours, and the shared
 * burst adds shape, fading, lifetime and speed.
 */
#include "match/batsman/boundary_bursts.h"

namespace kiv {

void par_boundary_burst::burst(ParticleType type)
{
    type.shape = PARTICLE_DOT;
    type.alphas = {0.76, 0.61, 0.02};
    type.blend = Blend::additive;
    type.shortest_life = rs_alarm(50);
    type.longest_life = rs_alarm(55);
    type.speed = {rs_step(8), rs_step(12), rs_step(-0.1)};
    particles_.burst(type, Box::at({x, y}, {}), 75);
    // Waits for the longest life, since the particle system is a member and goes with this
    // instance.
    after(type.longest_life, [this] { destroy(); });
}

void obj_part_match_4::on_create()
{
    burst({.size = {0.72, 0.9, rs_step(-0.03)}, .scale = 10, .colors = {{{0, 204, 0}, {41, 178, 96}, {33, 149, 80}}}});
}

void obj_part_match_6::on_create()
{
    burst({.size = {0.52, 0.72}, .scale = 8, .colors = {{{118, 208, 251}, {72, 138, 249}, {0, 255, 255}}}});
}

} // namespace kiv
