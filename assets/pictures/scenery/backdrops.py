"""What lies behind the menus. Each fills the room and is drawn at (0, 0)."""

import math
import random

from studio.catalogue import TOP_LEFT, picture
from studio.lettering import BODY, text
from studio.palette import AQUA, RED, WHITE, YELLOW
from studio.svg import circle, ellipse, group, linear, path, polygon, rect, star_points, stroke

from .light import (LAMPLIGHT, MIDDLE, ROOM_HEIGHT, ROOM_WIDTH, beam, cloud, glow, rays, sparkle, stars, streak,
                    vignette, wash)
from .nature import city
from .stands import BOARDS_FOOT, BOARDS_TOP, CANVAS, boards, bunting, fascia, floodlights, glazing, tent_roof, tier
from .turf import cross_mowing, mowing

FESTIVE = [YELLOW, RED, WHITE, AQUA, "#ff8a2b"]
GOLD = "#ffd66b"


def backdrop(name, density=0.75):
    return picture(name, ROOM_WIDTH, ROOM_HEIGHT, origin=TOP_LEFT, density=density, palette=True)


def arena(foot, seats, shirts, trim, board_colours):
    """A neutral three-tier ground whose boundary boards stand on y = foot."""
    all_round = (0, ROOM_WIDTH)
    return group(
        tier(*all_round, 712, 790, seats, shirts), glazing(*all_round, 790, 816, trim),
        tier(*all_round, 816, 884, seats, shirts, 192), fascia(*all_round, 884, trim),
        tier(*all_round, 898, BOARDS_TOP, seats, shirts, 220),
        tent_roof(*all_round, 710, 54, 154, trim), boards(*board_colours),
        y=foot - BOARDS_FOOT,
    )


def night_arena(foot):
    return arena(foot, "#232752", ["#55579a", "#7a5590"], "#585c96", ("#4a4f8c", "#24285a"))


def confetti(top, bottom, count, colours):
    dice = random.Random(count)
    body = ""
    for _ in range(count):
        paper = rect(-9, -5, 18, 10, dice.choice(colours), 2, opacity=dice.uniform(0.55, 0.95))
        body += group(paper, x=dice.uniform(0, ROOM_WIDTH), y=dice.uniform(top, bottom), turn=dice.uniform(0, 180),
                      scale=(dice.uniform(0.7, 1.3), dice.uniform(0.5, 1.1)))
    return body


@backdrop("bg_start", density=1)
def sunny_ground():
    """The start screen."""
    foot = 1480
    clouds = [(130, 1070, 1.2, 0), (1420, 1050, 1.15, 2), (60, 620, 0.8, 1), (1480, 520, 0.8, 0)]
    return group(
        wash(0, foot, (0, "#1460d0"), (0.4, "#2f96ee"), (0.7, "#93dcfa"), (0.85, "#fff3cc")),
        rays(MIDDLE, 640, 1250, 16, WHITE, 0.34), glow(MIDDLE, 640, 620, "#e4f8ff", 0.7),
        [cloud(*place) for place in clouds],
        group(floodlights(140, 470, "square", lean=4, scale=1.35), y=foot - BOARDS_FOOT),
        arena(foot, "#3b569a", ["#f4d03a", "#ea5a50", "#3fc48a", "#4d9bf0"], CANVAS, ("#f0d034", "#1f56b8")),
        glow(MIDDLE, 1300, 720, "#d5eeff", 0.8, 0.34),  # lifts the players off the crowd
        wash(foot, ROOM_HEIGHT, (0, "#7ccb40"), (0.25, "#45a838"), (0.48, "#217a34"), (1, "#0f4826")),
        mowing(foot, ROOM_HEIGHT, 1240, 90, 0.07), cross_mowing(foot + 16, 14, 5, 0.06),
        stroke(f"M0 {foot + 12}H{ROOM_WIDTH}", WHITE, 4, opacity=0.8),
        glow(MIDDLE, 1690, 760, "#e9ff9c", 0.4, 0.24),
        bunting(-30, 250, 800, -30, FESTIVE, 90, 50), bunting(736, -30, 1566, 250, FESTIVE[::-1], 90, 50),
        confetti(120, 1300, 90, FESTIVE),
    )


@backdrop("bg_menu")
def ground_at_dusk():
    """The pregame, the mode choice, character creation, the characters screen and the settings."""
    foot = 1640
    lift = foot - BOARDS_FOOT
    streaks = [(330, 900, 420), (1200, 760, 380), (900, 1080, 520), (80, 1130, 340), (1440, 1040, 340)]
    wicket_ends = "M712 1762H824M620 2090H916M676 2090L664 2150M860 2090L872 2150M654 2150H882"
    return group(
        wash(0, foot, (0, "#0e1238"), (0.3, "#1b2464"), (0.56, "#40357f"), (0.72, "#8c4a86"), (0.84, "#dc7f6c")),
        stars(0, 1000, 150, 3), [streak(*place, "#e588a4", 0.13) for place in streaks],
        group(city(0, ROOM_WIDTH, 720, 150, "#3d3572"), y=lift, opacity=0.75),
        group(floodlights(300, 380, "square", lean=3, scale=1.25), y=lift, opacity=0.8),
        night_arena(foot), wash(1240, foot, (0, "#1b1c48", 0), (0.3, "#1b1c48", 0.45), (1, "#1b1c48", 0.55)),
        wash(foot, ROOM_HEIGHT, (0, "#1d6050"), (0.35, "#154a44"), (1, "#0b222e")),
        mowing(foot, ROOM_HEIGHT, 1440, 84, 0.035), cross_mowing(foot + 14, 12, 5, 0.1),
        polygon([(722, 1740), (814, 1740), (930, 2200), (606, 2200)], linear((0, "#c9b482", 0.3), (1, "#c9b482", 0.1))),
        stroke(wicket_ends, WHITE, 4, opacity=0.16),
        beam(330, 1010, -24, 1050, 330, strength=0.16), beam(1206, 1010, 24, 1050, 330, strength=0.16),
        glow(MIDDLE, 1860, 700, "#9fe6b4", 0.16, 0.3), vignette(0.5),
    )


def ghost_card(x, y, turn, scale):
    line = dict(stroke=GOLD, stroke_width=3)
    return group(rect(-70, -105, 140, 210, linear("#7a44c8", "#35186e"), 16, **line),
                 rect(-58, -93, 116, 186, "none", 9, opacity=0.5, **line), polygon(star_points(0, 0, 38, 16), GOLD),
                 x=x, y=y, turn=turn, scale=scale, opacity=0.12 + 0.07 * scale)


@backdrop("bg_store")
def velvet_stage():
    """The store, the unopened pack and the reveal of its cards."""
    dice = random.Random(8)
    cards = [(250, 620, -22, 1.2), (1300, 540, 18, 1), (120, 1180, 14, 0.8), (1420, 1120, -16, 1.3),
             (250, 1720, 20, 0.9), (1290, 1700, -26, 0.8), (520, 130, 12, 0.7), (1060, 150, -14, 0.9)]
    motes = [(dice.uniform(0, ROOM_WIDTH), dice.uniform(0, ROOM_HEIGHT), dice.random()) for _ in range(70)]
    return group(
        wash(0, ROOM_HEIGHT, "#140b30", "#2c1460", "#2a1258", "#100826"),
        glow(MIDDLE, 1150, 950, "#8a3fe0", 0.5, 1.1), rays(MIDDLE, 1150, 1400, 18, "#c590ff", 0.16),
        ellipse(MIDDLE, 2330, 1200, 380, linear("#341a6c", "#0c061e", "#0c061e")),
        [ellipse(MIDDLE, 2330, 1200 - inset * 2, 380 - inset, "none", stroke=GOLD, stroke_width=3, opacity=opacity)
         for inset, opacity in ((0, 0.3), (70, 0.12), (160, 0.06))],
        beam(120, -60, -20, 2000, 340, "#d9b8ff", 0.2), beam(1416, -60, 20, 2000, 340, "#d9b8ff", 0.2),
        [ghost_card(*place) for place in cards],
        [sparkle(x, y, 8 + 24 * size, GOLD, 0.45) if size < 0.3 else glow(x, y, 30 * size, GOLD, 0.26)
         for x, y, size in motes],
        vignette(0.6, "#080418"),
    )


@backdrop("bg_splash", density=0.5)
def splash():
    """Behind spr_splash_logo; the two fade in together over black."""
    ripples = [circle(MIDDLE, 1090, 300 + 170 * i, "none", stroke="#5fe0e6", stroke_width=3,
                      opacity=0.12 * math.exp(-i / 2.5)) for i in range(7)]
    night = wash(0, ROOM_HEIGHT, "#050818", "#0b1a3c", "#050818")
    return group(night, glow(MIDDLE, 1120, 900, "#1f6fa8", 0.45), ripples)


@picture("spr_splash_logo", 760, 560, density=1.5)
def publisher_mark():
    """In the middle of the room, over bg_splash: two wings that make a V."""
    feathers = ("M0 330C-20 200 -80 80 -190 30C-176 92 -140 128 -104 150L-146 142C-128 192 -98 216 -66 232L-96 230"
                "C-76 276 -40 308 0 330z")
    left = path(feathers, linear("#6ff5dc", "#1f9fe0"))
    right = group(path(feathers, linear("#58b8ff", "#6a4fe8")), scale=(-1, 1))
    return (
        group(right, left, glow(0, 96, 90, LAMPLIGHT, 0.4), sparkle(0, 96, 52, GOLD), x=380)
        + text("VELMORA", 380, 430, 124, WHITE, BODY, letter_spacing=18)
        + text("GAMES", 380, 526, 38, "#7fd6ee", BODY, letter_spacing=22)
        + stroke("M70 526H236M524 526H690", "#7fd6ee", 3, opacity=0.6)
    )
