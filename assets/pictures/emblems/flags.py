"""The sides' flags, each in its own proportions and 120 units wide."""

from pictures.emblems.ornament import polar
from studio.palette import INK, WHITE
from studio.svg import circle, clipped, group, path, polygon, rect, star_points, stroke

FLAG_WIDTH = 120
ENSIGN_BLUE = "#012169"
ENSIGN_RED = "#c8102e"


def band(d, colour, width):
    return path(d, stroke=colour, stroke_width=width)


def blue_ensign():
    saltire, cross = "M0 0L60 30M60 0L0 30", "M30 0V30M0 15H60"
    counterchange = path("M30 15H60V30ZM30 15V30H0ZM30 15H0V0ZM30 15V0H60Z", INK)
    union = (
        band(saltire, WHITE, 6)
        + clipped(counterchange, band(saltire, ENSIGN_RED, 4))
        + band(cross, WHITE, 10)
        + band(cross, ENSIGN_RED, 6)
    )
    return rect(0, 0, 120, 60, ENSIGN_BLUE) + clipped(rect(0, 0, 60, 30, INK), union)


def australia():
    stars = [(30, 45, 9, 7), (90, 50, 4.3, 7), (75, 26.3, 4.3, 7), (90, 10, 4.3, 7), (103.3, 22.3, 4.3, 7),
             (96, 32.5, 2.5, 5)]
    return blue_ensign() + "".join(polygon(star_points(x, y, r, r * 4 / 9, n), WHITE) for x, y, r, n in stars)


def new_zealand():
    stars = [(90, 12, 3), (102, 22.3, 2.5), (76.2, 26, 3), (90, 48, 3.5)]
    layers = [(x, y, r + rim, colour) for x, y, r in stars for rim, colour in ((2, WHITE), (0.3, ENSIGN_RED))]
    return blue_ensign() + "".join(polygon(star_points(x, y, r, r * 0.382), colour) for x, y, r, colour in layers)


def bangladesh():
    return rect(0, 0, 120, 72, "#006a4e") + circle(54, 36, 24, "#f42a41")


def england():
    return rect(0, 0, 120, 72, WHITE) + band("M60 0V72M0 36H120", "#ce1124", 14.4)


def india():
    navy = "#06038d"
    spokes = "".join("M0 0L{:.2f} {:.2f}".format(*polar(11, turn)) for turn in range(0, 360, 15))
    rim = circle(0, 0, 11.3, "none", stroke=navy, stroke_width=1.4)
    wheel = rim + band(spokes, navy, 0.6) + circle(0, 0, 2.2, navy)
    stripes = rect(0, 0, 120, 80, "#ff8a24") + rect(0, 26.7, 120, 50, WHITE) + rect(0, 53.3, 120, 26.7, "#138808")
    return stripes + group(wheel, x=60, y=40)


def pakistan():
    green = "#01501f"
    crescent = circle(75, 40, 24, WHITE) + circle(81.1, 34.6, 22, green)
    star = group(polygon(star_points(0, 0, 8, 3.06), WHITE), x=87.2, y=29.2, turn=48.4)
    return rect(0, 0, 120, 80, WHITE) + rect(30, 0, 90, 80, green) + crescent + star


def south_africa():
    pall = "M0 0L60 40H120M0 80L60 40"
    hoist = path("M0 0L60 40L0 80Z", "#000000")
    fields = rect(0, 0, 120, 40, "#e03c31") + rect(0, 40, 120, 40, "#001489")
    edging = band(pall, WHITE, 26.7) + hoist + clipped(hoist, band(pall, "#ffb81c", 26.7))
    return fields + edging + band(pall, "#007749", 16)


def sword_lion(gold, ground):
    """Walking to the left about (0, 0), a sword upright in its raised paw."""
    trunk = path("M-11-6Q-3-9 0-2Q7 0 13-2Q20-1 19 7L12 9Q6 5-1 9Q-13 9-11-6Z", gold)
    head = path("M-16-13L-12-14Q-10-18-6-17L-3-19V-15Q2-10 0-1L-11 1L-11-7L-16-7V-8.5L-12-9.5L-16-10.5Z", gold)
    legs = stroke("M-5 7L-6 17H-10M16 5L20 11V17H17M12 6L10 12L12 17H8M-9 3L-15 5L-20 1", gold, 3.2)
    tail = stroke("M17 0Q24-6 16-8T10-13Q13-17 19-14", gold, 1.7) + path("M18-16Q23-17 24-11Q19-11 18-16Z", gold)
    sword = path("M-21.3-2Q-23-12-19.5-20Q-18.5-10-18.7-2Z", gold) + stroke("M-23-2h6M-20-2V5", gold, 1.3)
    mane = circle(-10.5, -13, 0.8, ground) + stroke("M-6-12q2 3-1 5M-3-8q1 3-2 5M-8-4q1 3-1 5", ground, 0.6)
    return trunk + head + legs + tail + sword + mane


def sri_lanka():
    gold, maroon = "#ffbe29", "#8d153a"
    leaf = path("M0-4.5Q1-1.5 2.6 0T0 3Q-4.2 1.5-2.6 0T0-4.5Z", gold) + stroke("M0 2V4.5", gold, 0.7)
    corners = ((49, 10.5, -45), (110, 10.5, 45), (49, 49.5, -135), (110, 49.5, 135))
    leaves = "".join(group(leaf, x=x, y=y, turn=turn + 180) for x, y, turn in corners)
    panels = rect(5, 5, 17, 50, "#00534e") + rect(22, 5, 17, 50, "#eb7400") + rect(44, 5, 71, 50, maroon)
    return rect(0, 0, 120, 60, gold) + panels + leaves + group(sword_lion(gold, maroon), x=79.5, y=31, scale=1.08)


def west_indies():
    frond = path("M0 0Q11-11 24 1Q12-4 0 0Z", "#2fc463", stroke="#0b6a2f", stroke_width=0.7)
    crown = [group(frond, turn=turn * side, scale=(side, 1)) for side in (1, -1) for turn in (-52, -12, 26)]
    palm = path("M78 72Q90 50 79 26L82 25Q96 48 87 72Z", "#e0a458") + group(crown, x=80.5, y=26, turn=-10, scale=1.15)
    stumps = stroke("M24 70V30M34 70V30M44 70V30", WHITE, 4.4) + stroke("M24 25h8M36 25h8", "#f5c42a", 2.4)
    surf = path("M0 68" + "q7.5-7 15 0t15 0" * 4 + "V80H0Z", "#19b5e8")
    return rect(0, 0, 120, 80, "#7b1234") + palm + stumps + surf


def ireland():
    green = "#2fb457"
    leaf = path("M0 0C-8-7-17-13-13-22C-10-28-2-27 0-21C2-27 10-28 13-22C17-13 8-7 0 0Z", green)
    vein = stroke("M0-3V-15", "#17803c", 1.1)
    shamrock = stroke("M0 0Q0 17 8 27", green, 3.4) + "".join(group(leaf, vein, turn=turn) for turn in (-98, 0, 98))
    return rect(0, 0, 120, 80, "#17286b") + circle(60, 40, 35, WHITE) + group(shamrock, x=60, y=39)


# By back code: the flag and its height.
FLAGS = {
    "aus": (australia, 60),
    "bang": (bangladesh, 72),
    "eng": (england, 72),
    "ind": (india, 80),
    "nz": (new_zealand, 60),
    "pak": (pakistan, 80),
    "sa": (south_africa, 80),
    "sri": (sri_lanka, 60),
    "west": (west_indies, 80),
    "ire": (ireland, 80),
}
