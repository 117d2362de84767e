"""Hills, trees and water for the views behind the stands."""

import random

from studio.palette import WHITE, darker, lighter
from studio.svg import circle, clipped, ellipse, group, linear, path, polygon, rect, stroke

from .light import ROOM_WIDTH, wash

FOOT = 1000  # hidden behind the boundary boards


def hills(points, colour):
    """Rolling country whose crests and dips are the points."""
    d = f"M{points[0][0]} {FOOT}V{points[0][1]}"
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        d += f"C{(x0 + x1) / 2} {y0} {(x0 + x1) / 2} {y1} {x1} {y1}"
    return path(d + f"V{FOOT}z", linear(colour, lighter(colour, 0.12)))


def mountains(points, colour, snow_line=None):
    """A range through the points, shaded to the right of each summit."""
    shape = polygon([(points[0][0], FOOT), *points, (points[-1][0], FOOT)], linear(colour, lighter(colour, 0.35)))
    detail = ""
    if snow_line:
        dice = random.Random(snow_line)
        edge = [(x, snow_line + (-1) ** (x // 24) * dice.uniform(4, 24)) for x in range(0, ROOM_WIDTH + 24, 24)]
        detail += polygon([(0, 0), *edge, (ROOM_WIDTH, 0)], "#eef5ff")
    for (_, before), (x, y), after in zip(points, points[1:], points[2:]):
        if y < before and y < after[1]:
            spur = [(x, y), (x - 12, y + 44), (x + 20, y + 84), (x + 2, y + 130), (x + 56, y + 300)]
            detail += polygon([*spur, (after[0] + 90, y + 300), after], "#1d2a6b", opacity=0.2)
    return shape + clipped(shape, detail)


def sea(top, far="#2f8fc9", near="#5fd6d8"):
    dice = random.Random(top)
    glints = [(dice.randrange(ROOM_WIDTH), top + dice.randrange(8, 130), dice.randrange(14, 50)) for _ in range(70)]
    ripples = "".join(f"M{x} {y}h{length}" for x, y, length in glints)
    return wash(top, FOOT, (0, far), (0.6, near)) + stroke(ripples, WHITE, 2.5, opacity=0.4)


def tree(x, y, scale, colour="#3f8a55", blossom=None):
    crown = [(-38, -52, 30), (38, -50, 30), (0, -54, 34), (-18, -84, 32), (20, -80, 30)]
    body = stroke("M0 0V-40", "#5a4a48", 10)
    body += "".join(circle(*clump, darker(colour, 0.2)) for clump in crown)
    body += "".join(circle(cx - 4, cy - 6, r * 0.78, colour) for cx, cy, r in crown)
    body += circle(-26, -96, 14, lighter(colour, 0.14))
    if blossom:
        dice = random.Random(x)
        body += "".join(circle(cx + dice.uniform(-20, 20), cy + dice.uniform(-20, 14), 4.5, blossom)
                        for cx, cy, _ in crown * 5)
    return group(body, x=x, y=y, scale=scale)


def woods(left, right, y, colour, scale=0.7):
    dice = random.Random(left + y)
    undergrowth = rect(left - 20, y - 36 * scale, right - left + 20, 70 * scale, darker(colour, 0.3), 20)
    trees = [tree(x + dice.randint(-12, 12), y + dice.randint(0, 14), scale * dice.uniform(0.75, 1.2), colour)
             for x in range(left, right, round(84 * scale))]
    return group(undergrowth, trees)


def palm(x, y, scale, facing=1, colour="#2f8f5b"):
    frond = "M0 0Q44 -44 104 6L86 -2L84 8L68 -6L64 6L50 -8L44 4L32 -8L24 3z"
    half = [group(path(frond, darker(colour, 0.2) if turn > 0 else colour), turn=turn, scale=size)
            for turn, size in ((46, 0.75), (12, 0.95), (-22, 0.95), (-58, 0.72))]
    leaves = group(half) + group(half, scale=(-1, 1))
    trunk = path("M-9 0Q-6 -120 30 -210L38 -208Q8 -120 9 0z", "#8d6e52")
    rings = path("M0 0Q1 -120 34 -209", stroke="#6b5140", stroke_width=10, stroke_dasharray="3 13")
    nuts = circle(-6, 8, 7, "#6b5140") + circle(7, 9, 7, "#5a4336")
    return group(trunk, rings, group(leaves, nuts, x=34, y=-210), x=x, y=y, scale=(scale * facing, scale))


def acacia(x, y, scale):
    limbs = stroke("M0 0V-46L-44 -96M0 -46L40 -100M-14 -62L-4 -110", "#5a4a48", 8)
    tiers = [(-52, -98, 52), (48, -102, 56), (-4, -118, 68)]
    crown = [ellipse(cx, cy, r, 14, "#3c7446") + ellipse(cx - 5, cy - 5, r - 8, 10, "#58944f") for cx, cy, r in tiers]
    return group(limbs, crown, x=x, y=y, scale=scale)


def sailing_boat(x, y, scale, sail=WHITE):
    sails = path("M2 -12V-84Q34 -52 40 -12z", sail) + path("M-3 -12V-72L-32 -12z", darker(sail, 0.12))
    return group(sails, path("M-40 -8H48L34 5H-30z", "#4a4666"), x=x, y=y, scale=scale)


def city(left, right, base, tallest, colour):
    """Distant office blocks."""
    dice = random.Random(left + tallest)
    body, x = "", left
    while x < right:
        width, height = dice.randint(34, 60), round(tallest * dice.uniform(0.45, 1))
        tone = lighter(colour, dice.uniform(0, 0.18))
        top = base - height
        body += rect(x, top, width, FOOT - top, tone) + rect(x + width - 9, top, 9, FOOT - top, darker(tone, 0.12))
        body += rect(x + 8, top - dice.choice((0, 8, 14)), width - 22, 15, tone)
        for y in range(top + 10, base, 16):
            body += "".join(rect(wx, y, 6, 7, "#fdf0c4", opacity=dice.choice((0.15, 0.2, 0.65)))
                            for wx in range(x + 6, x + width - 14, 11))
        x += width + dice.randint(-4, 8)
    return body
