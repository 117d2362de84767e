"""The line and shading that all the people share."""

from dataclasses import dataclass

from studio.palette import INK, SKINS, Side, mix
from studio.svg import clipped, group, path, stroke

LINE = 5  # the outline, which lies wholly outside a shape
BLACK_HAIR = "#1e1722"
LINEN = "#f7f8fc"
LINEN_SHADE = "#c3c9de"


def shade(colour, amount=0.26):
    return mix(colour, "#1a1650", amount)


def light(colour, amount=0.22):
    return mix(colour, "#ffffff", amount)


@dataclass(frozen=True)
class Look:
    """Whose kit somebody wears, and the name of his skin."""

    side: Side
    skin_name: str = "white"

    @property
    def skin(self):
        return SKINS[self.skin_name]

    @property
    def skin_shade(self):
        return mix(self.skin, "#5a1c1c", 0.28)

    @property
    def skin_line(self):
        return mix(self.skin, "#2c0c10", 0.68)

    @property
    def hair(self):
        return "#5c3a1e" if self.skin_name == "white" else BLACK_HAIR


def smooth(points):
    """A closed curve through the points. A point given twice is a corner."""
    d = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    for i in range(len(points)):
        before, start, end, after = (points[(i + step) % len(points)] for step in (-1, 0, 1, 2))
        if start != end:
            leave = [start[k] + (end[k] - before[k]) / 6 for k in (0, 1)]
            arrive = [end[k] - (after[k] - start[k]) / 6 for k in (0, 1)]
            d += "C" + " ".join(f"{value:.1f}" for value in (*leave, *arrive, *end))
    return d + "Z"


def silhouette(d, line=LINE):
    return path(d, INK, stroke=INK, stroke_width=2 * line, stroke_linejoin="round")


def painted(d, colour, *details, dark=None, lit=None):
    """A shape without outline. It is in shade wherever a copy of it moved by `lit`, if given, does not reach."""
    outside = path(f"M-999 -999H999V999H-999Z{d}", dark or shade(colour), fill_rule="evenodd")
    rim = group(outside, x=lit[0], y=lit[1]) if lit else ""
    return path(d, colour) + clipped(path(d), rim, *details)


def solid(d, colour, *details, line=LINE, **shading):
    """An outlined, shaded shape, with details that stay inside it."""
    return silhouette(d, line) + painted(d, colour, *details, **shading)


def cord(d, colour, width, line=2):
    """An outlined stroke."""
    return stroke(d, INK, width + 2 * line) + stroke(d, colour, width)


def mirrored(*children):
    return group(*children, scale=(-1, 1))


def both_sides(*children):
    return "".join(children) + mirrored(*children)
