"""The room's measures, and the light and weather that fill it."""

import math
import random

from studio.palette import INK, WHITE, mix
from studio.svg import circle, clipped, ellipse, group, linear, polygon, radial, rect, star_points

ROOM_WIDTH = 1536
ROOM_HEIGHT = 2400
MIDDLE = ROOM_WIDTH // 2
LAMPLIGHT = "#fff6cf"


def wash(top, bottom, *stops):
    """A gradient down the room, from edge to edge."""
    return rect(0, top, ROOM_WIDTH, bottom - top, linear(*stops))


def glow(x, y, radius, colour, strength=0.6, squash=1):
    fade = radial((0, colour, strength), (0.35, colour, strength * 0.45), (0.7, colour, strength * 0.1), (1, colour, 0))
    return ellipse(x, y, radius, radius * squash, fade)


def vignette(strength, colour=INK):
    return rect(0, 0, ROOM_WIDTH, ROOM_HEIGHT, radial((0.4, colour, 0), (1, colour, strength), radius=0.72))


def rays(x, y, radius, count, colour, strength):
    """A sunburst that fades outwards."""
    step = math.pi / count
    rim = [(x + radius * math.cos((i + 0.5) * step), y + radius * math.sin((i + 0.5) * step)) for i in range(2 * count)]
    wedges = "".join(polygon([(x, y), rim[i], rim[i + 1]], INK) for i in range(0, 2 * count, 2))
    return clipped(wedges, circle(x, y, radius, radial((0, colour, strength), (1, colour, 0))))


def beam(x, y, turn, length, spread, colour=LAMPLIGHT, strength=0.2):
    """A shaft of light from (x, y), pointing down before it is turned."""
    fade = linear((0, colour, strength / 2), (1, colour, 0))
    cones = [polygon([(-30, 0), (30, 0), (w, length), (-w, length)], fade) for w in (spread, spread * 0.6)]
    return group(cones, x=x, y=y, turn=turn)


def sparkle(x, y, size, colour=WHITE, opacity=1):
    return polygon(star_points(x, y, size, size * 0.24, 4), colour, opacity=opacity)


def stars(top, bottom, count, seed):
    """They thin out towards the horizon's glow."""
    dice = random.Random(seed)
    body = ""
    for i in range(count):
        x, depth = dice.uniform(0, ROOM_WIDTH), dice.random()
        y, opacity = top + depth * (bottom - top), dice.uniform(0.35, 0.85) * (1 - 0.7 * depth)
        if i % 14 == 0:
            body += sparkle(x, y, 9, opacity=opacity)
        else:
            body += circle(x, y, dice.uniform(1.2, 2.6), WHITE, opacity=opacity)
    return body


# The billows of a cloud, as (x, y, radius) above its flat base.
BILLOWS = [
    [(-150, -4, 38), (-92, -26, 52), (-14, -56, 72), (66, -30, 54), (128, -10, 42), (176, 2, 26)],
    [(-128, 0, 30), (-70, -22, 50), (0, -24, 44), (58, -44, 58), (126, -6, 40)],
    [(-210, 4, 26), (-158, -10, 40), (-88, -40, 62), (-6, -26, 50), (60, -22, 46), (126, -8, 36), (180, 4, 26)],
]


def cloud(x, y, scale, shape=0, lit=WHITE, shade="#cfe4fa", opacity=0.9):
    billows = BILLOWS[shape % len(BILLOWS)]
    outline = "".join(circle(*billow, shade) for billow in billows)
    tops = [circle(bx - r * 0.14, by - r * 0.24, r * 0.94, lit) for bx, by, r in billows]
    body = clipped(rect(-300, -200, 600, 208, INK), outline, clipped(outline, tops))
    return group(body, x=x, y=y, scale=scale, opacity=opacity)


def streak(x, y, length, colour, opacity):
    """A long, thin evening cloud."""
    bars = [(-0.5, 0, 1), (-0.28, -17, 0.46), (-0.05, 17, 0.7)]
    return group([rect(x + at * length, y + dy, w * length, 22, colour, 11) for at, dy, w in bars], opacity=opacity)


def moon(x, y, radius):
    face, crater = "#fdf6d8", mix("#fdf6d8", "#8d94c4", 0.25)
    marks = [(-0.35, -0.25, 0.2), (0.3, 0.3, 0.26), (0.25, -0.45, 0.11), (-0.35, 0.45, 0.1)]
    craters = "".join(circle(x + dx * radius, y + dy * radius, r * radius, crater) for dx, dy, r in marks)
    return glow(x, y, radius * 5, "#cfdcff", 0.5) + circle(x, y, radius, face) + craters
