"""The tutorial's pages. The game fixes each one's height and the place of its button."""

from pictures.kit.furniture import heading
from studio import svg
from studio.catalogue import TOP_LEFT, add_picture, at, picture
from studio.palette import YELLOW

from . import drawings
from .page import HEADING_SIZE, POINTER_HEIGHT, Lesson, bubble, sentences, well

WIDTH = 1050
DENSITY = 1.25

# What a page can point at, as an x on the page.
TABLE = METER = 528
APPEAL_MARKERS = 105
GOAL_TABS = 850  # under the goal tabs and clear of the overs tab below them, however wide the view
FIRST_SPECIAL_CARD = 100
PICKER_STORE_CARD = 132
PICKER_FIRST_CARD = 352

# Where a panel's foot goes.
OVER_THE_METER = 12
ABOVE_THE_METER = -42
ABOVE_THE_BOWLER = -14


def add_page(number, lesson, height=738, button_rise=140, top=0, foot=0, down=None, up=None):
    """Declares spr_onboarding_<number>, whose button stands `button_rise` above `height`.

    `top` and `foot` move the panel's edges down, so that they do not cut through what lies behind."""
    top = POINTER_HEIGHT if up else top
    reach = POINTER_HEIGHT - max(0, foot) if down else POINTER_HEIGHT

    def draw():
        return bubble(WIDTH, top, height + foot, down, up, reach) + lesson.content(WIDTH, top, height - button_rise)

    add_picture(f"spr_onboarding_{number}", WIDTH, height + POINTER_HEIGHT, draw, TOP_LEFT, density=DENSITY)


def lesson(title, drawing, *lines):
    return Lesson(title, drawing, lines)


MATCHING = lesson(
    "match cards to score",
    drawings.matching_pair,
    "You are batting, and your points are called *runs*.",
    "Tap two cards below to turn them over.",
    "If the numbers match, you score that many runs.",
)
OVERS = lesson(
    "six balls to an over",
    drawings.six_balls,
    "Each try at a pair uses one *ball*, match or miss.",
    "Missed cards turn face down again: remember them!",
    "Six balls make an *over*, then new cards are dealt.",
)
GOAL = lesson(
    "win the challenge",
    drawings.scoreboard,
    "Your *goal* is at the top right of the screen.",
    "Reach it before *balls left* counts down to 0.",
    "Pairs of *4s* and *6s* get you there fastest.",
)
CONFIDENCE = lesson(
    "keep your confidence",
    drawings.draining_bar,
    "This *confidence* bar drains after your first card.",
    "Turn a second before it empties, or an *appeal*",
    "counts against you. Five appeals and you are out!",
)
HOWZAT = lesson(
    "howzat!",
    drawings.one_appeal,
    "*HOWZAT* is the other side's shout to get you out.",
    "Turn one up with a number card and you score",
    "nothing, and an *appeal* counts against you.",
)
FIVE_APPEALS = lesson(
    "five appeals and out",
    drawings.mounting_appeals,
    "Each *appeal* turns a marker at the top left red.",
    "It also shrinks the meter above the cards.",
    "At five you are *out*: your *innings* (turn to bat) ends.",
)
DOUBLE_HOWZAT = lesson(
    "never match these two",
    drawings.two_howzats,
    "A pair of HOWZAT cards gets you *out at once*.",
    "Turned one first? Follow it with a card you know.",
)
NO_BALL = lesson(
    "no ball: free runs",
    drawings.no_ball,
    "A *NO BALL* is a foul by the other side.",
    "You score *1 run* plus any number turned with it,",
    "and the try does not use up a ball.",
    "Your next try is a *free hit*: you cannot get out.",
)
SWEET_SPOT = lesson(
    "find the sweet spot",
    drawings.sweeping_marker,
    "Against *spin* and *slow* bowling, timing is what counts.",
    "Your first card sets the white marker sweeping.",
    "Turn the second while it is in the green *sweet spot*.",
)
TIMING = lesson(
    "good timing pays",
    drawings.timed_shots,
    "A match in the *sweet spot* scores in full.",
    "Outside it, 6s lose two runs and 4s, 3s and 2s lose one.",
    "Every appeal makes the sweet spot narrower.",
)
RUN_OUT = lesson(
    "beware the run out",
    drawings.run_out_chance,
    "A *RUN OUT* makes you pick one of five shuffled cards.",
    "Pick the RUN OUT, or wait too long, and you're *out*.",
    "Any other card scores its runs, or wins a *special card*.",
)
MILESTONES = lesson(
    "big scores clear appeals",
    drawings.milestones,
    "Reach *50 runs* and one appeal is wiped away.",
    "Reach *100 runs* and they all are.",
    "The meter below grows back too.",
)
CHOOSING_CARDS = lesson(
    "take in special cards",
    drawings.choosing_a_card,
    "*Special cards* give you an edge while you bat.",
    "Tap up to *four* below to take them with you.",
    "Any that you don't use stay yours.",
)
MORE_CARDS = lesson(
    "build your collection",
    drawings.card_strip,
    "*Swipe* the row, and tap a card to see what it does.",
    "Faded cards are ones you don't own.",
    "*Level up* to earn more, or tap MORE CARDS to shop.",
)
TWENTY_OVERS = lesson(
    "20 rura reda",
    drawings.playing_from_stock,
    "Score all you can in *20 overs* without getting out.",
    "Tap *PLAY CARDS* below to play a special card you own.",
    "Most work only before the first card of a pair.",
)

add_page(1, MATCHING, button_rise=130, foot=OVER_THE_METER, down=TABLE)
add_page(2, OVERS, foot=OVER_THE_METER, down=TABLE)
add_page(3, GOAL, foot=ABOVE_THE_METER, up=GOAL_TABS)
add_page(4, CONFIDENCE, top=21, foot=ABOVE_THE_BOWLER, down=METER)
add_page(5, HOWZAT, foot=OVER_THE_METER, down=TABLE)
add_page(6, FIVE_APPEALS, foot=ABOVE_THE_METER, up=APPEAL_MARKERS)
add_page(7, NO_BALL, height=770, button_rise=116, foot=OVER_THE_METER, down=TABLE)
add_page(8, SWEET_SPOT, button_rise=130, top=21, foot=ABOVE_THE_BOWLER, down=METER)
add_page(9, TIMING, foot=ABOVE_THE_METER)
add_page(10, RUN_OUT, height=614, button_rise=115)
add_page(11, DOUBLE_HOWZAT, height=614, button_rise=115, top=27)
add_page(12, MILESTONES, height=715, button_rise=115, top=22, down=METER)
add_page(13, CHOOSING_CARDS, height=696, button_rise=134, down=PICKER_FIRST_CARD)
add_page(14, MORE_CARDS, height=696, button_rise=134, down=PICKER_STORE_CARD)


@picture("spr_onboarding_15", WIDTH, 738 + POINTER_HEIGHT, origin=TOP_LEFT, density=DENSITY)
def play_the_reveal_card():
    """The lower part is empty, for the row of special cards lies there. The button is at (421, 340)."""
    lines = (
        "*Special cards* wait below until tapped.",
        "REVEAL shows you every card for",
        "*three seconds*. Look for the 6s!",
    )
    return (
        bubble(WIDTH, 0, 444, down=FIRST_SPECIAL_CARD, reach=28)
        + heading("play your reveal", 374, 60, HEADING_SIZE, YELLOW)
        + sentences(lines, 374, 132, 690)
        + well(726, 20, 304, 404)
        + svg.group(drawings.revealed_cards(), x=878, y=222, scale=0.98)
    )


@picture("spr_onboarding_20OB", 1040, 707, origin=at(520, 360), density=DENSITY)
def twenty_over_intro():
    """The origin puts the pointer's tip on the top edge of the play-cards card."""
    return bubble(1040, 0, 681, down=FIRST_SPECIAL_CARD, reach=26) + TWENTY_OVERS.content(1040, 0, 585)
