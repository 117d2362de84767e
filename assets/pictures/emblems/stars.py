"""spr_rating_star_1 to _5, for career ratings and medals, and the empty frame that stands behind them."""

from functools import partial

from pictures.emblems.ornament import BRONZE, SILVER, Metal, glint, inked
from studio.catalogue import add_picture, picture
from studio.palette import INK, WHITE
from studio.svg import group, linear, polygon, star_points

SIZE = 204
PLAIN = Metal("#ffe95c", "#ffdd00", "#e8b800", "#8a6a00")
OLD_GOLD = Metal("#fff7cf", "#e5d27a", "#b8932c", "#5e4510")
DIAMOND = Metal("#ffffff", "#c5f1ff", "#58b8ee", "#1d5aa8")

# By grade: the metal and how many glints it has earned.
GRADES = {1: (PLAIN, 0), 2: (BRONZE, 0), 3: (SILVER, 1), 4: (OLD_GOLD, 2), 5: (DIAMOND, 4)}
GLINTS = ((-26, -44, 24), (54, 40, 18), (60, -52, 15), (-66, 34, 13))


def points(radius):
    return star_points(0, 0, radius, radius * 0.52)


def centred(*parts):
    # A star's points reach further up than down.
    return group(*parts, x=SIZE / 2, y=SIZE / 2 + 8)


def facets(metal, radius):
    corners = points(radius)
    light, base, shade = metal.light, metal.base, metal.shade
    tones = (base, light, shade, light, shade, shade, base, shade, base, light)
    return "".join(polygon([(0, 0), corners[i], corners[(i + 1) % 10]], tone) for i, tone in enumerate(tones))


def rating_star(grade):
    metal, glints = GRADES[grade]
    edge = polygon(points(96), INK, **inked(14))
    rim = polygon(points(92), linear(metal.light, metal.base, metal.shade), stroke=metal.base, stroke_width=5,
                  stroke_linejoin="round")
    if metal is PLAIN:
        return centred(edge, rim, polygon(points(68), metal.base))
    groove = polygon(points(74), metal.base, stroke=metal.deep, stroke_width=5, stroke_linejoin="round")
    return centred(edge, rim, groove, facets(metal, 74), [glint(*spot) for spot in GLINTS[:glints]])


@picture("spr_rating_star_empty", SIZE, SIZE, density=1.25)
def empty_star():
    rim = dict(stroke=WHITE, stroke_opacity=0.5, stroke_width=6, stroke_linejoin="round")
    return centred(polygon(points(92), INK, fill_opacity=0.55, **rim))


for grade in GRADES:
    add_picture(f"spr_rating_star_{grade}", SIZE, SIZE, partial(rating_star, grade), density=1.25)
