/*
 * Rebuilds the world's view on every step from the resting size in Anchors and the room's centre,
 * then adds a random offset and tilt while intensity lasts. Offsets never add up, so the view
 * returns exactly to rest.
 */
#include "framework/screen/screenshake.h"

#include "framework/screen/anchors.h"

namespace kiv {

void ctr_mat_screenshake::on_step()
{
    const Size size = anchors(world()).view().size();
    Point corner{XC - std::floor(size.width / 2), YC - std::floor(size.height / 2)};
    int angle = 0;
    if (intensity > 0) {
        // Dropping first makes the last shaking frame a still one. An intensity of 20 gives
        // offsets within 19 and, by integer division, a tilt of at most 1; below 10 there is no
        // tilt.
        --intensity;
        Random& random = world().random();
        corner.x += random.between(-intensity, intensity);
        corner.y += random.between(-intensity, intensity);
        angle = random.between(0, intensity / 10);
        angle *= random.sign();
    }
    world().view = {Box::at(corner, size), static_cast<double>(angle)};
}

void mat_screenshake(World& world, int intensity)
{
    for (ctr_mat_screenshake& shake : world.all<ctr_mat_screenshake>())
        shake.intensity = intensity;
}

} // namespace kiv
