"""Particle shapes: white, for the game to colour."""

from pictures.emblems.ornament import glint
from studio.catalogue import picture
from studio.palette import WHITE
from studio.svg import circle, radial


@picture("spr_particle_spark", 64, 64, density=2)
def spark():
    halo = radial((0, WHITE, 0.9), (0.3, WHITE, 0.35), (1, WHITE, 0))
    return circle(32, 32, 22, halo) + glint(32, 32, 31)


@picture("spr_particle_glow", 64, 64, density=2)
def glow():
    return circle(32, 32, 31, radial((0, WHITE, 1), (0.25, WHITE, 0.8), (0.6, WHITE, 0.25), (1, WHITE, 0)))


@picture("spr_particle_dot", 2, 2, density=16)
def dot():
    return circle(1, 1, 0.95, WHITE)
