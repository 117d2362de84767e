"""The parts that grounds are built from: tiers, roofs, banks, floodlights and boundary boards.

Heights are room coordinates at the middle of the ground; the bowl lifts them towards the sides."""

import random

from studio.lettering import text
from studio.palette import SKINS, WHITE, darker, lighter, mix
from studio.svg import circle, ellipse, group, linear, path, polygon, rect, stroke

from .light import LAMPLIGHT, MIDDLE, ROOM_WIDTH, glow

BOARDS_TOP = 976
BOARDS_FOOT = 1016
STEEL = "#6f7ea3"
CANVAS = "#eef3fb"
EVERYDAY_CLOTHES = ["#f1f1f6", "#e07a66", "#6aa0e0", "#ecd271"]
BOARD_WORDS = ["Kiv Cricket", "Howzat!", "Play on", "Big hit"]


def bowl(x, y):
    return y - (BOARDS_TOP - y) * 0.24 * ((x - MIDDLE) / MIDDLE) ** 2


def steps(left, right, about):
    """Even divisions of a span, each about so wide, with both ends."""
    count = max(1, round((right - left) / about))
    return [left + (right - left) * i / count for i in range(count + 1)]


def bays(left, right, about):
    edges = steps(left, right, about)
    return list(zip(edges, edges[1:]))


def band(left, right, top, bottom, fill, **attributes):
    xs = steps(left, right, 32)
    return polygon([(x, bowl(x, top)) for x in xs] + [(x, bowl(x, bottom)) for x in xs[::-1]], fill, **attributes)


def fan(x, y, dice, shirts, haze):
    """One spectator, faded towards `haze` so that the crowd stays behind the players."""
    shirt = mix(dice.choice(shirts * 3 + EVERYDAY_CLOTHES), haze, dice.uniform(0.25, 0.45))
    skin = mix(dice.choice(list(SKINS.values())), haze, 0.3)
    x, y, mood = round(x + dice.uniform(-2, 2), 1), round(y + dice.uniform(-2, 1), 1), dice.random()
    body = rect(x - 6, y - 9, 12, 14, shirt, 5) + circle(x, y - 12, 4.1, skin)
    if mood < 0.1:
        body += stroke(f"M{x - 5:.1f} {y - 6:.1f}l-3 -12M{x + 5:.1f} {y - 6:.1f}l3 -12", skin, 2.6)
    elif mood < 0.116:
        body += pennant(x + 5, y - 6, 30, mix(dice.choice(shirts), haze, 0.1))
    return body


def pennant(x, y, height, colour):
    cloth = path(f"M{x:.1f} {y - height:.1f}q7 -4 13 0t13 0v15q-7 4 -13 0t-13 0z", colour)
    return stroke(f"M{x:.1f} {y:.1f}v{-height}", "#d5dbea", 2) + cloth


def tier(left, right, top, bottom, seats, shirts, aisles=170):
    dice = random.Random(left * 7 + top)
    body = band(left, right, top, bottom, darker(seats, 0.2))
    blocks = bays(left, right, aisles)
    for x, _ in blocks[1:]:
        body += band(x - 7, x + 7, top, bottom, lighter(seats, 0.12))
        body += "".join(band(x - 7, x + 7, y, y + 2.5, darker(seats, 0.15)) for y in range(top + 4, bottom - 2, 8))
    for y in steps(top + 18, bottom - 2, 15):
        for start, end in blocks:
            body += band(start + 7, end - 7, y - 3, y + 2, seats)
            stagger = dice.uniform(0, 6)
            body += "".join(fan(x, bowl(x, y), dice, shirts, seats)
                            for x in steps(start + 13 + stagger, end - 19 + stagger, 13.5) if dice.random() < 0.93)
    return body + band(left, right, top, top + 12, "#101430", opacity=0.3)


def fascia(left, right, top, colour, depth=14, dashes=None):
    body = band(left, right, top, top + depth, colour)
    body += band(left, right, top + depth - 3, top + depth, darker(colour, 0.2))
    if dashes:
        body += "".join(band(a + 16, b - 16, top + 3, top + depth - 6, dashes) for a, b in bays(left, right, 70))
    return body


def posts(left, right, top, bottom, colour, apart=110):
    return "".join(band(x - 2.5, x + 2.5, top, bottom, colour) for x in steps(left + 3, right - 3, apart))


def glazing(left, right, top, bottom, frame):
    """A row of lit boxes."""
    panes = [band(a + 3, b - 3, top + 4, bottom - 4, "#e9d9a4" if i * 7 % 5 < 2 else "#5f86b8")
             for i, (a, b) in enumerate(bays(left, right, 34))]
    return band(left, right, top, bottom, frame) + "".join(panes)


def arch(x, foot, width, height, fill, pointed=True):
    half, spring = width / 2, foot - height + width * (0.62 if pointed else 0.5)
    if pointed:
        apex = foot - height
        head = f"Q{x - half} {apex + half * 0.5} {x} {apex}Q{x + half} {apex + half * 0.5} {x + half} {spring}"
    else:
        head = f"a{half} {half} 0 0 1 {width} 0"
    return path(f"M{x - half} {foot}V{spring}{head}V{foot}z", fill)


def arcade(left, right, top, bottom, stone, apart=46, pointed=True):
    body = band(left, right, top, bottom, stone) + band(left, right, top - 3, top + 4, lighter(stone, 0.4))
    for a, b in bays(left, right, apart):
        x, width, height = (a + b) / 2, (b - a) * 0.62, bottom - top - 12
        body += arch(x, bowl(x, bottom), width + 6, height + 4, lighter(stone, 0.3), pointed)
        body += arch(x, bowl(x, bottom), width, height, darker(stone, 0.5), pointed)
    return body


def tent_roof(left, right, eaves, height=44, apart=120, colour=CANVAS):
    body = ""
    for a, b in bays(left, right, apart):
        x = (a + b) / 2
        ya, yb, peak = bowl(a, eaves), bowl(b, eaves), bowl(x, eaves) - height
        fall = f"Q{x + 10} {yb - 12} {b} {yb - 8}V{yb + 6}"
        body += stroke(f"M{x} {peak}v-10", STEEL, 3)
        body += path(f"M{a} {ya + 6}v-14Q{x - 10} {ya - 12} {x} {peak}{fall}Q{x} {yb - 6} {a} {ya + 6}z", colour)
        body += path(f"M{x} {peak}{fall}Q{(x + b) / 2} {yb} {x + 6} {yb}z", mix(colour, STEEL, 0.28))
    return body


def vaulted_roof(left, right, eaves, colours, apart=96):
    body = ""
    for i, (a, b) in enumerate(bays(left, right, apart)):
        x, ya, yb, colour = (a + b) / 2, bowl(a, eaves), bowl(b, eaves), colours[i % len(colours)]
        for rise, fill in ((64, colour), (36, darker(colour, 0.45))):
            body += path(f"M{a} {ya + 3}Q{x} {ya - rise} {b} {yb + 3}z", fill)
        body += stroke(f"M{x} {ya}v-16M{x} {ya}l-20 -12M{x} {ya}l20 -12", lighter(colour, 0.3), 2)
    return body


def truss_roof(left, right, eaves, colour, depth=22):
    """A flat canopy hung from a lattice girder."""
    xs = steps(left, right, 24)
    lattice = "M" + "L".join(f"{x:.0f} {bowl(x, eaves - 8 - depth * (i % 2)):.1f}" for i, x in enumerate(xs))
    chord = band(left + 20, right - 20, eaves - 10 - depth, eaves - 6 - depth, colour)
    return stroke(lattice, colour, 3) + chord + fascia(left - 8, right + 8, eaves - 10, colour)


def pitched_roof(left, right, eaves, colour, height=34):
    """Ribbed tin or tiles over a white fretwork valance."""
    ridge = [(x, bowl(x, eaves - height)) for x in (left + 26, right - 26)]
    edge = [(x, bowl(x, eaves)) for x in (right + 10, left - 10)]
    ribs, frills = "", ""
    for t in steps(0, 1, 13 / (right - left)):
        (x0, y0), (x1, y1) = ([a + (b - a) * t for a, b in zip(*line)] for line in (ridge, edge[::-1]))
        ribs += f"M{x0:.0f} {y0 + 2:.0f}L{x1:.0f} {y1 - 1:.0f}"
        frills += circle(x1, y1 + 2, 6, CANVAS)
    slope = polygon(ridge + edge, linear(lighter(colour, 0.15), colour))
    return frills + slope + stroke(ribs, darker(colour, 0.2), 2, opacity=0.6)


def awning(left, right, eaves, colours):
    body = ""
    for i, (a, b) in enumerate(bays(left, right, 24)):
        colour, x = colours[i % len(colours)], (a + b) / 2
        body += band(a, b + 0.6, eaves - 24, eaves, colour)
        body += ellipse(x, bowl(x, eaves), (b - a) / 2, 9, darker(colour, 0.12))
    return body + band(left, right, eaves - 27, eaves - 22, CANVAS)


def grass_bank(left, right, top, shirts, grass="#5da553"):
    """A slope of picnickers and parasols."""
    dice = random.Random(left + top)
    body = band(left, right, top, BOARDS_TOP, linear(lighter(grass, 0.12), darker(grass, 0.12)))
    for y in steps(top + 12, BOARDS_TOP - 6, 17):
        for x in steps(left + 12, right - 12, 14):
            luck, at = dice.random(), bowl(x, y)
            if luck < 0.022:
                body += stroke(f"M{x} {at}v-26", CANVAS, 2)
                body += path(f"M{x - 19} {at - 22}q19 -24 38 0z", dice.choice(EVERYDAY_CLOTHES))
            elif luck < 0.56:
                body += fan(x, at, dice, shirts, darker(grass))
    return body


def picket_fence(left, right):
    pales = "".join(f"M{x:.0f} {BOARDS_TOP}v-15" for x in steps(left, right, 9))
    return stroke(pales, CANVAS, 4.5) + rect(left, BOARDS_TOP - 10, right - left, 3, CANVAS)


def bunting(x0, y0, x1, y1, colours, sag=24, size=14):
    points = [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 4 * sag * t * (1 - t))
              for t in steps(0, 1, size * 1.2 / abs(x1 - x0))]
    body = stroke("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points), CANVAS, size / 10)
    for i, ((xa, ya), (xb, yb)) in enumerate(zip(points, points[1:])):
        tip = ((xa + xb) / 2 - (yb - ya) * 0.6, (ya + yb) / 2 + size * 1.2)
        body += polygon([(xa, ya), (xb, yb), tip], colours[i % len(colours)])
    return body


def scoreboard(x, foot, colour):
    plates = [rect(-54 + 16 * column, -82 + 17 * row, 12, 11, "#f6d84a" if column > 4 else CANVAS, opacity=0.8)
              for row in range(3) for column in range(7) if column != 4]
    housing = rect(-68, -96, 136, 96, colour) + rect(-60, -88, 120, 58, "#252a44")
    gable = path("M-78 -94L0 -130L78 -94z", darker(colour, 0.3)) + circle(0, -108, 9, CANVAS)
    return group(housing, plates, gable, stroke("M0 -114v6h5", "#252a44", 2), x=x, y=foot)


# Lamps in each row of a floodlight's head, from the top.
LAMP_ROWS = {"square": (4, 4, 4), "wide": (6, 6), "fan": (5, 4, 3), "round": (3, 4, 4, 3), "crest": (2, 3, 4),
             "small": (3, 3)}


def floodlight(x, y, head, lattice=False, lean=0, scale=1):
    """Its head is at (x, y); the mast goes down behind the stands."""
    drop = (BOARDS_TOP - y) / scale
    if lattice:
        rungs = "".join(f"L{(-1) ** i * (5 + 15 * at / drop):.1f} {at}" for i, at in enumerate(range(0, int(drop), 18)))
        mast = stroke(f"M-5 0L-20 {drop}M5 0L20 {drop}", STEEL, 3.5) + stroke("M0 0" + rungs, STEEL, 2.2)
    else:
        mast = path(f"M-4 0H4L10 {drop}H-10z", lighter(STEEL, 0.3)) + path(f"M0 0H4L10 {drop}H2z", STEEL)
    rows = [(count, (i - (len(LAMP_ROWS[head]) - 1) / 2) * 16) for i, count in enumerate(LAMP_ROWS[head])]
    frame = [rect(-count * 8 - 5, at - 13, count * 16 + 10, 26, "#46527a", 7) for count, at in rows]
    lamps = [circle((i - (count - 1) / 2) * 16, at, 6.2, "#fffdf0") for count, at in rows for i in range(count)]
    shine = glow(0, 0, 100, LAMPLIGHT, 0.75)
    return group(mast, shine, frame, lamps, glow(0, 0, 60, WHITE, 0.4), x=x, y=y, turn=lean, scale=scale)


def floodlights(x, y, head, lean=0, **options):
    """A pair, one on each side of the ground."""
    return floodlight(x, y, head, lean=lean, **options) + floodlight(ROOM_WIDTH - x, y, head, lean=-lean, **options)


def boards(first, second):
    body = ""
    for i, (a, b) in enumerate(bays(-102, ROOM_WIDTH + 102, 218)):
        paint, ink = (first, second) if i % 2 else (second, first)
        body += rect(a, BOARDS_TOP, b - a + 1, BOARDS_FOOT - BOARDS_TOP, linear(paint, darker(paint, 0.18)))
        body += text(BOARD_WORDS[(i + 3) % 4], (a + b) / 2, BOARDS_TOP + 21, 24, ink, opacity=0.85)
    return body + rect(0, BOARDS_TOP, ROOM_WIDTH, 3, WHITE, opacity=0.4)
