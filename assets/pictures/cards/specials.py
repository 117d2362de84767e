"""The special cards in their three sizes, the store card and the play-cards card."""

from dataclasses import dataclass
from functools import partial
from typing import Callable

from pictures.cards.stock import HEIGHT, MIDDLE, WIDTH, add_card, card, outline, sheen, sunburst
from pictures.emblems import props
from pictures.emblems.ornament import GOLD, glint, inked, rays
from studio.lettering import text
from studio.palette import INK, NIGHT, PURPLE, WHITE, YELLOW, darker, lighter
from studio.svg import circle, clipped, group, linear, path, radial, rect, stroke

EMBLEM_Y = 79
GLINT_FRAMES = 10


@dataclass(frozen=True)
class Kind:
    code: str
    title: str
    colour: str
    emblem: Callable
    banner: str = ""
    promise: str = ""

    @property
    def rare(self):
        return self.title.startswith("super")


# A rare card is gold; its colour is that of the jewel behind its emblem.
KINDS = [
    Kind("reveal", "reveal", "#f042ea", partial(props.eye, "#8a1fb8"), "SPR_POPUP_REVEAL", "take a good look"),
    Kind("drinks", "drinks break", "#00d2e6", props.drinks, "SPR_POPUP_DRINKS", "confidence boost"),
    Kind("powerplay", "power play", "#ebb62b", props.bolt, "spr_popup_powerplay", "no howzats this over"),
    Kind("overthrow", "overthrows", "#1fdea4", props.overthrow),
    Kind("big_hitter", "big slog", "#e03261", props.slog, "spr_popup_slog", "swing for the rope"),
    Kind("superdrinks", "super drinks", "#0a7fa8", props.super_drinks, "SPR_POPUP_SUPERDRINKS", "full confidence"),
    Kind("supersafe", "super safe", "#0b6b45", props.padlock, "spr_popup_supersafe", "no more run outs"),
    Kind("supershield", "super shield", "#23308f", props.shield, "spr_popup_supershield", "no howzats for 5 overs"),
    Kind("superreveal", "super reveal", "#7a1a9e", props.super_eye, "SPR_POPUP_SUPERREVEAL", "see it all this over"),
]


def name_plate(title, fill, rule, inks):
    """The foot of a special card, with a word to a line."""
    top = "M0 141L70 151L140 141"
    words = title.split()
    rows = (177,) if len(words) == 1 else (166, 189)
    size = 29 if len(words) == 1 else 25
    lines = [text(word, MIDDLE - 1, y, size, ink, fit=116) for word, y, ink in zip(words, rows, inks)]
    return path(f"{top}V{HEIGHT}H0Z", fill) + stroke(top, INK, 5.5) + stroke(top, rule, 2.5) + "".join(lines)


def common_card(title, colour, emblem):
    art = sunburst(colour, EMBLEM_Y) + sheen() + group(emblem, x=MIDDLE, y=EMBLEM_Y, scale=1.04)
    plate = name_plate(title, linear("#34344e", NIGHT), WHITE, (WHITE, lighter(colour, 0.35)))
    return card(art, plate, border=linear(lighter(colour, 0.8), lighter(colour, 0.3), to=(1, 1)))


def jewel(colour, radius):
    """The gold-rimmed disc behind a rare kind's emblem."""
    rim = circle(0, 0, radius, GOLD.foil(), **inked(radius / 26))
    stone = circle(0, 0, radius * 0.9, radial(lighter(colour, 0.3), darker(colour, 0.3)), **inked(radius / 40))
    return rim + stone + rays(0, 0, radius * 0.89, 14)


def rare_card(kind):
    foil = rect(0, 0, WIDTH, HEIGHT, radial(GOLD.light, GOLD.base, GOLD.shade, centre=(0.5, 0.38), radius=0.62))
    medal = group(jewel(kind.colour, 56), group(kind.emblem(), scale=0.86), x=MIDDLE, y=EMBLEM_Y + 3)
    stars = [props.star(MIDDLE + x, y, r, WHITE, 1.8) for x, y, r in ((-21, 25, 7.5), (21, 25, 7.5), (0, 20, 10.5))]
    twinkles = glint(20, 24, 9) + glint(122, 33, 6) + glint(121, 130, 7)
    plate = name_plate(kind.title, linear(GOLD.light, GOLD.base, GOLD.shade), WHITE, ("#7a3d00", INK))
    return card(foil, rays(MIDDLE, EMBLEM_Y, 170, 18, opacity=0.3), medal, stars, twinkles, plate, border=GOLD.foil())


def special_card(kind):
    return rare_card(kind) if kind.rare else common_card(kind.title, kind.colour, kind.emblem())


def tap_card(title, colour, badge):
    """A card that is really a button, and so wears yellow."""
    art = sunburst(colour, EMBLEM_Y) + group(props.card_fan(badge), x=MIDDLE, y=EMBLEM_Y + 2, scale=1.04)
    return card(art, name_plate(title, YELLOW, WHITE, (INK, INK)), border=YELLOW)


def store_card(frame):
    """At rest on frame 0; a glint crosses it in the others."""
    plus = path("M-4.5-14h9v9.5h9.5v9h-9.5v9.5h-9v-9.5h-9.5v-9h9.5Z", WHITE, **inked(2.6))
    streak = rect(-22, -200, 30, 400, WHITE, opacity=0.6) + rect(14, -200, 8, 400, WHITE, opacity=0.45)
    moved = group(streak, x=-70 + 280 * frame / GLINT_FRAMES, y=HEIGHT / 2, turn=24) if frame else ""
    return tap_card("more cards", PURPLE, plus) + clipped(outline(INK, 1.4), moved)


def play_cards_card():
    return tap_card("play cards", "#27358c", path("M-9-14L14 0L-9 14Z", WHITE, **inked(2.6)))


for kind in KINDS:
    draw = partial(special_card, kind)
    add_card(f"spr_card_special_{kind.code}", draw)
    add_card(f"SPR_CARD_SPECIAL_SMALL_{kind.code.upper()}", draw, width=100)
    add_card(f"SPR_CARD_SPECIAL_LARGE_{kind.code.upper()}", draw, width=190, density=2.25)
add_card("SPR_CARD_SPECIAL_MORE_CARDS", store_card, frames=GLINT_FRAMES)
add_card("spr_card_special_playcards", play_cards_card)
