"""What each special card does: at length in its tooltip, and in one line under the card strips."""

from dataclasses import dataclass
from functools import partial

from pictures.cards.specials import KINDS
from pictures.kit.furniture import heading
from studio import svg
from studio.catalogue import TOP, add_picture
from studio.palette import YELLOW, lighter

from pictures.emblems.ornament import block_text
from studio.palette import AQUA

from .drawings import slog_upgrades
from .page import sentences, well
from .pieces import FACE_DOWN, appeals, arrow, caption, card, hand, pair

DENSITY = 1.25
TOOLTIP_WIDTH = 960
TEXT_LEFT = 176
DRAWING_WIDTH = 300
DRAWING_SCALE = 0.76
WORDS_LEFT = DRAWING_WIDTH + 26
TIP_WIDTH = 1000
RARE_COLOUR = "#f4d116"


@dataclass(frozen=True)
class Explanation:
    tip: str
    tooltip: tuple


EXPLANATIONS = {
    "reveal": Explanation(
        "Shows every card on the table for three seconds.",
        (
            "Turns all the table's cards face up",
            "for *three seconds*, then face down",
            "again. Remember the pairs!",
        ),
    ),
    "drinks": Explanation(
        "Takes back one appeal, so your meter grows.",
        (
            "A HOWZAT card costs an *appeal*: a",
            "red ball at the top. This card takes",
            "*one* back: your meter grows again.",
        ),
    ),
    "powerplay": Explanation(
        "Removes all HOWZAT cards for one over.",
        (
            "Breaks *every HOWZAT* card on the",
            "table: none can cost you an appeal",
            "until the next over deals new cards.",
        ),
    ),
    "overthrow": Explanation(
        "Pairs of 1s, 2s and 3s score an extra run, all innings.",
        (
            "Every pair of *1s, 2s or 3s* that you",
            "match scores *one run more*.",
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
            "Takes back *every appeal*, the red",
            "balls at the top: your meter is full",
            "size again.",
        ),
    ),
    "supersafe": Explanation(
        "Removes all RUN OUT cards for the whole innings.",
        (
            "Breaks *every RUN OUT* card each",
            "time the cards are shuffled, to the",
            "end of the innings, by itself.",
        ),
    ),
    "supershield": Explanation(
        "Removes all HOWZAT cards for five overs.",
        (
            "Breaks *every HOWZAT* card now and",
            "at each shuffle of the next four",
            "overs: *five overs* in all.",
        ),
    ),
    "superreveal": Explanation(
        "Turns every card face up for the rest of the over.",
        (
            "Turns every card *face up* until this",
            "over ends, and you go on playing.",
            "Just tap the pairs!",
        ),
    ),
}


SHARD_OFFSETS = [(26, 42), (68, 38), (115, 36), (23, 111), (71, 112), (115, 110), (26, 177), (72, 179), (112, 181)]


def shattered(prefix, x, y, scale):
    """The nine shards of a card, flying apart from its place."""
    drawn = ""
    for i, (ox, oy) in enumerate(SHARD_OFFSETS):
        spread_x, spread_y = (ox - 71) * 0.8, (oy - 106) * 0.45
        at_x = x + (ox - 71 + spread_x) * scale
        at_y = y + (oy - 106 + spread_y) * scale
        drawn += svg.place(f"{prefix}_{i + 1}", at_x, at_y, scale, (i % 3 - 1) * 14)
    return drawn


def _breaking(face, prefix):
    return card(face, -112, 0, 0.62) + arrow(-8, 0, 0.7) + shattered(prefix, 104, 0, 0.62)


def _appeals_back(before, after):
    return appeals(before, 0, -44, 0.95) + arrow(0, 8, 0.6, 90) + appeals(after, 0, 60, 0.95)


def _faces(tapping=False):
    faces = ("6", "2", "howzat", "2", "6", "4")
    cards = "".join(card(face, (i % 3 - 1) * 76, -48 + i // 3 * 100, 0.44) for i, face in enumerate(faces))
    return cards + (hand(96, 86, 0.55) if tapping else "")


# Each is centred on (0, 0), 380 wide and 170 high, and is drawn smaller above its caption.
DRAWINGS = {
    "reveal": (
        lambda: pair(FACE_DOWN, FACE_DOWN, -104, 0, 0.5) + arrow(0, 0, 0.6) + pair("6", "howzat", 104, 0, 0.5),
        "for 3 seconds",
    ),
    "drinks": (lambda: _appeals_back(2, 1), "one red ball back"),
    "powerplay": (lambda: _breaking("howzat", "SPR_HOWZAT_SHARD"), "this over"),
    "overthrow": (
        lambda: pair("2", "2", -78, 0, 0.55) + arrow(40, 0, 0.6) + block_text("+3", 122, -6, 78, AQUA),
        "2 runs, and 1 more",
    ),
    "superdrinks": (lambda: _appeals_back(4, 0), "every red ball back"),
    "supersafe": (lambda: _breaking("runout", "SPR_RUN_OUT_SHARD"), "every over"),
    "supershield": (lambda: _breaking("howzat", "SPR_HOWZAT_SHARD"), "for 5 overs"),
    "superreveal": (lambda: _faces(tapping=True), "until the over ends"),
}


def name_colour(kind):
    return RARE_COLOUR if kind.rare else lighter(kind.colour, 0.15)


def tooltip(kind):
    """The drawing on the left, in a well; the name and what the card does on the right."""
    return (
        well(0, 0, DRAWING_WIDTH, 220)
        + svg.group(DRAWINGS[kind.code][0](), x=DRAWING_WIDTH / 2, y=92, scale=DRAWING_SCALE)
        + caption(DRAWINGS[kind.code][1], DRAWING_WIDTH / 2, 194)
        + heading(kind.title, WORDS_LEFT, 30, 60, name_colour(kind), anchor="start")
        + sentences(EXPLANATIONS[kind.code].tooltip, WORDS_LEFT, 96, TOOLTIP_WIDTH - WORDS_LEFT, "start", 47)
    )


def card_tooltip(kind):
    """The big slog's: its card beside the words, and its drawing below them."""
    return (
        card(f"special_{kind.code}", 73, 107, 1)
        + heading(kind.title, TEXT_LEFT, 30, 60, name_colour(kind), anchor="start")
        + sentences(EXPLANATIONS[kind.code].tooltip, TEXT_LEFT, 96, TOOLTIP_WIDTH - TEXT_LEFT, "start", 47)
    )


def slog_tooltip(kind):
    strip = well(TEXT_LEFT, 184, 740, 162) + svg.group(slog_upgrades(), x=TEXT_LEFT + 370, y=264, scale=1.12)
    return card_tooltip(kind) + strip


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
