"""Bare heads, seen from the front, with the origin between the ears at the level of the eyes."""

import math
from dataclasses import dataclass

from studio.palette import INK, mix
from studio.svg import circle, clipped, ellipse, group, path, stroke

from .drawing import LINEN, both_sides, light, shade, solid

LINE = 4
FACE = "M-47 -18C-47 -76 47 -76 47 -18V20C46 46 28 {chin} 0 {chin}C-28 {chin} -46 46 -47 20Z"
EAR = "M44 -2Q60 -10 58 10Q56 26 44 26Z"
HEADBAND = "M-50 -38Q0 -54 50 -38V-25Q0 -40 -50 -25Z"
OFF_CENTRE = 4  # the features sit a little to the right, as the head is not quite square on


def _curls():
    angles = [math.radians(step) for step in range(170, 371, 20)]
    points = [(60 * math.cos(angle), -26 + 62 * math.sin(angle)) for angle in angles]
    ring = "".join(f"A13 13 0 0 1 {x:.1f} {y:.1f}" for x, y in points[1:])
    return f"M-47 4L{points[0][0]:.1f} {points[0][1]:.1f}{ring}L47 4L41 -24Q30 -40 0 -38Q-30 -40 -41 -24Z"


HAIRCUTS = {
    "parted": "M-48 6Q-58 -34 -42 -54Q-32 -82 10 -78Q44 -78 50 -52Q58 -30 48 6L41 -8L38 -34Q6 -24 -26 -42"
    "Q-32 -30 -40 -26L-42 -6Z",
    "quiff": "M-48 4Q-56 -36 -42 -54Q-38 -82 0 -86Q24 -90 40 -84L34 -78Q54 -76 54 -66L46 -58"
    "Q56 -34 48 4L42 -8L38 -36"
    "Q4 -46 -36 -36L-42 -8Z",
    "spikes": "M-48 4L-54 -40L-62 -56L-44 -58L-46 -80L-26 -72L-18 -94L-2 -78L14 -96L22 -74L44 -84L42 -60L60 -58"
    "L53 -38L48 4L41 -10L38 -36L22 -32L12 -40L-4 -32L-16 -40L-38 -34L-41 -10Z",
    "mop": "M-50 22Q-70 14 -60 -10Q-68 -76 0 -78Q68 -76 60 -10Q70 14 50 22L42 -8L34 -32L24 -26L14 -44Q-2 -26 -20 -28"
    "L-16 -38Q-28 -26 -40 -22Z",
    "curls": _curls(),
    "crop": "M-48 2Q-54 -40 -38 -56Q0 -80 38 -56Q54 -40 48 2L42 -10L38 -36Q0 -46 -38 -36L-42 -10Z",
    "flat_top": "M-48 2Q-54 -40 -52 -70Q-50 -86 -34 -87H34Q50 -86 52 -70Q54 -40 48 2L42 -10L38 -36"
    "Q0 -44 -38 -36L-42 -10Z",
    "locks": "M-52 34Q-68 36 -64 14Q-72 -78 0 -78Q72 -78 64 14Q68 36 52 34L43 -24Q36 -20 30 -32Q22 -20 14 -32"
    "Q4 -18 -4 -32Q-14 -20 -20 -32Q-30 -20 -34 -32L-43 -22Z",
}
BEARDS = {
    "full": "M-48 6L-40 10Q-36 32 -22 30Q4 22 26 30Q38 30 41 10L48 6Q54 60 28 84Q2 102 -26 84Q-54 60 -48 6Z",
    "goatee": "M-23 40Q-20 27 4 28Q28 27 31 40Q34 70 18 84L4 94L-10 84Q-26 70 -23 40Z",
}


@dataclass(frozen=True)
class Head:
    haircut: str  # of HAIRCUTS, or "" for none
    hair: str
    beard: str = ""  # of BEARDS, or "stubble"
    frown: float = 0  # the slope of the brows: above 0 is cross, below 0 is pleading
    mouth: float = 0  # how wide open, about 1 for an appeal; 0 is a grin
    eyes_shut: bool = False
    headband: str = ""


def _eye(head):
    if head.eyes_shut:
        return stroke("M31 -2L11 5L30 10", INK, 3.6)
    white = "M-11 3Q-9 -9 1 -9Q10 -9 12 2Q9 9 0 9Q-7 9 -11 3Z"
    iris = circle(-0.5, 0, 6.2, "#3a2314") + circle(-0.5, 0, 3.6, INK) + circle(-2, -2.5, 1.8, LINEN)
    lid = stroke("M-11 2Q-9 -9 1 -9Q10 -9 13 2", INK, 2.8)
    return group(path(white, LINEN), clipped(path(white), iris), lid, x=20, y=3)


def _mouth(look, head):
    if head.mouth:
        low = 40 + 30 * head.mouth
        d = f"M-19 42Q-18 35 0 35Q18 35 19 42Q21 {low} 0 {low}Q-21 {low} -19 42Z"
        inside = [ellipse(0, low, 14, 11, "#e8606a"), path("M-20 30H20V41Q0 45 -20 41Z", LINEN)]
    else:
        d = "M-23 38Q0 44 23 38Q19 60 0 60Q-19 60 -23 38Z"
        inside = [ellipse(0, 62, 12, 7, "#e8606a"), path("M-24 34H24V46Q0 53 -24 46Z", LINEN)]
    lips = path(d, stroke=look.skin_line, stroke_width=2.6, stroke_linejoin="round")
    return path(d, "#54121f") + clipped(path(d), *inside) + lips


def bare_head(look, head):
    ear = solid(EAR, look.skin, stroke("M49 6q5 2 1 12", look.skin_shade, 3), line=LINE)
    stubble = path(BEARDS["full"], head.hair, opacity=0.34) if head.beard == "stubble" else ""
    haircut = HAIRCUTS.get(head.haircut)
    scalp = (
        group(path(haircut, look.skin_shade), y=7) if haircut
        else stroke("M-26 -42Q-16 -52 -2 -52", light(look.skin, 0.3), 6)
    )
    face = solid(FACE.format(chin=73 + 9 * head.mouth), look.skin, stubble, scalp, dark=look.skin_shade, lit=(-8, -3),
                 line=LINE)
    beard = solid(BEARDS[head.beard], head.hair, line=1.5, lit=(-7, -3)) if head.beard in BEARDS else ""
    brow_colour = mix(head.hair, "#24120c", 0.85 if look.skin_name == "black" else 0.55)
    brow = path("M-13 3L-12 -4Q2 -9 13 -3L15 3Q2 -2 -13 3Z", brow_colour)
    features = [
        both_sides(_eye(head), group(brow, x=21, y=-15 + max(0, head.frown) / 4, turn=-head.frown)),
        path("M2 6L10 24L0 29Z", look.skin_shade),
        stroke("M-8 25Q0 31 9 25", look.skin_line, 2.6),
        _mouth(look, head),
    ]
    hair = ""
    if haircut:
        sheen = stroke("M-32 -52Q-22 -64 -6 -64M4 -56Q14 -64 26 -60", light(head.hair, 0.24), 4)
        hair = solid(haircut, head.hair, sheen, dark=shade(head.hair), lit=(-7, -3), line=3)
    band = solid(HEADBAND, head.headband, line=3, lit=(-8, 0)) if head.headband else ""
    return both_sides(ear) + face + beard + group(features, x=OFF_CENTRE) + hair + band


def player_head(look):
    """The player's own face, grinning."""
    haircut = {"white": "parted", "brown": "quiff", "black": "crop"}[look.skin_name]
    return bare_head(look, Head(haircut, look.hair))
