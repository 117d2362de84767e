"""The banners that announce a special card over the batsman."""

from functools import partial

from pictures.cards.specials import KINDS, jewel
from pictures.emblems.ornament import GOLD, block_text, glint, inked, rays, richer
from studio.catalogue import add_picture
from studio.lettering import text, text_width
from studio.palette import INK, NIGHT, WHITE, lighter
from studio.svg import circle, clipped, group, linear, polygon, radial, star_points, stroke

WIDTH, HEIGHT = 960, 400
MEDAL_X = -298
WORDS_X = 142
LEAN = 0.2


def slab(left, right, top, bottom, fill, **attributes):
    """A band that leans with the lettering."""
    corners = ((left, top), (right, top), (right, bottom), (left, bottom))
    return polygon([(x - y * LEAN, y) for x, y in corners], fill, **attributes)


def ribbon(colour, rim):
    bounds = (-290, 420, -138, 98)
    fill = linear(colour, richer(colour, 0.55))
    light = rays(MEDAL_X, 0, 900, 30, opacity=0.1) + slab(-290, 440, -138, -14, WHITE, opacity=0.08)
    edge = slab(-290, 432, -150, 124, INK, **inked(12)) + slab(-290, 432, -150, 110, rim)
    return edge + slab(*bounds, fill, **inked(4)) + clipped(slab(*bounds, INK), light)


def title(words, fill):
    if len(words) == 1:
        return block_text(words[0], WORDS_X, -24, 150, fill, fit=500)
    return block_text(words[0], WORDS_X + 8, -84, 98, WHITE) + block_text(words[1], WORDS_X, 18, 136, fill, fit=500)


def promise(words, colour):
    half = text_width(words, 36) / 2 + 28
    tab = slab(WORDS_X + 22 - half, WORDS_X + 22 + half, 92, 150, NIGHT, stroke=colour, stroke_width=4)
    return tab + text(words, WORDS_X - 4, 121, 36)


def medal(kind, colour):
    flash = polygon(star_points(0, 0, 172, 132, 14), lighter(colour, 0.3), **inked(7))
    plain = circle(0, 0, 124, WHITE, **inked(6)) + circle(0, 0, 112, radial(lighter(colour, 0.4), colour), **inked(4))
    return flash + (jewel(kind.colour, 128) if kind.rare else plain) + group(kind.emblem(), scale=2.05)


def banner(kind):
    accent = GOLD.base if kind.rare else kind.colour
    lettering = linear((0.3, GOLD.light), (0.75, GOLD.base)) if kind.rare else WHITE
    speed = stroke("M-130 150H-84M-150 172h70", lighter(accent, 0.4), 8)
    twinkles = glint(424, -124, 36) + glint(-110, -150, 26) + glint(430, 60, 18)
    parts = [
        speed,
        ribbon(kind.colour, GOLD.foil() if kind.rare else WHITE),
        group(medal(kind, accent), x=MEDAL_X),
        promise(kind.promise, accent),
        title(kind.title.split(), lettering),
        twinkles,
    ]
    return group(parts, x=WIDTH / 2, y=HEIGHT / 2, turn=-4, scale=0.98)


for kind in KINDS:
    if kind.banner:
        add_picture(kind.banner, WIDTH, HEIGHT, partial(banner, kind))
