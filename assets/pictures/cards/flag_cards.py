"""spr_card_flag_<back code>: the cards from which a new character's side is chosen."""

from functools import partial

from pictures.cards.backs import woven
from pictures.cards.stock import MIDDLE, add_card, card, sheen
from pictures.emblems.flags import FLAG_WIDTH, FLAGS
from pictures.emblems.ornament import inked
from pictures.emblems.props import shaded
from studio.lettering import text
from studio.palette import INK, TOURING_SIDES, WHITE
from studio.svg import circle, clipped, group, path, rect

SHIRT = "M-11-34Q0-28 11-34L30-27L45-4L31 5L25-5V38H-25V-5L-31 5L-45-4L-30-27Z"


def framed_flag(side):
    draw, height = FLAGS[side.back_code]
    cloth = clipped(rect(0, 0, FLAG_WIDTH, height, INK, 2), draw())
    frame = rect(-2.5, -2.5, FLAG_WIDTH + 5, height + 5, WHITE, 4, **inked(1.4))
    keyline = rect(0, 0, FLAG_WIDTH, height, "none", 2, stroke=INK, stroke_width=0.6, opacity=0.5)
    return group(frame, cloth, keyline, x=-FLAG_WIDTH / 2, y=-height / 2)


def shirt(side):
    cuffs = path("M-47-10L-27 2L-30 9L-50-3ZM47-10L27 2L30 9L50-3Z", side.trim)
    hoop = rect(-25, 14, 50, 9, side.trim)
    shade = path("M17-5L25-12V40H14Z", INK, opacity=0.18)
    collar = path("M-11-35L0-24L11-35L16-30L7-19L0-24L-7-19L-16-30Z", side.trim, **inked(2))
    initials = text(side.initials, -0.5, -1, 18, WHITE, fit=38, **inked(2.6))
    return shaded(SHIRT, side.shirt, shade, cuffs, hoop, outline=2.6) + collar + initials


def flag_card(side):
    kit = circle(0, 2, 44, WHITE, opacity=0.85) + group(shirt(side), scale=0.92)
    flag = group(framed_flag(side), x=MIDDLE, y=58, scale=0.92)
    return card(woven(side), sheen(), flag, group(kit, x=MIDDLE, y=149))


for side in TOURING_SIDES:
    add_card(f"spr_card_flag_{side.back_code}", partial(flag_card, side))
