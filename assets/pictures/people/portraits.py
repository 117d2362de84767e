"""The batsman seen large: on his card, raising his bat, on the skin buttons and on the start screen."""

from dataclasses import replace
from functools import partial

from studio.catalogue import add_picture, picture
from studio.palette import INK, SIDES, SKINS, WHITE, YELLOW, YELLOW_LIP, Side
from studio.svg import circle, clipped, define, group, linear, rect, tag

from . import helmet
from .drawing import Look
from .faces import player_head
from .framing import add_cutout, add_portraits, masked
from .movement import poses
from .pieces import draw_limbs
from .poses import AT_EASE, BAT_RAISED, PROUD
from .shots import SHOTS, STANCE
from .skeleton import GROUND, Skeleton

NO_SIDE = Side("", "", "", "", "", "#f2f4fa", "#27358c", "#27358c")


def _standing(drawing, x, y, scale):
    """A drawing of a pose, moved so that the ground under it is at (x, y)."""
    return group(group(drawing, y=-GROUND), x=x, y=y, scale=scale)


def _headless(look, skeleton):
    return draw_limbs(look, [limb for limb in skeleton.limbs() if limb != skeleton.head()])


def _bare_head(look, skeleton):
    head = skeleton.head()
    return group(player_head(look), x=head.x, y=head.y - 6, turn=-head.angle, scale=1.06)


def _from_the_thighs(drawing):
    """With the origin in the middle of the cut."""
    return _standing(drawing, 0, 380, 1.42)


def fifty_body(look):
    """His bat aloft, and his helmet in his other hand."""
    skeleton = Skeleton(BAT_RAISED)
    hand = skeleton.hands[1]
    carried = group(helmet.carried(look), x=hand.x - 10, y=hand.y - 52, turn=14, scale=0.92)
    return _from_the_thighs(carried + _headless(look, skeleton))


def fifty_head(look):
    return _from_the_thighs(_bare_head(look, Skeleton(BAT_RAISED)))


def _on_card(look, limbs):
    return _standing(draw_limbs(look, limbs), 506, 1340, 1.74)


def card_top(look):
    behind, in_front = Skeleton(PROUD).upper_body()
    return _on_card(look, behind + in_front)


def card_legs(look):
    """With the top cut out of them, so that the two may be drawn in either order."""
    to_black = tag("feColorMatrix", values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 1 0")
    stencil = define("filter", tag("feMorphology", operator="erode", radius=1.5), to_black)
    uncovered = rect(0, 716, 900, 664, WHITE) + group(card_top(look), filter=stencil)
    return masked(uncovered, _on_card(look, Skeleton(PROUD).lower_body()))


def fading_card_legs(look):
    fade = linear((0.08, WHITE, 1), (0.24, WHITE, 0.2), (0.5, WHITE, 0.1), (1, WHITE, 0))
    return masked(rect(0, 700, 900, 620, fade), card_legs(look))


def skin_button(skin):
    look = Look(NO_SIDE, skin)
    window = rect(16, 16, 248, 286, linear("#2f8be6", "#9fd8ff"), 26)
    skeleton = Skeleton(AT_EASE)
    bust = group(_headless(look, skeleton), _bare_head(look, skeleton), y=-505)
    return (
        rect(3, 15, 274, 312, YELLOW_LIP, 38)
        + rect(3, 3, 274, 312, YELLOW, 38)
        + window
        + clipped(window, circle(140, 150, 108, WHITE, opacity=0.22), group(bust, x=140, y=140, scale=1.16))
        + rect(16, 16, 248, 286, "none", 26, stroke=INK, stroke_width=5)
    )


def _finish(shot, look, **changes):
    """The end of a shot, with the hips at x 0."""
    skeleton = Skeleton(replace(poses(STANCE, SHOTS[shot].aimed_keys())[-1], **changes))
    return group(draw_limbs(look, [skeleton.shadow(), *skeleton.limbs()]), x=-skeleton.hips.x)


@picture("spr_start_characters", 1160, 1000)
def start_characters():
    """Three batsmen, whose faces are clear of the plate that lies over their middle."""
    sides = {side.anim_code: side for side in SIDES}
    hero = Skeleton(PROUD)
    left = _finish("on_side_chip", Look(sides["aus"], "white"), swing=-176)
    right = _finish("pull", Look(sides["wst"], "black"), grip=(800, 630, -40), swing=-186)
    return (
        _standing(left, 278, 870, 0.96)
        + _standing(right, 900, 870, 0.96)
        + _standing(draw_limbs(Look(sides["ind"], "brown"), [hero.shadow(), *hero.limbs()]), 580, 945, 1.24)
    )


for side in SIDES:
    card = f"spr_profile_pose_{side.pose_code}"
    add_cutout(f"{card}_full", (230, 700, 770, 1364), partial(card_legs, Look(side)))
    add_cutout(f"{card}_trans", (230, 700, 770, 1320), partial(fading_card_legs, Look(side)), density=0.75)
add_portraits("profile", lambda side, skin: f"spr_profile_pose_{side.pose_code}_{skin}", (180, 80, 800, 810), card_top)
add_portraits(
    "fifty",
    lambda side, skin: f"spr_pose_50_{side.anim_code}_{list(SKINS).index(skin)}",
    (-330, -1110, 320, 0),
    fifty_body,
    fifty_head,
)
for skin in SKINS:
    add_picture(f"spr_create_char_{skin}", 280, 330, partial(skin_button, skin))
