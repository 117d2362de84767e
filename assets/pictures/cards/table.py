"""What lies under and around the cards: shadow, empty places, count badge and the overthrow's run."""

from pictures.cards.stock import HEIGHT, MIDDLE, WIDTH, add_card, outline
from pictures.emblems.ornament import block_text, inked
from studio.catalogue import TOP_LEFT, picture
from studio.lettering import text
from studio.palette import AQUA, INK, RED, WHITE, darker
from studio.svg import circle, group, linear, polygon, star_points, stroke

SLOTS = 4
SLOT_PITCH = 167
TICK_FRAME = 10

add_card("spr_card_shadow", lambda: outline("#000000", opacity=0.45))


@picture("bg_special_card_holders", WIDTH + (SLOTS - 1) * SLOT_PITCH, HEIGHT, origin=TOP_LEFT, density=1.5)
def empty_places():
    dashes = dict(stroke=WHITE, stroke_width=3, stroke_dasharray="11 9.1", stroke_linecap="round", opacity=0.6)
    star = polygon(star_points(MIDDLE, HEIGHT / 2 + 2, 32, 15), WHITE, opacity=0.2)
    place = outline(INK, 2, opacity=0.5) + outline("none", 3.5, **dashes) + star
    return "".join(group(place, x=slot * SLOT_PITCH) for slot in range(SLOTS))


@picture("spr_special_card_counter", 64, 64, frames=TICK_FRAME + 1, density=2)
def count_badge(frame):
    if frame == TICK_FRAME:
        colour, mark = "#1fb84f", stroke("M-13 1L-4 10L13-10", WHITE, 7.5)
    else:
        colour, mark = RED, text("10+" if frame == 9 else str(frame + 1), -1, 0, 40, fit=43)
    disc = circle(0, 0, 30, WHITE, **inked(2.5)) + circle(0, 0, 25.5, linear(colour, darker(colour, 0.2)))
    return group(disc, mark, x=32, y=32)


@picture("spr_overthrow_run", 116, 88, density=1.5)
def overthrow_run():
    """Rises from the overthrows card when it adds a run."""
    return block_text("+1", 56, 41, 88, linear((0.3, WHITE), (0.8, AQUA)))
