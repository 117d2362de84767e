"""The eight faces of the table cards."""

from functools import partial

from pictures.cards.stock import HEIGHT, MIDDLE, WIDTH, add_card, card, sheen, sunburst
from pictures.emblems import props
from pictures.emblems.ornament import block_text, glint, richer
from studio.lettering import text
from studio.palette import INK, RED, WHITE, YELLOW, darker, lighter
from studio.svg import circle, group, linear, path, rect

EMBLEM_Y = 86
PLATE_Y = 166

RUN_CARDS = {
    1: ("#f9cb1c", "run"),
    2: ("#f67e14", "runs"),
    3: ("#8a3fd6", "runs"),
    4: ("#22b45e", "four"),
    6: ("#2b72ee", "six"),
}


def plate(words, colour, ink=WHITE):
    band = rect(0, PLATE_Y, WIDTH, HEIGHT - PLATE_Y, darker(richer(colour, 0.8), 0.35))
    rule = rect(0, PLATE_Y - 1, WIDTH, 2, lighter(colour, 0.55))
    return band + rule + text(words, MIDDLE - 1, 185.5, 25, ink, fit=112)


def emblem(prop):
    return group(prop, x=MIDDLE, y=EMBLEM_Y, scale=1.08)


def run_face(runs):
    colour, caption = RUN_CARDS[runs]
    twinkles = glint(24, 30, 11) + glint(118, 142, 9) + glint(21, 146, 5) if runs >= 4 else ""
    fill = linear((0.5, WHITE), (0.85, lighter(colour, 0.72)))
    figure = block_text(str(runs), MIDDLE - 2, EMBLEM_Y - 2, 142, fill, edge=0.06, depth=0.04)
    return card(sunburst(colour), twinkles, sheen(), figure, plate(caption, colour))


def howzat_face():
    return card(sunburst(RED), sheen(), emblem(props.broken_wicket()), plate("howzat", RED))


def hazard_tape(y):
    stripes = [path(f"M{x} {y + 11}l9-11h11l-9 11Z", INK) for x in range(-8, WIDTH, 22)]
    return rect(0, y, WIDTH, 11, YELLOW) + "".join(stripes)


def run_out_face():
    charcoal = "#2e2e44"
    tape = hazard_tape(7) + hazard_tape(PLATE_Y - 10)
    return card(sunburst(charcoal), emblem(props.runner()), plate("run out", charcoal, YELLOW), tape)


def no_ball_face():
    ice = "#bfe6f2"
    disc = circle(MIDDLE, EMBLEM_Y, 47, "#12455c")
    return card(sunburst(ice), sheen(), disc, emblem(props.forbidden_ball()), plate("no ball", "#2b9fc4"))


for runs in RUN_CARDS:
    add_card(f"spr_card_{runs}", partial(run_face, runs))
add_card("spr_card_howzat", howzat_face)
add_card("spr_card_runout", run_out_face)
add_card("spr_card_ball", no_ball_face)
