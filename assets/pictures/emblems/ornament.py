"""Rays, glints, metals and heavy lettering, shared by the cards and the emblems."""

import math
from dataclasses import dataclass

from studio.lettering import text, text_width
from studio.palette import INK, WHITE, rgb
from studio.svg import group, linear, path, polygon


@dataclass(frozen=True)
class Metal:
    light: str
    base: str
    shade: str
    deep: str

    def foil(self):
        return linear(self.light, self.base, self.shade, self.light, self.base, self.shade, to=(1, 1))


BRONZE = Metal("#ffd6a3", "#e69b59", "#b5652b", "#5c2c12")
SILVER = Metal("#ffffff", "#cfd9e8", "#8c9bb5", "#303a56")
GOLD = Metal("#fff6b8", "#f8cf1c", "#d98f0b", "#5e3505")


def richer(colour, amount):
    """A shade that gains colour as it darkens, where mixing in ink would turn yellows to mud."""
    return rgb(*(270 * (int(colour[i : i + 2], 16) / 270) ** (1 + amount * 2) for i in (1, 3, 5)))


def inked(width=3):
    """The attributes of a prop's dark outline."""
    return dict(stroke=INK, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def polar(radius, degrees):
    """The point at a bearing from the origin, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def rays(x, y, radius, count, colour=WHITE, opacity=0.14):
    step = 360 / count
    wedges = [
        polygon([(0, 0), polar(radius, (i - 0.25) * step), polar(radius, (i + 0.25) * step)], colour)
        for i in range(count)
    ]
    return group(wedges, x=x, y=y, opacity=opacity)


def glint(x, y, radius, colour=WHITE, **attributes):
    """A four-pointed twinkle."""
    shape = path("M0-1Q.12-.12 1 0Q.12 .12 0 1Q-.12 .12-1 0Q-.12-.12 0-1Z", colour)
    return group(shape, x=x, y=y, scale=radius, **attributes)


def block_text(words, x, y, size, fill=WHITE, fit=None, edge=0.11, depth=0.06, ink=INK):
    """Outlined lettering that stands off the picture. `edge` and `depth` are fractions of its size."""
    if fit:
        size *= min(1, fit / text_width(words, size))
    outline = dict(stroke=ink, stroke_width=size * edge, stroke_linejoin="round")
    # Italics lean out to the right of their advance, so they look centred a little to the left.
    x -= size * 0.02
    drops = [size * depth * step / 3 for step in (3, 2, 1)]
    side = "".join(text(words, x + drop / 2, y + drop, size, ink, **outline) for drop in drops)
    return side + text(words, x, y, size, fill, **outline)
