"""Each side's card back: a quiet weave in its colours, so that any face stands out among eighteen of them."""

from functools import partial

from pictures.cards.stock import HEIGHT, MIDDLE, WIDTH, add_card, card, outline, sheen
from pictures.emblems.ornament import polar
from studio.lettering import text
from studio.palette import INK, SIDES, darker, lighter
from studio.svg import circle, define, group, path, polygon, radial, star_points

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
    bat = path("M-2.6-66h5.2v27q1 4 5.4 6V61q-8 5-16 0V-33q4.4-2 5.4-6Z", colour, stroke=edge, stroke_width=2)
    return group(bat, turn=32) + group(bat, turn=-32)


def roundel(initials, ground, trim):
    stitches = [circle(*polar(31, turn), 0.9, trim) for turn in range(0, 360, 12)]
    rings = circle(0, 0, 40, darker(ground, 0.6)) + circle(0, 0, 36.5, "none", stroke=trim, stroke_width=3.4)
    return rings + "".join(stitches) + text(initials, -0.7, 0, 29, trim, fit=50)


def back(side):
    ground, trim, _ = LIVERIES[side.back_code]
    frame = outline("none", 12.5, stroke=trim, stroke_width=1.3, opacity=0.85)
    stars = [polygon(star_points(0, y, 7, 3), trim) for y in (-72, 73)]
    badge = crossed_bats(trim, darker(ground, 0.6)) + roundel(side.initials, ground, trim)
    return card(woven(side), frame, group(badge, stars, x=MIDDLE, y=CENTRE_Y), sheen())


for side in SIDES:
    add_card(f"spr_card_back_{side.back_code}", partial(back, side), width=2 * WIDTH, density=1.25)
