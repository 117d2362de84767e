"""Shirt, arms and trousers. A limb hangs straight down from its joint, which is at (0, 0).

A limb has no outline round that joint, so that it melts into whatever it is joined to."""

import math

from studio.lettering import text
from studio.palette import INK
from studio.svg import clipped, ellipse, group, path, polygon, rect, stroke

from .drawing import LINEN, LINEN_SHADE, painted, shade, silhouette, smooth, solid

# Slices through the trunk, from the hem up: y from the waist, half width, half depth, how far forward.
TRUNK = [(22, 63, 50, -1), (-14, 58, 46, 1), (-62, 63, 49, 4), (-112, 72, 55, 5), (-152, 74, 48, 0),
         (-176, 56, 34, -4), (-192, 24, 22, -4)]
SEAT = "M-44 -32H44C52 -12 56 14 42 32Q22 44 0 40Q-22 44 -42 32C-56 14 -52 -12 -44 -32Z"


def _slice_at(y):
    for lower, upper in zip(TRUNK, TRUNK[1:]):
        if y >= upper[0]:
            break
    along = (y - lower[0]) / (upper[0] - lower[0])
    return [a + (b - a) * along for a, b in zip(lower[1:], upper[1:])]


class Trunk:
    """The trunk turned by `turn` degrees: at 0 it faces us, at 90 the left, at 180 away."""

    def __init__(self, turn):
        self.turn = turn
        self.sin, self.cos = math.sin(math.radians(turn)), math.cos(math.radians(turn))

    def edge(self, y, side):
        width, depth, forward = _slice_at(y)
        return side * math.hypot(width * self.cos, depth * self.sin) - forward * self.sin, y

    def outline(self):
        left, right = ([self.edge(y, side) for y, *_ in TRUNK] for side in (-1, 1))
        return smooth([left[0], *left, *reversed(right), right[0], (0, 32)])

    def point(self, bearing, y):
        """The place on the shirt `bearing` degrees round from the breastbone; at the edge if out of sight."""
        seen = (bearing - self.turn + 180) % 360 - 180
        (left, _), (right, _) = self.edge(y, -1), self.edge(y, 1)
        across = math.sin(math.radians(max(-90, min(90, seen))))
        return (left + right) / 2 + across * ((right - left) / 2 + 2), y

    def band(self, top, depth, colour):
        """A band right round the shirt whose upper edge is at top(bearing)."""
        bearings = [self.turn + step for step in range(-90, 91, 5)]
        upper = [self.point(b, top(b)) for b in bearings]
        return polygon(upper + [self.point(b, top(b) + depth) for b in reversed(bearings)], colour)

    def print_on(self, bearing, y, design):
        facing = math.cos(math.radians(bearing - self.turn))
        return group(design, x=self.point(bearing, y)[0], y=y, scale=(facing, 1)) if facing > 0.4 else ""


def _chevron(bearing):
    return -44 - 30 * min(1, abs((bearing + 180) % 360 - 180) / 90)


def _collar(look, trunk):
    """The collar, standing round the neck, and the opening that it leaves at the throat."""
    trim = look.side.trim
    if abs(trunk.turn) > 100:
        return solid("M-30 -200Q0 -208 30 -200L36 -180Q0 -188 -36 -180Z", trim, line=3.5, lit=(-6, 0)), ""
    throat = -34 * trunk.sin
    wings = [
        f"M{side * 25} -202L{side * 37 + throat * 0.1} -184L{throat + side * 24 * trunk.cos} -158"
        f"L{throat + side * 3} -163Q{throat * 0.6 + side * 18} -180 {side * 25} -202Z"
        for side in (-1, 1)
    ]
    opening = f"M-24 -206L{throat * 0.5 - 21} -184L{throat} -160L{throat * 0.5 + 21} -184L24 -206Z"
    return "".join(solid(wing, trim, line=3) for wing in wings), opening


def neck(look):
    """It goes behind the shirt and shows through the collar."""
    return solid("M-21 -232H21L23 -190L42 -168V-150H-42V-168L-23 -190Z", look.skin_shade, line=4.5)


def shirt(look, turn):
    """The shirt, with its origin at the waist."""
    side, trunk = look.side, Trunk(turn)
    outline = trunk.outline()
    lettering = side.trim if side.name != "Bangladesh" else LINEN
    design = [
        trunk.band(_chevron, 20, side.trim),
        trunk.band(lambda bearing: _chevron(bearing) + 26, 5, LINEN),
        trunk.print_on(0, -108, text(side.initials, 0, 0, 35, lettering)),
        trunk.print_on(180, -124, text("7", 0, 0, 84, lettering)),
        stroke("M-46 4Q-24 14 -4 10M12 16Q30 14 44 2", shade(side.shirt), 3.5),
    ]
    flank = [trunk.edge(y, 1) for y, *_ in TRUNK]
    inner = [(x - width, y) for (x, y), width in zip(flank, (26, 20, 26, 22, 14, 10, 6))]
    shadow = path(smooth([(90, 50), *inner, (90, -200)]), "#1a1650", opacity=0.26)
    collar, opening = _collar(look, trunk)
    cloth = path(f"M-99 -220H99V50H-99Z{opening}", INK, clip_rule="evenodd")
    return clipped(cloth, solid(outline, side.shirt, *design, shadow)) + collar


def seat(look):
    return painted(SEAT, look.side.shirt, ellipse(0, -22, 70, 30, shade(look.side.shirt)))


def muscle(length, root, belly, tip):
    """A limb with round ends, given its half widths at the joint, a third of the way along, and at the end."""
    swell = length * 0.34
    return (
        f"M{-root} 0A{root} {root} 0 0 1 {root} 0C{root} {swell * 0.4} {belly} {swell * 0.5} {belly} {swell}"
        f"C{belly} {length * 0.6} {tip} {length * 0.8} {tip} {length}A{tip} {tip} 0 0 1 {-tip} {length}"
        f"C{-tip} {length * 0.8} {-belly} {length * 0.6} {-belly} {swell}"
        f"C{-belly} {swell * 0.5} {-root} {swell * 0.4} {-root} 0Z"
    )


def _open_outline(d, root, start):
    """The outline of a limb, thinning to nothing `start` units below its joint."""
    flare = [(root - 1, start), (root + 24, start + 60), (root + 24, 300)]
    return clipped(polygon(flare + [(-x, y) for x, y in reversed(flare)], INK), silhouette(d))


def _flank(colour, root, length):
    """The shade down a limb's side, which starts from nothing at the joint."""
    return path(f"M{root + 2} -6Q{root * 0.55} 10 {root * 0.5} {length * 0.45}L{root * 0.3} {length + 50}H60Z", colour)


def sleeve_shape(length):
    hem = length * 0.62
    return f"M-28 0A28 28 0 0 1 28 0Q31 {hem / 2} 27 {hem}Q0 {hem + 9} -27 {hem}Q-31 {hem / 2} -28 0Z"


def sleeve(look, length):
    d, hem = sleeve_shape(length), length * 0.62
    cuff = stroke(f"M-32 {hem - 6}Q0 {hem + 4} 32 {hem - 6}", look.side.trim, 13)
    flank = _flank(shade(look.side.shirt), 28, length)
    return _open_outline(d, 28, -4) + painted(d, look.side.shirt, flank, cuff)


def upper_arm(look, length):
    arm = muscle(length, 16, 24, 20)
    bare = clipped(rect(-40, length * 0.4, 80, 200, INK), solid(arm, look.skin, dark=look.skin_shade, lit=(-9, 0)))
    return bare + sleeve(look, length)


def forearm_shape(length):
    return muscle(length - 14, 19.5, 21.5, 15)


def forearm(look, length):
    """From the elbow to the middle of the hand, with the glove's cuff."""
    d = forearm_shape(length)
    cuff = solid("M-19 -16Q0 -20 19 -16L21 16H-21Z", LINEN, rect(-24, -11, 48, 8, look.side.trim),
                 dark=LINEN_SHADE, lit=(-8, 0), line=4)
    arm = _open_outline(d, 20, -12) + painted(d, look.skin, _flank(look.skin_shade, 20, length))
    return arm + group(cuff, y=length - 24)


def thigh_shape(length):
    return muscle(length, 34, 39, 29)


def thigh(look, length):
    d, side = thigh_shape(length), look.side
    crease = stroke(f"M-22 {length * 0.34}q14 10 28 8", shade(side.shirt), 3.5)
    return _open_outline(d, 35, 26) + painted(d, side.shirt, crease, _flank(shade(side.shirt), 38, length))
