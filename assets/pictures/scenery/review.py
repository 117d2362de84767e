"""The review minigame: the ground's big screen, the desk below it, and their words."""

from studio.catalogue import TOP, at, picture
from studio.lettering import BODY, text
from studio.palette import DRINKS_BLUE, INK, RED, WHITE, YELLOW, darker, lighter
from studio.svg import OUTLINED, circle, clipped, ellipse, group, linear, polygon, rect, stroke

from ..kit import icons
from ..kit.furniture import LIP, QUIET, SHADOW, button_plate
from .backdrops import night_arena
from .light import MIDDLE, ROOM_HEIGHT, ROOM_WIDTH, glow, rays, stars, wash
from .logos import SILVER_FACE, block_letters
from .props import ball, wicket
from .stands import BOARDS_FOOT, floodlights
from .turf import mowing

SCREEN = (278, 452, 980, 730)
CAPTION_TOP = 868
DESK_TOP = 1392
GIRDER = "#39437a"


def ball_tracking():
    """The delivery from the bowler's end: solid as far as it went, dotted where it might have gone."""
    horizon = 610
    flight = "M260 570Q570 540 690 812"
    rebound = "M690 812Q730 716 790 668"
    return [
        wash(452, horizon, "#0b1c52", "#1c56a0"), glow(MIDDLE, horizon, 520, DRINKS_BLUE, 0.4, 0.3),
        wash(horizon, CAPTION_TOP, "#1c8c58", "#126446"), mowing(horizon, CAPTION_TOP, 500, 60, 0.07),
        rect(0, horizon - 3, ROOM_WIDTH, 4, DRINKS_BLUE, opacity=0.7),
        polygon([(676, 700), (860, 700), (1020, CAPTION_TOP), (516, CAPTION_TOP)], linear("#dcc48a", "#bfa068")),
        polygon([(742, 730), (794, 730), (826, CAPTION_TOP), (710, CAPTION_TOP)], "#2f74ec", opacity=0.45),
        stroke("M670 730H866M610 764H926M704 712L666 764M832 712L870 764", WHITE, 4, opacity=0.9),
        group(wicket(), x=MIDDLE, y=730, scale=0.72),
        ellipse(690, 820, 44, 13, "none", stroke=WHITE, stroke_width=4), ellipse(690, 820, 22, 7, INK, opacity=0.35),
        [stroke(flight + rebound, colour, width, opacity=0.9) for colour, width in ((RED, 22), ("#ff9a8a", 6))],
        stroke("M790 668Q820 640 856 622", DRINKS_BLUE, 13, stroke_dasharray="1 21"), ball(790, 668, 21),
        circle(896, 600, 36, "#0b1c52", stroke=DRINKS_BLUE, stroke_width=5), text("?", 893, 600, 52, DRINKS_BLUE),
        circle(322, 496, 10, RED), text("Replay", 344, 496, 30, anchor="start"),
        text("Ball tracking", 1224, 496, 30, lighter(DRINKS_BLUE, 0.4), anchor="end"),
    ]


def big_screen():
    x, y, width, height = SCREEN
    glass = rect(*SCREEN, "#0b1230", 14)
    scan_lines = [rect(x, line, width, 2, "#04081c", opacity=0.13) for line in range(y, CAPTION_TOP, 8)]
    caption = wash(CAPTION_TOP, y + height, "#14205a", "#0b1230") + rect(x, CAPTION_TOP, width, 4, DRINKS_BLUE)
    bracing = "M-34 1190V1400M34 1190V1400M-34 1200l68 50l-68 50l68 50l-68 50"
    return group(
        [group(stroke(bracing, INK, 18), stroke(bracing, lighter(GIRDER, 0.15), 9), x=leg) for leg in (470, 1066)],
        [rect(hanger, 400, 22, 40, GIRDER) for hanger in (460, 1054)],
        rect(x - 24, y - 24, width + 48, height + 48, linear(lighter(GIRDER), darker(GIRDER)), 32, **OUTLINED),
        glass, clipped(glass, *ball_tracking(), scan_lines, caption), rect(*SCREEN, "none", 14, **OUTLINED),
    )


@picture("SPR_DRS_BACKGROUND", 768, 700, origin=at(384, 401), density=2, palette=True)
def upper_scene():
    """Fills the room down to y 1400 when drawn at (768, 802) and twice its size."""
    foot = DESK_TOP + 40
    return group(
        wash(0, DESK_TOP, "#080d2e", "#16286e", "#2c5cae"), stars(0, 900, 120, 5),
        rays(MIDDLE, 800, 1100, 16, DRINKS_BLUE, 0.25),
        group(floodlights(140, 330, "square", lean=2, scale=1.2), y=foot - BOARDS_FOOT),
        night_arena(foot), wash(1040, DESK_TOP, (0, INK, 0), (0.4, INK, 0.45)),
        big_screen(), rect(0, DESK_TOP, ROOM_WIDTH, 8, DRINKS_BLUE),
        scale=0.5,
    )


@picture("SPR_DRS_BACKGROUND_LOWER", 768, 504, origin=at(384, 183.5), density=1.5)
def desk():
    """Fills the room from y 1392 down when drawn at (768, 1759) and twice its size."""
    radar = [circle(MIDDLE, 1745, radius, "none", stroke=DRINKS_BLUE, stroke_width=3, opacity=0.06)
             for radius in range(140, 900, 140)]
    return group(
        wash(DESK_TOP, ROOM_HEIGHT, "#1c2454", "#151a3c", "#0c0f26"), glow(MIDDLE, 1745, 700, "#2f5cd0", 0.3, 0.6),
        radar, rect(0, DESK_TOP, ROOM_WIDTH, 8, DRINKS_BLUE),
        text("You get only one review each time you bat.", MIDDLE, 2066, 38, "#a5b2e6", BODY),
        y=-DESK_TOP / 2, scale=0.5,
    )


@picture("SPR_DRS_HEADER", 1000, 170, origin=TOP, density=1.25)
def header():
    """The sign on top of the big screen."""
    return (
        rect(4, 12, 992, 150, linear("#2f74ec", "#173a9c"), 30, **OUTLINED)
        + rect(17, 25, 966, 124, "none", 20, stroke=DRINKS_BLUE, stroke_width=4)
        + block_letters("Decision review", 495, 83, 100, SILVER_FACE, "#3d7be0")
    )


@picture("SPR_DRS_INSTRUCTIONS", 940, 190, origin=at(470, -76), density=1.25)
def instructions():
    """Its origin lies above it, so that the words fall on the screen's caption, under the replay."""
    return (
        text("Out... or are you?", 470, 42, 62, YELLOW)
        + text("Watch a video to the end to overturn", 470, 110, 42, face=BODY)
        + text("the decision and keep batting.", 470, 162, 42, face=BODY)
    )


@picture("spr_drs_out", 980, 630, origin=at(490, 349))
def verdict():
    """Takes over the big screen, down to the timer."""
    glass = rect(3, 3, 974, 624, linear(RED, darker(RED, 0.45)), 12)
    return (
        glass + clipped(glass, rays(490, 270, 640, 14, "#ffc9a8", 0.4))
        + block_letters("Out", 470, 250, 350, SILVER_FACE, "#a8232c") + text("The decision stands", 490, 530, 62)
    )


@picture("SPR_BTN_DRS_WATCH_VIDEO", 760, 170 + LIP + SHADOW, density=1.25)
def watch_button():
    return (
        button_plate(760, 170) + group(icons.video(INK, YELLOW), x=116, y=85, scale=1.2)
        + text("Watch video", 456, 62, 76, INK) + text("and keep batting", 456, 126, 40, INK, BODY)
    )


@picture("SPR_BTN_DRS_SKIP", 560, 140 + LIP + SHADOW, density=1.25)
def skip_button():
    words = text("Skip", 278, 48, 62, INK) + text("and accept you are out", 280, 104, 36, INK, BODY)
    return button_plate(560, 140, QUIET) + words
