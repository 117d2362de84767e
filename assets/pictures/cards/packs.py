"""spr_pack_<word>: the store's three foil packs."""

from functools import partial

from pictures.emblems.ornament import BRONZE, GOLD, SILVER, block_text, glint, inked, rays
from pictures.emblems.props import star
from studio.catalogue import add_picture
from studio.lettering import text
from studio.palette import INK, NIGHT, WHITE, darker, lighter
from studio.svg import circle, clipped, group, linear, path, place, polygon, radial, rect, star_points, stroke

WIDTH, HEIGHT = 560, 780
POUCH = "M-240-312Q-226-270-236-220Q-250 0-236 220Q-226 270-240 312H240Q226 270 236 220Q250 0 236-220Q226-270 240-312Z"

# By word: the foil, the window's colour, the number of cards and the kinds on show, the foremost last.
PACKS = {
    "starter": (BRONZE, "#8f3a16", 6, ("drinks", "big_hitter", "reveal")),
    "value": (SILVER, "#2554b8", 12, ("overthrow", "reveal", "superdrinks")),
    "super": (GOLD, "#6a22a8", 24, ("supersafe", "superreveal", "supershield")),
}


def crimp(metal):
    """The sealed top end."""
    teeth = [(x, -372 + 12 * (i % 2)) for i, x in enumerate(range(-240, 241, 15))]
    ridges = "".join(f"M{x}-352v34" for x in range(-225, 226, 15))
    fill = linear(metal.shade, metal.light, metal.base, metal.light, metal.shade, to=(1, 0))
    return polygon(teeth + [(240, -308), (-240, -308)], fill, **inked(6)) + stroke(ridges, metal.deep, 3, opacity=0.3)


def window(metal, colour, kinds):
    disc = circle(0, 0, 196, radial(lighter(colour, 0.35), darker(colour, 0.3)), **inked(6)) + rays(0, 0, 193, 16)
    places = ((-102, 12, -17, 1.08), (102, 12, 17, 1.08), (0, -12, 0, 1.3))
    cards = [
        place("spr_card_shadow", x + 4, y + 8, scale, turn) + place(f"spr_card_special_{kind}", x, y, scale, turn)
        for kind, (x, y, turn, scale) in zip(kinds, places)
    ]
    return circle(0, 0, 208, metal.light) + disc + "".join(cards)


def sash(word, metal):
    band = rect(-280, -58, 560, 116, NIGHT, **inked(6)) + stroke("M-280-47H280M-280 47H280", metal.base, 4)
    name = block_text(word, 0, -2, 96, linear((0.3, metal.light), (0.8, metal.base)), fit=400, edge=0.06)
    return group(band, name, y=170, turn=-5)


def seal(count, metal):
    rosette = polygon(star_points(0, 0, 92, 78, 16), "#e43c33", **inked(6))
    ring = circle(0, 0, 68, "none", stroke=metal.light, stroke_width=3)
    return rosette + ring + block_text(str(count), -1, -14, 80, edge=0.09) + text("cards", 0, 39, 25)


def pack(word):
    metal, colour, count, kinds = PACKS[word]
    bulge = linear((0, metal.deep, 0.45), (0.1, WHITE, 0.4), (0.22, WHITE, 0), (0.8, metal.deep, 0),
                   (1, metal.deep, 0.5), to=(1, 0))
    grade = list(PACKS).index(word) + 1
    stars = [star((i - (grade - 1) / 2) * 58, 270, 24, WHITE, 4) for i in range(grade)]
    printing = rays(0, -70, 520, 20, opacity=0.22) + path(POUCH, bulge) + group(window(metal, colour, kinds), y=-70)
    pouch = path(POUCH, metal.foil()) + clipped(path(POUCH, INK), printing, sash(word, metal), stars)
    ends = crimp(metal) + group(crimp(metal), scale=(1, -1))
    twinkles = glint(-186, -256, 34) + glint(-150, -284, 14) + glint(192, 262, 24)
    badge = group(seal(count, metal), x=182, y=-258, turn=10)
    return group(pouch, path(POUCH, **inked(6)), ends, twinkles, badge, x=WIDTH / 2, y=HEIGHT / 2)


for word in PACKS:
    add_picture(f"spr_pack_{word}", WIDTH, HEIGHT, partial(pack, word), density=1.25)
