"""The lessons' drawings, each centred on (0, 0)."""

from pictures.emblems.ornament import block_text, glint, inked
from pictures.kit.furniture import heading
from studio import svg
from studio.lettering import text
from studio.palette import AQUA, DRINKS_BLUE, INK, RED, WHITE, YELLOW

from .pieces import (
    FACE_DOWN,
    MISTIMED,
    appeals,
    arrow,
    caption,
    card,
    confidence_meter,
    hand,
    out_stamp,
    pair,
    sign,
    spin_meter,
    tab,
    verdict,
)

TICK_FRAME = 10


def matching_pair():
    taps = pair(FACE_DOWN, FACE_DOWN, -318) + hand(-250, 14, 0.85)
    return taps + arrow(-128) + pair("4", "4", 58) + sign("=", 240) + verdict("+4", "runs", 366)


def six_balls():
    miss = pair("2", "6", -352, -22, 0.72) + arrow(-208, -22, 0.85) + pair(FACE_DOWN, FACE_DOWN, -66, -22, 0.72)
    tries = ""
    for i in range(6):
        x, y = 200 + i % 3 * 88, -62 + i // 3 * 82
        tries += svg.circle(x, y, 35, WHITE if i else YELLOW, **inked(4)) + text(str(i + 1), x - 1, y, 46, INK)
    divider = svg.stroke("M98-92V92", WHITE, 3, opacity=0.18)
    captions = caption("a miss: no runs, 1 ball used", -208, 90) + caption("6 balls = 1 over", 288, 90)
    return miss + divider + tries + captions


def scoreboard():
    balls = tab("", "45 balls left", -330, -22) + caption("tries you have left", -330, 86)
    runs = heading("12", -10, -22, 128) + caption("your runs", -6, 86)
    goal = tab("target ", "35", 320, -64) + tab("runs to go ", "23", 320, 16) + caption("your goal", 320, 86)
    return balls + runs + goal


def _between_two_cards(meter):
    """A meter that the first card starts and the second stops."""
    first = card("6", -390, -22, 0.74, -3) + caption("starts it", -390, 90)
    second = card(FACE_DOWN, 386, -22, 0.74, 3) + hand(390, -22, 0.68) + caption("stops it", 386, 90)
    return first + meter + second


def draining_bar():
    plenty = caption("plenty of time", -280, -84, anchor="start") + confidence_meter(-280, -40, 560, 0.8)
    little = caption("hurry!", -280, 22, anchor="start") + confidence_meter(-280, 66, 560, 0.12, RED)
    return _between_two_cards(plenty + arrow(222, -40, 0.55, 180) + little)


def sweeping_marker():
    sweep = arrow(-52, -62, 0.7, 180) + arrow(52, -62, 0.7) + svg.circle(0, -62, 11, WHITE)
    brace = svg.stroke("M-138 28v14H138v-14M0 42v12", AQUA, 4) + caption("sweet spot", 0, 82, AQUA)
    return _between_two_cards(spin_meter(-280, -10, 560, 0.5) + sweep + brace)


def timed_shots():
    shots = ""
    for y, marker, runs, colour in ((-52, 0.56, "6 runs", AQUA), (52, 0.1, "4 runs", MISTIMED)):
        shots += spin_meter(-150, y, 330, marker) + arrow(226, y, 0.75) + block_text(runs, 362, y, 54, colour)
    return pair("6", "6", -322) + shots


def one_appeal():
    return pair("howzat", "4", -270) + arrow(-40) + appeals(1, 240, -26, 1.45) + caption("no runs, 1 appeal", 240, 66)


def mounting_appeals():
    stages = ""
    for y, count, left in ((-74, 0, 1), (0, 2, 0.59), (74, 4, 0.18)):
        stages += appeals(count, -380, y, 0.9) + confidence_meter(-236, y, 360, left)
    return stages + appeals(5, 350, -74, 0.9) + out_stamp(350, 38, 0.76)


def two_howzats():
    return pair("howzat", "howzat", -210) + sign("=", 20) + out_stamp(230, scale=1.05)


def no_ball():
    free_hit = block_text("free", 366, -34, 68, YELLOW) + block_text("hit", 366, 36, 68, YELLOW)
    return pair("ball", "6", -300) + sign("=", -96) + verdict("+7", "runs", 56) + sign("+", 218) + free_hit


def run_out_chance():
    five = [card(face, -130 + i * 144) for i, face in enumerate(("2", "4", "runout", "1", "3"))]
    return card("runout", -420, turn=-3) + arrow(-275) + "".join(five)


def milestones():
    rows = ""
    for y, runs, left in ((-54, "50", 2), (54, "100", 0)):
        rows += block_text(runs, -350, y, 88, DRINKS_BLUE) + appeals(3, -70, y) + arrow(120, y) + appeals(left, 310, y)
    return rows


def revealed_cards():
    """Narrow and upright, for the side of a page."""
    faces = ("6", "2", "howzat", "4", "6", "1")
    cards = [card(face, (i % 3 - 1) * 92, -8 + i // 3 * 132, 0.58) for i, face in enumerate(faces)]
    backs = [card(FACE_DOWN, (i - 1) * 62, -142, 0.38) for i in range(3)]
    return "".join(backs + cards) + arrow(0, -86, 0.55, 90) + glint(-128, -66, 16) + glint(42, 66, 14)


def _owned(code, x, badge_frame):
    badge = svg.place("spr_special_card_counter", x + 60, -82, 0.8, frame=badge_frame)
    return card(f"special_{code}", x, 6, 0.9) + badge


def choosing_a_card():
    choice = _owned("reveal", -370, 0) + hand(-362, 14, 0.85) + arrow(-226) + _owned("reveal", -100, TICK_FRAME)
    places = svg.place("bg_special_card_holders", 92, -70, 0.56) + card("special_reveal", 131, -11, 0.56)
    return choice + arrow(30) + places + caption("ready while you bat", 272, 82)


def card_strip():
    store = svg.place("SPR_CARD_SPECIAL_MORE_CARDS", -300, 6, 0.9)
    owned = _owned("reveal", -150, 1) + _owned("drinks", 0, 0)
    missing = svg.group(card("special_supersafe", 150, 6, 0.9), card("special_big_hitter", 300, 6, 0.9), opacity=0.3)
    return arrow(-426, turn=180) + store + owned + missing + arrow(426)


def playing_from_stock():
    codes = ("powerplay", "big_hitter", "supershield", "drinks")
    stock = [_owned(code, -66 + i * 152, (2, 0, 0, 1)[i]) for i, code in enumerate(codes)]
    return card("special_playcards", -376, turn=-3) + hand(-346, -14, 0.85) + arrow(-206) + "".join(stock)


def slog_upgrades():
    """Half the usual height."""
    upgrades = ((-170, "1", "4"), (170, "2", "6"))
    return "".join(card(a, x - 86, 0, 0.56) + arrow(x, 0, 0.8) + card(b, x + 86, 0, 0.56) for x, a, b in upgrades)
