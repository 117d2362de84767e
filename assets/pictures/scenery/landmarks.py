"""Buildings that tell one country's skyline from another's. Each stands on (0, 0)."""

import math

from studio.palette import darker, lighter
from studio.svg import circle, clipped, ellipse, group, path, rect, stroke

from .stands import CANVAS, arch, pennant

MARBLE = "#f3efe9"
LIT_WINDOW = "#f7e3a0"


def both_sides(*half):
    return group(*half) + group(*half, scale=(-1, 1))


def solid(d, colour, shade_from=0):
    """A shape in shade to the right of x = shade_from."""
    shape = path(d, colour)
    return shape + clipped(shape, rect(shade_from, -600, 600, 700, "#2a3070", opacity=0.17))


def block(x, width, top, colour, foot=0):
    return solid(f"M{x - width / 2} {foot}V{top}h{width}V{foot}z", colour, x + width * 0.22)


def onion_dome(x, y, radius, colour):
    bulb = solid("M-40 0C-66 -40 -36 -66 -14 -78Q-3 -84 0 -94Q3 -84 14 -78C36 -66 66 -40 40 0z", colour, 14)
    return group(stroke("M0 -90v-22", "#d9b556", 4), bulb, x=x, y=y, scale=radius / 50)


def kiosk(x, y, scale, stone, dome=MARBLE):
    """A small dome on pillars."""
    pillars = rect(-16, -24, 32, 24, darker(stone, 0.45)) + "".join(rect(at, -24, 5, 24, stone) for at in (-18, -2, 13))
    return group(pillars, onion_dome(0, -26, 18, dome), rect(-24, -28, 48, 5, stone, 2), x=x, y=y, scale=scale)


def battlements(x, width, top, colour, foot=0):
    merlons = "".join(rect(x - width / 2 - 3 + i * (width - 3) / (width // 15), top - 12, 9, 10, colour)
                      for i in range(width // 15 + 1))
    ledge = rect(x - width / 2 - 3, top - 4, width + 6, 8, darker(colour, 0.1))
    return block(x, width, top, colour, foot) + merlons + ledge


def clock(y, radius):
    return circle(0, y, radius, "#fff8dc") + stroke(f"M0 {y - radius * 0.7}V{y}l{radius * 0.5} 3", "#46527a", 2.5)


def harbour_bridge():
    steel = "#566690"
    xs = range(-180, 181, 20)
    upper = [(x, -172 + 92 * (x / 180) ** 2) for x in xs]
    lower = [(x, -146 + 140 * (x / 180) ** 2) for x in xs]
    chords = "".join("M" + "L".join(f"{x} {y:.1f}" for x, y in chord) for chord in (upper, lower))
    web = "".join(f"M{x} {y:.1f}V{max(low, -54):.1f}" for (x, y), (_, low) in zip(upper, lower))
    web += "".join(f"M{a[0]} {a[1]:.1f}L{b[0]} {b[1]:.1f}" for a, b in zip(upper, lower[1:]))
    pylons = [block(x, 36, -104, "#c9bba6") + block(x, 26, -116, "#c9bba6", -104) + arch(x, -58, 12, 26, steel, False)
              for x in (-198, 198)]
    lamps = [circle(x, y - 1, 2.6, LIT_WINDOW) for x, y in upper + lower]
    girders = stroke(web, lighter(steel, 0.2), 3) + stroke(chords, steel, 9) + stroke(chords, lighter(steel, 0.5), 3)
    return group(girders, lamps, rect(-420, -58, 760, 9, lighter(steel, 0.3)), pylons)


def opera_house():
    def shell(x, scale, facing):
        glass = path("M-62 -128Q-40 -60 -52 0H0z", "#56638f")
        tiles = path("M-66 -132Q44 -112 70 0H-14Q-26 -76 -66 -132z", MARBLE)
        shade = path("M-66 -132Q14 -84 22 0H-14Q-26 -76 -66 -132z", "#d3d6e6")
        return group(glass, tiles, shade, x=x, y=-22, scale=(scale * facing, scale))

    shells = [(122, 0.55, -1), (74, 0.8, -1), (10, 1.12, 1), (-48, 0.86, 1), (-100, 0.6, 1)]
    return group([shell(*s) for s in shells], rect(-160, -24, 330, 60, "#c79e85"), rect(-150, -16, 310, 4, "#7d6470"))


def needle_tower(pod="#d9dfee"):
    shaft = solid("M-13 0L-7 -196H7L13 0z", "#c3cbe0") + stroke("M0 -230v-66", "#c3cbe0", 3.5)
    cabin = solid("M-8 -176L-25 -198V-212L-12 -222V-240H12V-222L25 -212V-198L8 -176z", pod, 8)
    return shaft + cabin + rect(-25, -209, 50, 7, "#56638f")


def martyrs_memorial():
    leaves = [(132, 62), (112, 94), (94, 128), (76, 164), (60, 202), (44, 244), (28, 290)]
    body = ""
    for i, (half, height) in enumerate(reversed(leaves)):
        body += solid(f"M{-half} 0L0 {-height}L{half} 0z", lighter("#a59fb4", 0.7 - 0.4 * (i % 2)))
    return body + path("M-16 0L0 -46L16 0z", "#5c5a7c")


def assembly_hall():
    stone, opening = "#c4bdba", "#575a7e"
    wings = [block(x, 74, top, stone) for x, top in ((-124, -104), (124, -104), (-58, -122), (58, -122))]
    courses = stroke("".join(f"M-160 {y}H160" for y in range(-96, 0, 16)), MARBLE, 1.5, opacity=0.5)
    cuts = both_sides(path("M44 -14L58 -108L72 -14z", opening), rect(100, -88, 48, 9, opening),
                      rect(104, -66, 14, 56, opening), rect(130, -66, 14, 56, opening))
    return group(block(0, 110, -156, darker(stone, 0.1)), wings, block(0, 44, -134, lighter(stone)), courses, cuts,
                 rect(-5, -120, 10, 120, opening))


def clock_tower():
    stone, slate = "#d9bd86", "#5b678f"
    return group(
        block(0, 46, -170, stone),
        stroke("M-13 0V-156M0 0V-156M13 0V-156", darker(stone, 0.25), 3, stroke_dasharray="24 9"),
        block(0, 58, -218, stone, -164),
        solid("M-28 -218L-14 -246V-260L0 -304L14 -260V-246L28 -218z", slate),
        rect(-14, -259, 28, 11, stone),
        both_sides(path("M24 -218l4 -18l4 18z", stone)),
        clock(-191, 20),
    )


def big_wheel():
    rim = [(104 * math.cos(i * math.pi / 10), -124 + 104 * math.sin(i * math.pi / 10)) for i in range(20)]
    spokes = stroke("".join(f"M0 -124L{x:.0f} {y:.0f}" for x, y in rim), CANVAS, 1.4, opacity=0.8)
    cars = [ellipse(x * 1.06, (y + 124) * 1.06 - 124, 8, 5.5, "#8ca6d6") for x, y in rim]
    hoop = circle(0, -124, 102, "none", stroke=CANVAS, stroke_width=5)
    return group(spokes, hoop, cars, stroke("M-36 0L0 -124L36 0", "#cfd7ea", 6), circle(0, -124, 8, CANVAS))


def victorian_pavilion():
    brick, lead = "#b8674f", "#66719a"
    body = solid("M-120 -128L-96 -162H96L120 -128z", lead, 200) + rect(-130, -130, 260, 130, brick)
    body += path("M-36 -128L0 -172L36 -128z", CANVAS) + clock(-143, 10)
    for foot in (-88, -46, -4):
        body += "".join(arch(x, foot, 18, 32, LIT_WINDOW if (x + foot) % 3 else "#4b4668", False)
                        for x in range(-84, 85, 28))
        body += rect(-110, foot - 9, 220, 11, CANVAS, opacity=0.9)
    for x in (-132, 132):
        body += block(x, 56, -160, lighter(brick, 0.08)) + pennant(x, -204, 34, "#e8555f")
        body += solid(f"M{x - 35} -160L{x - 12} -204h24L{x + 35} -160z", lead, x + 6)
        body += "".join(arch(x, foot, 20, 32, "#4b4668", False) + rect(x - 30, foot, 60, 5, "#ecd9bd")
                        for foot in (-116, -68, -20))
    return body


def marble_tomb():
    recess = "#a9a6c6"
    minaret = solid("M143 0L147 -150H159L163 0z", MARBLE, 155) + kiosk(153, -150, 0.55, MARBLE)
    minaret += "".join(rect(140, y, 26, 5, recess, 2) for y in (-54, -102, -152))
    niches = [arch(x, foot, 19, 32, recess) for x in (52, 82) for foot in (-18, -58)]
    return group(
        block(0, 80, -132, MARBLE), onion_dome(0, -128, 56, MARBLE),
        both_sides(minaret, kiosk(68, -100, 1, MARBLE), rect(0, -100, 100, 100, "#e6e1e2"), niches),
        rect(-36, -118, 72, 118, MARBLE), arch(0, -14, 48, 88, recess), arch(0, -14, 22, 42, "#6f6c98"),
        rect(-172, -14, 344, 60, "#ddd6d6"),
    )


def palace_of_winds():
    pink = "#e08f7c"
    body = ""
    for storey, count in reversed(list(enumerate((9, 9, 7, 5, 3)))):
        for i in range(count):
            x, foot = (i - (count - 1) / 2) * 30, -storey * 38
            body += arch(x, foot, 31, 56, lighter(pink, 0.3), False) + block(x, 30, foot - 40, pink, foot)
            body += arch(x, foot - 14, 16, 23, MARBLE) + arch(x, foot - 15, 11, 18, "#8a5064")
            body += stroke(f"M{x} {foot - 55}v-6", "#d9b556", 2.5)
    return body


def kite(colour):
    tail = stroke("M0 16q-10 14 -2 24t-8 26", CANVAS, 1.5, opacity=0.8)
    return tail + solid("M0 -18L15 -2L0 18L-15 -2z", colour)


def petal_minaret():
    petals = solid("M-62 0Q-70 -34 -52 -58Q-40 -40 -22 -52Q-12 -150 -9 -244"
                   "H9Q12 -150 22 -52Q40 -40 52 -58Q70 -34 62 0z", MARBLE, 4)
    decks = [rect(-half, y, 2 * half, 6, "#b6b4cf", 3) for y, half in ((-96, 27), (-150, 20), (-200, 17), (-244, 16))]
    arches = [arch(x, 0, 24, 42, "#8b8ab0") for x in (-34, 0, 34)]
    return group(petals, decks, onion_dome(0, -246, 13, "#c9d3e4"), arches)


def tent_mosque():
    def minaret(x, height):
        gallery = rect(x - 8, -height * 0.8, 16, 9, "#b6b4cf")
        return solid(f"M{x - 6} 0V{-height}l6 -40l6 40V0z", MARBLE, x + 1) + gallery

    hall = solid("M-126 0L-70 -62L0 -138L70 -62L126 0z", MARBLE, 200)
    facets = path("M0 -138L70 -62L126 0H62z", "#cfcfe0") + path("M-48 0L0 -104L48 0z", "#7f88b0")
    ribs = stroke("M0 -102V0M-16 -66V0M16 -66V0M-32 -32V0M32 -32V0M0 -138L-62 0", "#dfdeea", 3)
    return group(minaret(-92, 170), minaret(92, 170), hall, facets, ribs, minaret(-142, 208), minaret(142, 208),
                 stroke("M0 -138v-14", "#d9b556", 4))


def cape_house():
    gable = solid("M-46 0V-70Q-46 -84 -32 -86Q-20 -88 -22 -104Q-20 -116 -10 -116Q0 -134 10 -116Q20 -116 22 -104"
                  "Q20 -88 32 -86Q46 -84 46 -70V0z", MARBLE, 60)
    windows = [rect(x - 11, -46, 22, 26, "#2f7050") + rect(x - 5, -46, 10, 26, LIT_WINDOW)
               for x in (-104, -68, 68, 104)]
    return group(rect(-128, -60, 256, 60, "#e2dfe2"), path("M-136 -56L-116 -98H116L136 -56z", "#6d6068"),
                 gable, windows, arch(0, 0, 28, 50, "#2f7050", False), rect(-8, -90, 16, 20, "#2f7050"))


def lion_rock():
    rock = solid("M-140 0L-118 -70Q-128 -150 -98 -186Q-20 -204 84 -190Q122 -168 116 -96L146 0z", "#b9866c", 52)
    seams = stroke("M-84 -176q-10 50 -2 96M-44 -170v60M-8 -182q8 60 -2 110M34 -170v76M80 -170q10 40 4 84",
                   "#7d5a5e", 7, opacity=0.4)
    summit = path("M-104 -182Q-96 -204 -60 -202Q-20 -218 20 -204Q70 -210 92 -184Q0 -194 -104 -182z", "#4f9462")
    return rock + seams + summit


def stupa():
    return group(
        solid("M-12 -136L0 -222L12 -136z", MARBLE), stroke("M0 -214v-16", "#d9b556", 5),
        block(0, 40, -138, MARBLE, -108),
        solid("M-92 -22C-96 -142 96 -142 92 -22z", MARBLE, 34), rect(-94, -40, 188, 7, "#e58b3c"),
        rect(-102, -24, 204, 14, "#dedae0"), rect(-112, -12, 224, 60, MARBLE),
    )


def lighthouse():
    return group(
        solid("M-20 0L-13 -150H13L20 0z", MARBLE, 4), rect(-11, -173, 22, 20, LIT_WINDOW),
        rect(-21, -154, 42, 7, "#8b8ab0"),
        solid("M-15 -172Q0 -196 15 -172z", "#c9584a"), [rect(-3, y, 6, 13, "#6f6c98") for y in (-124, -84, -44)],
    )


def castle():
    stone, slit = "#a3a5b2", "#4b4e70"
    towers = [(0, 250, -72), (6, 92, -164), (-112, 48, -122), (116, 52, -138), (42, 32, -196)]
    body = "".join(battlements(x, width, top, lighter(stone, 0.06 * i)) for i, (x, width, top) in enumerate(towers))
    body += "".join(arch(x, y, 9, 22, slit, False) for x, y in ((-112, -78), (116, -94), (-14, -116), (42, -150)))
    ivy = [circle(x, y, r, "#4a8d58") for x, y, r in ((-126, -16, 24), (-102, -34, 18), (-120, -50, 13), (96, -12, 22))]
    return group(body, arch(-4, 0, 34, 56, slit, False), ivy, pennant(42, -206, 36, "#3fc46a"))


def round_tower():
    shaft = solid("M-21 0L-15 -176H15L21 0z", "#b2b2bc", 5) + solid("M-19 -174L0 -216L19 -174z", "#85879f", 3)
    return shaft + "".join(arch(x, y, 8, 17, "#4b4e70", False) for x, y in ((-2, -150), (3, -100), (-3, -48)))


def sheep():
    legs = stroke("M-6 0v-6M6 0v-6", "#3c3c54", 2.5)
    return legs + ellipse(0, -11, 12, 8, MARBLE) + circle(-12, -14, 4.5, "#3c3c54")
