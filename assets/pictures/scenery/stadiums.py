"""Each touring side's home ground, in room coordinates.

The batsman hides x 480..1000, so the sights stand to either side of him; nothing rises into the score's rows."""

from functools import partial

from studio.catalogue import TOP_LEFT, add_picture
from studio.palette import TOURING_SIDES
from studio.svg import clipped, group, linear, path, rect, stroke

from . import landmarks
from .light import ROOM_WIDTH, cloud, glow, wash
from .nature import acacia, city, hills, mountains, palm, sailing_boat, sea, tree, woods
from .stands import (BOARDS_FOOT, BOARDS_TOP, CANVAS, arcade, awning, boards, bowl, bunting, fascia, floodlight,
                     floodlights, glazing, grass_bank, pennant, picket_fence, pitched_roof, posts, scoreboard, steps,
                     tent_roof, tier, truss_roof, vaulted_roof)

TOP = 420
ALL_ROUND = (0, ROOM_WIDTH)


def australia(shirts):
    seats = "#2f5560"
    return [
        city(520, 1000, 760, 170, "#7793c2"), city(1360, 1540, 740, 170, "#7793c2"),
        group(landmarks.needle_tower("#e6c462"), x=770, y=740, scale=0.9),
        woods(640, 760, 716, "#4c8878", 0.55), sea(716),
        group(landmarks.harbour_bridge(), x=350, y=738, scale=1.05),
        group(landmarks.opera_house(), x=1128, y=730),
        floodlights(120, 530, "fan", lean=7), floodlight(1272, 524, "fan", lean=-5, scale=0.85),
        tier(*ALL_ROUND, 800, 868, seats, shirts), glazing(*ALL_ROUND, 868, 892, "#d5deee"),
        tier(*ALL_ROUND, 892, BOARDS_TOP, seats, shirts, 220),
        truss_roof(*ALL_ROUND, 800, CANVAS, 18),
    ]


def bangladesh(shirts):
    seats = "#2d5a56"
    return [
        woods(0, ROOM_WIDTH, 760, "#4c8f7c"), sea(756, "#62a9c2", "#9bd6d0"),
        group(landmarks.martyrs_memorial(), x=368, y=772),
        group(landmarks.assembly_hall(), x=1130, y=764),
        sailing_boat(560, 790, 0.9, "#ee9a4a"), sailing_boat(900, 790, 1, "#e46558"),
        palm(180, 820, 0.95), palm(1390, 820, 1, -1), palm(1460, 820, 0.8),
        floodlights(90, 520, "square", lattice=True), floodlight(1262, 528, "square", lattice=True, scale=0.85),
        tier(*ALL_ROUND, 832, 906, seats, shirts, 128), fascia(*ALL_ROUND, 906, "#d9dccf", 12, "#d9595a"),
        tier(*ALL_ROUND, 918, BOARDS_TOP, seats, shirts, 128), posts(*ALL_ROUND, 832, 906, "#d9dccf", 128),
        awning(*ALL_ROUND, 830, ["#23855c", "#f0ead8", "#dd5552", "#f0ead8"]),
    ]


def england(shirts):
    seats = "#3a4577"
    return [
        city(0, ROOM_WIDTH, 800, 150, "#667cb2"),
        group(landmarks.big_wheel(), x=1176, y=742, scale=1.15),
        group(landmarks.battlements(0, 250, -80, "#c9ae7e", 80), x=215, y=770),
        group(landmarks.clock_tower(), x=342, y=770, scale=1.05),
        floodlights(130, 540, "crest"), floodlight(468, 590, "crest", scale=0.8),
        woods(900, ROOM_WIDTH, 850, "#4d8d60", 0.9),
        tier(0, 960, 810, 884, seats, shirts), fascia(0, 960, 884, CANVAS, 16, "#d9595f"),
        tier(0, 960, 900, BOARDS_TOP, seats, shirts), posts(0, 960, 810, 884, CANVAS, 120), tent_roof(0, 960, 808),
        tier(1300, ROOM_WIDTH, 860, BOARDS_TOP, seats, shirts), tent_roof(1300, ROOM_WIDTH, 858),
        group(landmarks.victorian_pavilion(), x=1130, y=950, scale=1.08),
        tier(960, 1300, 940, BOARDS_TOP, seats, shirts), picket_fence(960, 1300),
    ]


def india(shirts):
    seats, sandstone = "#384a80", "#d59a68"
    kites = [(262, 500, -18, "#f0609a"), (452, 532, 14, "#f7a531"), (1290, 478, 20, "#4fd0a0")]
    return [
        woods(0, ROOM_WIDTH, 790, "#4c8878"),
        group(landmarks.palace_of_winds(), x=360, y=780, scale=1.05),
        group(landmarks.marble_tomb(), x=1128, y=752, scale=1.04),
        [group(landmarks.kite(colour), x=x, y=y, turn=turn) for x, y, turn, colour in kites],
        floodlights(140, 530, "round"), floodlight(560, 620, "round", scale=0.7),
        [landmarks.kiosk(x, bowl(x, 794), 0.95, sandstone) for x in steps(0, ROOM_WIDTH, 256)],
        arcade(*ALL_ROUND, 792, 832, sandstone, 40),
        tier(*ALL_ROUND, 832, 898, seats, shirts, 256), fascia(*ALL_ROUND, 898, "#ec9a3c", 14, CANVAS),
        tier(*ALL_ROUND, 912, BOARDS_TOP, seats, shirts, 256),
    ]


def new_zealand(shirts):
    peaks = [(-40, 690), (110, 560), (210, 650), (356, 486), (490, 640), (600, 570), (730, 680), (880, 560),
             (990, 650), (1090, 540), (1260, 690), (1420, 570), (1580, 700)]
    return [
        mountains(peaks, "#6680b8", snow_line=616),
        hills([(0, 740), (300, 790), (700, 750), (1000, 790), (1400, 730), (1536, 745)], "#58997a"),
        group(landmarks.needle_tower(), x=1232, y=790, scale=1.12), city(1150, 1330, 830, 90, "#7f94bd"),
        floodlights(150, 600, "wide"), floodlight(470, 680, "wide", scale=0.75),
        [tree(x, 890, size, "#3c7d55", "#e0504e") for x, size in ((70, 1.3), (270, 1.25), (400, 1), (1440, 1.35))],
        woods(500, 900, 880, "#3c7d55", 0.8),
        grass_bank(*ALL_ROUND, 878, shirts),
        glazing(940, 1320, 852, 896, "#b08a62"), tier(940, 1320, 896, BOARDS_TOP, "#4b5268", shirts, 126),
        tent_roof(925, 1335, 850, 58, 100), picket_fence(*ALL_ROUND),
    ]


def pakistan(shirts):
    seats, brick = "#2c5650", "#b56a52"
    peaks = [(-40, 680), (140, 590), (300, 690), (520, 620), (700, 690), (930, 570), (1040, 630), (1200, 530),
             (1370, 640), (1470, 600), (1580, 680)]
    return [
        mountains(peaks, "#5c8f9c"), woods(0, ROOM_WIDTH, 786, "#4f9270", 0.6),
        group(landmarks.petal_minaret(), x=352, y=762, scale=1.1),
        group(landmarks.tent_mosque(), x=1134, y=752, scale=1.04),
        floodlights(130, 520, "wide", lattice=True), floodlight(490, 620, "wide", lattice=True, scale=0.7),
        tier(*ALL_ROUND, 812, 868, seats, shirts, 192), arcade(*ALL_ROUND, 868, 916, brick, 48),
        tier(*ALL_ROUND, 916, BOARDS_TOP, seats, shirts, 192),
        vaulted_roof(*ALL_ROUND, 810, ["#3f9d68", "#e6efe6"]),
    ]


def table_mountain():
    outline = path("M-20 900V700L150 660L262 548Q280 520 298 548L372 640L470 612L540 528H1190L1216 536L1262 618"
                   "L1340 664L1410 590Q1426 556 1444 590L1556 700V900z", linear("#8579a4", "#56768e", "#4c8c66"))
    gullies = [path(f"M{x} {top}l-14 46l10 26l-24 80l44 -70l-4 -40z", "#2a3070", opacity=0.17)
               for x, top in [(290, 530), (1432, 570), *((x, 528 + x % 17) for x in range(570, 1230, 58))]]
    strata = stroke("M500 556H1240M480 580H1260", "#cfc4d4", 3, opacity=0.35, stroke_dasharray="70 18 30 12")
    tablecloth = cloud(740, 546, (1.1, 0.5), 2, "#dde3f4", "#b4bedd", 0.95)
    return outline + clipped(outline, gullies, strata) + tablecloth


def south_africa(shirts):
    seats = "#34585a"
    return [
        table_mountain(), woods(0, ROOM_WIDTH, 830, "#4b8c5e"),
        floodlights(170, 560, "square"), floodlight(440, 600, "square", scale=0.8),
        floodlight(1268, 640, "square", scale=0.7),
        tier(0, 900, 790, 862, seats, shirts, 150), fascia(0, 900, 862, "#e8cf52", 16, "#23855c"),
        tier(0, 900, 878, BOARDS_TOP, seats, shirts, 150), posts(0, 900, 790, 862, "#c9584a", 150),
        truss_roof(0, 900, 790, "#c9584a", 26),
        tree(960, 890, 1.1, "#9a7fd0"), acacia(1330, 880, 1.25), acacia(1490, 880, 0.9),
        group(landmarks.cape_house(), x=1136, y=892), grass_bank(900, ROOM_WIDTH, 890, shirts, "#7aa850"),
    ]


def sri_lanka(shirts):
    seats, tiles = "#34467f", "#c8693f"
    body = [
        hills([(0, 690), (240, 730), (620, 660), (950, 720), (1300, 650), (1536, 700)], "#4c8894"),
        group(landmarks.lion_rock(), x=362, y=748, scale=1.08), woods(0, ROOM_WIDTH, 790, "#44946a"),
        group(landmarks.stupa(), x=1112, y=756, scale=1.05), group(landmarks.lighthouse(), x=1270, y=780, scale=1.1),
        floodlights(120, 540, "crest", lattice=True),
        palm(170, 830, 0.9), palm(560, 850, 0.9, -1), palm(940, 850, 0.85), palm(1400, 830, 1, -1),
        [group(landmarks.battlements(0, 256, -170, "#9a9294"), x=x, y=BOARDS_TOP) for x in range(128, ROOM_WIDTH, 256)],
    ]
    for left, right in ((-40, 210), (250, 640), (690, 960), (1000, 1290), (1330, 1580)):
        body += [tier(left, right, 852, 916, seats, shirts), posts(left, right, 852, 916, CANVAS, 64),
                 pitched_roof(left, right, 850, tiles, 28), pitched_roof(left + 44, right - 44, 820, tiles, 22)]
    return [*body, fascia(*ALL_ROUND, 914, "#ecd25c", 12), tier(*ALL_ROUND, 926, BOARDS_TOP, seats, shirts)]


def west_indies(shirts):
    pitons = [(-40, 700), (60, 640), (170, 690), (296, 490), (384, 660), (456, 560), (590, 730)]
    sheds = [(-30, 200, "#f0b53c"), (232, 470, "#e9697f"), (502, 750, "#3db8b0"), (782, 1000, "#8f7bd6"),
             (1170, 1380, "#f08a3c"), (1410, 1580, "#3db8b0")]
    body = [
        mountains(pitons, "#3f9575"), hills([(1230, 730), (1450, 660), (1600, 690)], "#57a388"), sea(716),
        sailing_boat(1080, 752, 0.9), sailing_boat(1176, 736, 0.55, "#ffd9a0"), sailing_boat(420, 764, 0.6),
        path("M0 820Q500 790 900 812T1536 800V980H0z", "#f0dca4"),
        floodlights(110, 560, "small"), floodlight(980, 640, "small", scale=0.85),
        palm(1290, 860, 1.45, -1), palm(1340, 860, 1.05), palm(200, 860, 1.1),
    ]
    for left, right, paint in sheds:
        body += [tier(left, right, 852, 922, "#5c3a58", shirts, 300), posts(left, right, 852, 922, CANVAS, 58),
                 pitched_roof(left, right, 850, paint, 40), fascia(left, right, 912, paint, 14, CANVAS)]
    flags = ["#f5c42a", "#e9506a", "#3db8b0", CANVAS]
    return [*body, scoreboard(1085, 930, "#3d9ab8"), tier(*ALL_ROUND, 926, BOARDS_TOP, "#5c3a58", shirts),
            [bunting(x, 926, x + 192, 926, flags, 10, 11) for x in range(0, ROOM_WIDTH, 192)]]


def ireland(shirts):
    far = hills([(0, 640), (200, 600), (560, 700), (860, 630), (1260, 590), (1536, 680)], "#3f8079")
    near = hills([(0, 740), (340, 700), (720, 780), (1130, 742), (1536, 760)], "#58ab5c")
    fields = [path(f"M{x} 680l-70 110h150l50 -110z", "#c5dc6a", opacity=0.4) for x in range(90, ROOM_WIDTH, 300)]
    hedges = "".join(f"M{x} 680l-130 204" for x in range(90, 1700, 150)) + "M0 792Q768 780 1536 796"
    body = [
        far, near, clipped(near, fields, stroke(hedges, "#3b8250", 6, stroke_dasharray="14 7")),
        group(landmarks.round_tower(), x=318, y=716), tree(384, 722, 0.55), tree(262, 722, 0.45),
        group(landmarks.castle(), x=1136, y=764, scale=1.05),
        [group(landmarks.sheep(), x=x, y=y) for x, y in ((280, 766), (350, 752), (420, 778), (1290, 812), (980, 810))],
        floodlights(140, 620, "small", lattice=True), floodlight(470, 680, "small", lattice=True, scale=0.8),
        woods(0, ROOM_WIDTH, 896, "#357f52", 0.66), grass_bank(*ALL_ROUND, 906, shirts),
    ]
    for left, right in ((-10, 190), (230, 560), (620, 940), (1340, 1546)):
        body += [[pennant(x, bowl(x, 864), 44, "#3fc46a") for x in steps(left + 4, right - 26, 100)],
                 tier(left, right, 866, BOARDS_TOP, "#33507c", shirts, 110), fascia(left, right, 860, "#c9d2e4", 8)]
    marquee = [rect(990, 896, 300, 80, "#c3cde2"), arcade(990, 1290, 904, 956, "#c3cde2", 50, pointed=False),
               tent_roof(980, 1300, 898, 50, 106), picket_fence(950, 1330)]
    return body + marquee


# Each ground with its two colours, worn by the crowd and painted on the boundary boards.
GROUNDS = {
    "aus": (australia, "#ecc92c", "#14733a"),
    "ban": (bangladesh, "#f0605c", "#0c5a3c"),
    "eng": (england, "#dfe5f5", "#c23544"),
    "ind": (india, "#f5a033", "#2268bd"),
    "nz": (new_zealand, "#d3d7e4", "#2c3040"),
    "pak": (pakistan, "#dff0d8", "#178038"),
    "sa": (south_africa, "#ecd23a", "#0d7c46"),
    "sri": (sri_lanka, "#f0d034", "#2450bd"),
    "wst": (west_indies, "#f2c238", "#96234a"),
    "ire": (ireland, "#4fd078", "#1d3278"),
}


def crowd_haze():
    """Quietens the crowd, most of all behind the batsman and the stumps."""
    return wash(820, BOARDS_TOP, (0, "#5a6da0", 0), (0.4, "#5a6da0", 0.16)) + glow(740, 920, 440, "#66769f", 0.5, 0.3)


def stadium(code):
    ground, *colours = GROUNDS[code]
    return group(*ground(colours), crowd_haze(), boards(*colours), y=-TOP)


for side in TOURING_SIDES:
    draw = partial(stadium, side.anim_code)
    add_picture(f"bg_stadium_{side.anim_code}", ROOM_WIDTH, BOARDS_FOOT - TOP, draw, origin=TOP_LEFT, palette=True)
