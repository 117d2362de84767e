"""Each side's card back: a quiet weave in its colours, so that any face stands out among eighteen of them."""

from functools import partial

from pictures.cards.stock import HEIGHT, MIDDLE, WIDTH, add_card, card, outline, sheen
from studio.lettering import text
from studio.palette import INK, SIDES, WHITE, darker, lighter
from studio.svg import circle, define, group, path, polygon, radial, rect, star_points

CENTRE_Y = HEIGHT / 2

# A weave is one tile: its width, its height and the dark shapes on it.
CHEVRONS = (42, 22, "M0 0L21 11L42 0V11L21 22L0 11Z")
DIAMONDS = (21, 32, "M10.5 0L21 16L10.5 32L0 16Z")
WAVES = (36, 20, "M0 5Q9-3 18 5T36 5V15Q27 23 18 15T0 15Z")
SASHES = (24, 24, "M0 0H12L0 12ZM24 0V12L12 24H0Z")
PENNANTS = (22, 19, "M0 0H22L11 19Z")

# By back code: the ground, the trim and the weave.
LIVERIES = {
    "aus": ("#0d8429", "#f6d91e", CHEVRONS),
    "bang": ("#08603f", "#ff5a55", WAVES),
    "eng": ("#222f86", "#ff5560", DIAMONDS),
    "ind": ("#1765bd", "#ff9c22", PENNANTS),
    "nz": ("#363a4a", "#d5d8e4", CHEVRONS),
    "pak": ("#0e6424", "#a9f058", DIAMONDS),
    "sa": ("#087a4b", "#f3d52a", SASHES),
    "sri": ("#173c9e", "#f6d31e", WAVES),
    "west": ("#821837", "#f5c42a", SASHES),
    "zim": ("#a81f1c", "#f6d31e", PENNANTS),
    "ire": ("#1a2d78", "#3ddb70", SASHES),
}


def woven(side):
    """The whole card in the side's weave."""
    ground, _, (width, height, shapes) = LIVERIES[side.back_code]
    tile = dict(x=MIDDLE, y=CENTRE_Y, width=width, height=height, patternUnits="userSpaceOnUse")
    weave = define("pattern", path(shapes, INK, opacity=0.2), **tile)
    return outline(radial(lighter(ground, 0.12), ground, darker(ground, 0.25), radius=0.75)) + outline(weave)


def crossed_bats(colour, edge):
    lined = dict(stroke=edge, stroke_width=2, stroke_linejoin="round")
    blade = path("M-2.6 16Q-3 11-8 9V-38Q0-43 8-38V9Q3 11 2.6 16Z", colour, **lined)
    bat = rect(-2.8, 14, 5.6, 26, WHITE, 2, **lined) + blade + path("M2-39L7-37V8L2 11Z", edge, opacity=0.22)
    return group(bat, turn=40) + group(bat, turn=-40) + circle(0, -29, 6.5, WHITE)


def roundel(ground, trim):
    edge = darker(ground, 0.6)
    rings = circle(0, 0, 49, edge) + circle(0, 0, 45.5, "none", stroke=trim, stroke_width=3)
    return rings + group(crossed_bats(trim, edge), y=-3, scale=0.88)


def scroll(initials, ground, trim):
    edge = darker(ground, 0.6)
    lined = dict(stroke=edge, stroke_width=2.4, stroke_linejoin="round")
    tails = path("M-53-9H53L47 3L53 15H-53L-47 3Z", darker(trim, 0.25), **lined)
    return tails + rect(-39, -17, 78, 34, trim, 4, **lined) + text(initials, -0.8, 0, 31, darker(ground, 0.75), fit=64)


def back(side):
    ground, trim, _ = LIVERIES[side.back_code]
    frame = outline("none", 12.5, stroke=trim, stroke_width=1.3, opacity=0.85)
    stars = [polygon(star_points(0, y, 7, 3), trim) for y in (-74, 75)]
    badge = group(roundel(ground, trim), y=-8) + group(scroll(side.initials, ground, trim), y=39)
    return card(woven(side), frame, group(badge, stars, x=MIDDLE, y=CENTRE_Y), sheen())


for side in SIDES:
    add_card(f"spr_card_back_{side.back_code}", partial(back, side), width=2 * WIDTH, density=1.25)
