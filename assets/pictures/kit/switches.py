"""The settings' toggles, and the dots under a strip of pages."""

from functools import partial

from studio import svg
from studio.catalogue import add_picture
from studio.lettering import text
from studio.palette import INK, WHITE, YELLOW, darker, lighter

from .furniture import MIST, QUIET, TAP_ME, round_button

WIDTH, HEIGHT, KNOB = 216, 104, 78


def toggle(on):
    track = "#1fae55" if on else "#3d3d52"
    hollow = svg.linear((0, darker(track, 0.35)), (0.3, track), (1, track))
    knob_x = WIDTH - KNOB - 12 if on else 12
    return (
        svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, hollow, HEIGHT / 2 - 2, stroke=lighter(track, 0.35), stroke_width=4)
        + (text("on", 68, HEIGHT / 2, 46) if on else text("off", 144, HEIGHT / 2, 44, MIST))
        + svg.group(round_button(KNOB, TAP_ME if on else QUIET), x=knob_x, y=8)
    )


def dot(lit):
    if lit:
        return svg.circle(20, 20, 17, YELLOW, stroke=INK, stroke_width=3, stroke_opacity=0.4)
    return svg.circle(20, 20, 12, WHITE, opacity=0.45)


for state, on in (("on", True), ("off", False)):
    add_picture(f"spr_btn_options_toggle_{state}", WIDTH, HEIGHT, partial(toggle, on), density=1.5)
    for screen in ("options", "profiles"):
        add_picture(f"spr_{screen}_dot_{state}", 40, 40, partial(dot, on), density=1.5)
