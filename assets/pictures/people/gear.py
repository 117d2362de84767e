"""Bat, gloves, pads and boots."""

from studio.lettering import text
from studio.palette import INK, RED
from studio.svg import circle, ellipse, group, path, radial, rect, stroke

from .body import muscle
from .drawing import LINEN, LINEN_SHADE, cord, light, shade, solid

WILLOW = "#f6dfa8"
WILLOW_SHADE = "#d6ae6a"

# Distances along the bat from the point between the two hands.
HANDLE_TOP = -52
SHOULDERS = 62
SWEET_SPOT = 215
TOE = 290


def bat(_look):
    """The bat hanging from its handle, with its origin on the sweet spot."""
    top, neck, toe = (along - SWEET_SPOT for along in (HANDLE_TOP, SHOULDERS, TOE))
    grip = "".join(stroke(f"M-9 {y}l18 -4", shade(RED, 0.4), 2) for y in range(top + 10, neck, 9))
    handle = solid(f"M-10 {top}Q0 {top - 6} 10 {top}L8 {top + 10}V{neck + 8}H-8V{top + 10}Z", RED, grip, line=4,
                   lit=(-5, 0))
    blade = (
        f"M-9 {neck - 4}Q-11 {neck + 12} -24 {neck + 17}Q-29 {neck + 20} -29 {neck + 30}V{toe - 12}"
        f"Q-29 {toe} 0 {toe}Q31 {toe} 31 {toe - 12}V{neck + 30}Q31 {neck + 20} 24 {neck + 17}"
        f"Q11 {neck + 12} 9 {neck - 4}Z"
    )
    sticker = (
        path("M-29 34L-5 46L19 34V112L-5 128L-29 112Z", RED)
        + path("M-29 120L-5 136L19 120V128L-5 144L-29 128Z", INK)
        + group(text("KIV", 0, 0, 31, LINEN), x=-5, y=84, turn=90)
    )
    grain = stroke(f"M-18 0V{toe - 16}M-5 8V{toe - 22}M8 0V{toe - 14}", WILLOW_SHADE, 1.5, opacity=0.7)
    toe_guard = rect(-32, toe - 8, 66, 10, shade(WILLOW_SHADE))
    details = [grain, group(sticker, y=neck), toe_guard]
    return handle + solid(blade, WILLOW, *details, dark=WILLOW_SHADE, lit=(-12, 0))


def glove(look):
    """A fist round an upright handle, with the wrist on its left."""
    palm = "M-27 -14Q-26 -25 -10 -25H12V25H-10Q-26 25 -27 14Z"
    fingers = "".join(
        cord(f"M-6 {y}Q10 {y - 3} {reach} {y + 1}", colour, 10, 2.4) + stroke(f"M9 {y - 5}v9", LINEN_SHADE, 2)
        for y, reach, colour in ((-18, 19, LINEN), (-6, 23, LINEN), (6, 24, LINEN), (18, 21, look.side.trim))
    )
    backing = rect(-16, -29, 48, 59, INK, 15)
    return backing + solid(palm, LINEN, dark=LINEN_SHADE, lit=(3, -8), line=4.5) + fingers


def pad(look, length, turn):
    """A padded shin, from the knee down. It faces us at turn 0, the left at 90 and away at 180."""
    colour, foot = look.side.pads, length
    calf = solid(muscle(length - 8, 28, 31, 20), look.side.shirt, lit=(-12, 0))
    straps = "".join(
        cord(f"M-20 {length * along}Q8 {length * along + 6} {reach} {length * along}", LINEN, 9, 2.5)
        for along, reach in ((0.32, 28), (0.76, 20))
    )
    back = {0: 39, 45: 28, 90: 4, 180: 39}[turn]
    shell = (
        f"M-38 -22Q-47 0 -39 28Q-38 {length * 0.6} -32 {foot - 8}Q-31 {foot} -22 {foot}"
        f"Q{back / 2 - 16} {foot - 8} {back - 14} {foot}Q{back - 6} {foot} {back - 5} {foot - 8}"
        f"Q{back + 3} {length * 0.6} {back + 2} 28Q{back + 6} 0 {back} -22Q{back / 2 - 19} -32 -38 -22Z"
    )
    if turn == 180:
        return solid(shell, shade(colour)) + calf + straps
    canes = ""
    for x in range(-31, back - 2, 15):
        canes += stroke(f"M{x} 38L{x * 0.84} {foot - 16}", light(colour, 0.2), 7)
        canes += stroke(f"M{x + 7.5} 30L{(x + 7.5) * 0.84} {foot}", shade(colour, 0.55), 2.5)
    rolls = "".join(
        stroke(f"M-44 {y}Q-14 {y + 8} {back + 6} {y}", shade(colour, 0.6), 19)
        + stroke(f"M-44 {y}Q-14 {y + 8} {back + 6} {y}", colour, 14)
        + stroke(f"M-33 {y}Q-18 {y + 3} {back - 14} {y}", light(colour, 0.3), 5)
        for y in (20, 3, -14)
    )
    edge = path(f"M{back - 8} -30Q{back} 30 {back - 16} {foot}h40V-30Z", INK, opacity=0.22)
    return (calf + straps if turn == 90 else "") + solid(shell, colour, canes, rolls, edge)


def pad_flap(look, turn):
    """The top of a pad, which stands up from the knee and bends towards the thigh."""
    colour, back = look.side.pads, {0: 37, 45: 27, 90: 5}[turn]
    middle = (back - 38) / 2
    d = f"M-38 0V-40Q-38 -70 {middle} -70Q{back} -70 {back} -40V0Z"
    piping = stroke(f"M-30 -20V-40Q-30 -61 {middle} -61Q{back - 8} -61 {back - 8} -40V-20", look.side.trim, 3.5)
    return solid(d, colour, piping, lit=(-8, 0))


def boot(look, turn):
    """A boot with its origin at the ankle and its sole 32 below, pointing as a pad faces."""
    toe = {0: -32, 45: -60, 90: -76}[turn]
    heel = {0: 32, 45: 27, 90: 28}[turn]
    d = (
        f"M-18 -12H19Q{heel + 2} 8 {heel} 27Q{heel} 32 {heel - 6} 32H{toe + 8}Q{toe - 1} 32 {toe} 22"
        f"Q{toe + 1} 9 {toe * 0.55 - 8} 5Q-21 1 -18 -12Z"
    )
    flash = stroke("M-20 20Q0 19 18 6" if turn else "M-12 10Q0 6 12 10", look.side.trim, 5.5)
    laces = stroke("M-24 2l5 6M-33 5l4 6", LINEN_SHADE, 3) if turn else ""
    sole = rect(-80, 25, 120, 9, look.side.pads) + stroke("M-80 24H40", INK, 2)
    return solid(d, LINEN, flash, laces, sole, dark=LINEN_SHADE, lit=(-8, 0), line=4.5)


def ground_shadow(_look):
    return ellipse(0, 0, 100, 20, radial((0.7, INK, 0.3), (1, INK, 0)))


def swish(_look):
    """The streaks that follow a fast bat, with their origin between the hands."""
    streaks = [
        ("M0 292A292 292 0 0 0 246 157Q150 236 0 236Z", 0.55),
        ("M0 222A222 222 0 0 0 160 154Q90 194 0 192Z", 0.4),
        ("M0 176A176 176 0 0 0 100 145Q54 162 0 160Z", 0.3),
    ]
    return "".join(path(d, LINEN, opacity=opacity) for d, opacity in streaks)


def ball():
    """A red ball 44 across."""
    seam = "M-9 -19Q9 -4 9 19"
    stitches = "".join(
        group(stroke(seam, LINEN, 1.6, stroke_dasharray="2 3"), x=offset, y=-offset * 0.4) for offset in (-3.5, 3.5)
    )
    leather = "M-18.5 0A18.5 18.5 0 0 1 18.5 0A18.5 18.5 0 0 1 -18.5 0Z"
    shine = ellipse(-9, -4, 3, 5, LINEN, opacity=0.75) + circle(-9, 5, 1.5, LINEN, opacity=0.6)
    return solid(leather, "#ee2f2b", stroke(seam, "#8c1220", 1.6), stitches, shine, lit=(-4, -5), line=3)
