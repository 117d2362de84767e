"""What the lessons' drawings are made of: the match's cards, meters and tabs, and signs to join them."""

from pictures.emblems.ornament import block_text, inked
from pictures.emblems.props import burst
from pictures.kit.furniture import BLACK
from pictures.kit.hud import TAB_COLOUR, TAB_HEIGHT
from studio import svg
from studio.lettering import BODY, text, text_width
from studio.palette import AQUA, RED, WHITE, YELLOW

PALE = "#d5d5e6"
APPEALS = 5
METER_HEIGHT = 36
MISTIMED = "#ff4947"
FACE_DOWN = "back_aus"


def card(face, x, y=0, scale=0.92, turn=0):
    """The picture spr_card_<face> over its shadow."""
    size = scale / 2 if face == FACE_DOWN else scale
    shadow = svg.place("spr_card_shadow", x + 4, y + 6, scale, turn)
    return shadow + svg.place(f"spr_card_{face}", x, y, size, turn)


def pair(first, second, x, y=0, scale=0.92):
    reach = 73 * scale
    return card(first, x - reach, y, scale, -3) + card(second, x + reach, y, scale, 3)


def arrow(x, y=0, scale=1, turn=0):
    shape = svg.path("M-26-8H2V-22L28 0L2 22V8H-26Z", PALE, stroke=PALE, stroke_width=5, stroke_linejoin="round")
    return svg.group(shape, x=x, y=y, scale=scale, turn=turn)


def sign(symbol, x, y=0):
    return text(symbol, x, y, 84, PALE)


def caption(words, x, y, fill=PALE, anchor="middle"):
    return text(words, x, y, 34, fill, BODY, anchor)


def verdict(figure, words, x, colour=AQUA):
    """A large figure over a word, such as "+4" over "runs"."""
    return block_text(figure, x, -30, 124, colour) + block_text(words, x, 58, 50)


def out_stamp(x, y=0, scale=1):
    splash = svg.group(burst(0, 0, 100, RED, 14, **inked(5)), scale=(1.4, 1))
    return svg.group(splash, block_text("out!", -2, -2, 76), x=x, y=y, turn=-6, scale=scale)


def hand(x, y, scale=1):
    """A batting glove's finger, tapping at (x, y)."""
    outline = (
        "M-11 4A11 11 0 0 1 11 4V34Q21 26 30 37Q41 31 48 43Q64 39 65 56V76Q65 92 56 102H4"
        "Q-8 92-32 62Q-38 52-29 47Q-21 44-11 60Z"
    )
    creases = svg.stroke("M11 34V54M30 37V56M48 43V59", "#8b8fa8", 3.5)
    cuff = svg.rect(-1, 98, 62, 20, "#287ed5", 6, **inked(5))
    ripple = svg.circle(0, 2, 27, "none", stroke=WHITE, stroke_width=5, opacity=0.9)
    glove = svg.path(outline, WHITE) + creases + svg.path(outline, **inked(5))
    return svg.group(ripple, glove, cuff, x=x, y=y, turn=-22, scale=scale)


def _bar(x, y, width, fill, **attributes):
    return svg.rect(x, y - METER_HEIGHT / 2, width, METER_HEIGHT, fill, METER_HEIGHT / 2, **attributes)


def _meter(x, y, width, filling, marker):
    return _bar(x, y, width, BLACK, opacity=0.55) + filling + svg.circle(x + width * marker, y, 22, WHITE)


def confidence_meter(x, y, width, left, colour=YELLOW):
    """From x rightwards, with the fraction `left` of it filled."""
    return _meter(x, y, width, _bar(x, y, width * left, colour), left)


def spin_meter(x, y, width, marker, zone=0.5):
    """From x rightwards; the marker's place and the sweet spot's width are fractions of it."""
    colour = AQUA if abs(marker - 0.5) <= zone / 2 else MISTIMED
    return _meter(x, y, width, _bar(x + width * (1 - zone) / 2, y, width * zone, colour), marker)


def _tab_back(x, y, width):
    return svg.rect(x - width / 2, y - TAB_HEIGHT / 2, width, TAB_HEIGHT, TAB_COLOUR, TAB_HEIGHT / 2, opacity=0.6)


def tab(title, value, x, y):
    """One of the tabs from the top of the match."""
    size = 40
    width = text_width(title + value, size)
    words = text(title, x - width / 2, y, size, YELLOW, anchor="start") if title else ""
    return _tab_back(x, y, width + 52) + words + text(value, x + width / 2, y, size, anchor="end")


def appeals(count, x, y, scale=1):
    """The row of appeal markers, which redden from the right."""
    names = ["spr_hud_appeal"] * (APPEALS - count) + ["spr_hud_appeal_red"] * count
    markers = [svg.place(name, (i - 2) * 46, 0, 1.1) for i, name in enumerate(names)]
    return svg.group(_tab_back(0, 0, 260), markers, x=x, y=y, scale=scale)
