"""What each special card does: at length in its tooltip, and in one line under the card strips."""

from dataclasses import dataclass
from functools import partial

from pictures.cards.specials import KINDS
from pictures.kit.furniture import heading
from studio import svg
from studio.catalogue import TOP, add_picture
from studio.palette import YELLOW, lighter

from .drawings import slog_upgrades
from .page import sentences, well
from .pieces import card

DENSITY = 1.25
TOOLTIP_WIDTH = 960
TEXT_LEFT = 176
TIP_WIDTH = 1000
RARE_COLOUR = "#f4d116"


@dataclass(frozen=True)
class Explanation:
    tip: str
    tooltip: tuple


EXPLANATIONS = {
    "reveal": Explanation(
        "Shows every card on the table for three seconds.",
        ("Shows every card on the table for", "*three seconds*. Look for the big pairs,", "and for the HOWZAT cards."),
    ),
    "drinks": Explanation(
        "Takes back one appeal, so your meter grows.",
        (
            "Takes back *one appeal*, so your confidence",
            "bar or sweet spot grows again.",
            "Save it until a marker is red.",
        ),
    ),
    "powerplay": Explanation(
        "Removes all HOWZAT cards for one over.",
        ("Removes *every HOWZAT* card from the", "table for the rest of this over.", "Best played as an over begins."),
    ),
    "overthrow": Explanation(
        "Pairs of 1s, 2s and 3s score an extra run, all innings.",
        (
            "Adds *an extra run* to every pair of 1s, 2s",
            "or 3s that you match.",
            "It works by itself, all innings long.",
        ),
    ),
    "big_hitter": Explanation(
        "Turns 1s into 4s and 2s into 6s for one over.",
        ("Turns this over's *1s into 4s* and *2s into 6s*,", "then shuffles the table."),
    ),
    "superdrinks": Explanation(
        "Takes back all appeals and restores your meter.",
        (
            "Takes back *every appeal*, so your confidence",
            "bar or sweet spot is full size again.",
            "Save it until most markers are red.",
        ),
    ),
    "supersafe": Explanation(
        "Removes all RUN OUT cards for the whole innings.",
        ("Removes *every RUN OUT* card as soon as", "an over begins.", "It works by itself, all innings long."),
    ),
    "supershield": Explanation(
        "Removes all HOWZAT cards for five overs.",
        (
            "Removes *every HOWZAT* card for five overs:",
            "the one you play it in and the next four.",
            "Go for a big score!",
        ),
    ),
    "superreveal": Explanation(
        "Turns every card face up for the rest of the over.",
        (
            "Turns every card *face up* for the rest of",
            "this over. Just tap the pairs!",
            "Best played as an over begins.",
        ),
    ),
}


def name_colour(kind):
    return RARE_COLOUR if kind.rare else lighter(kind.colour, 0.15)


def tooltip(kind):
    return (
        card(f"special_{kind.code}", 73, 107, 1)
        + heading(kind.title, TEXT_LEFT, 30, 60, name_colour(kind), anchor="start")
        + sentences(EXPLANATIONS[kind.code].tooltip, TEXT_LEFT, 96, TOOLTIP_WIDTH - TEXT_LEFT, "start", 47)
    )


def slog_tooltip(kind):
    strip = well(TEXT_LEFT, 184, 740, 162) + svg.group(slog_upgrades(), x=TEXT_LEFT + 370, y=264, scale=1.12)
    return tooltip(kind) + strip


def tip(title, colour, line):
    return heading(title, TIP_WIDTH / 2, 26, 48, colour) + sentences([line], TIP_WIDTH / 2, 82, TIP_WIDTH)


def add_tip(name, *wording):
    add_picture(f"spr_tip_{name}", TIP_WIDTH, 110, partial(tip, *wording), density=DENSITY)


for kind in KINDS:
    is_slog = kind.code == "big_hitter"
    draw, height = (slog_tooltip, 350) if is_slog else (tooltip, 220)
    name = f"SPR_TOOLTIP_TEXT_{kind.code.upper()}"
    add_picture(name, TOOLTIP_WIDTH, height, partial(draw, kind), TOP, density=DENSITY)
    add_tip("slog" if is_slog else kind.code, kind.title, name_colour(kind), EXPLANATIONS[kind.code].tip)
add_tip("tap", "tap a card to choose it", YELLOW, "Swipe sideways to see them all.")
