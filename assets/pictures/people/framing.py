"""Declares pictures by the part of a larger drawing that they show."""

from functools import partial

from studio.catalogue import Limb, add_figure, add_picture, add_rig, at
from studio.palette import INK, SIDES, SKINS
from studio.svg import define, group, rect, tag

from .drawing import Look

EVERYWHERE = dict(x=-1500, y=-1500, width=3000, height=3000)


def add_cutout(name, bounds, draw, density=1.0):
    """Declares what draw() puts within (left, top, right, bottom), with the drawing's (0, 0) as its origin."""
    left, top, right, bottom = bounds
    add_picture(
        name, right - left, bottom - top, lambda: group(draw(), x=-left, y=-top), at(-left, -top), density=density
    )


def masked(mask, drawing):
    """The drawing, wherever the mask is light."""
    return tag("g", drawing, mask=define("mask", mask, maskUnits="userSpaceOnUse", **EVERYWHERE))


def _skin_of(draw, on_top, skin):
    """Only the skin of a pose: the part that differs between the lightest player and the darkest."""
    lightest, darkest = (rect(fill=INK, **EVERYWHERE) + draw(Look(SIDES[0], name)) for name in ("white", "black"))
    any_light = define("filter", tag("feColorMatrix", values="255 255 255 0 0 " * 3 + "0 0 0 1 0"))
    difference = group(lightest, group(darkest, style="mix-blend-mode:difference"), filter=any_light)
    look = Look(SIDES[0], skin)
    return masked(difference, draw(look)) + on_top(look)


def add_portraits(family, name_of, bounds, draw, on_top=lambda _look: ""):
    """Declares draw(look) for every side and skin, as name_of(side, skin). Each is a figure of two layers, a side's
    kit under a skin, so that 14 pictures serve all 33. on_top(look) adds what has another shape for each skin."""
    left, top, right, bottom = bounds
    costume = f"spr_{family}_layer_"
    for skin in SKINS:
        add_cutout(costume + skin, bounds, partial(_skin_of, draw, on_top, skin))
    for side in SIDES:
        add_cutout(costume + side.anim_code, bounds, partial(draw, Look(side, "brown")))
        for skin in SKINS:
            rig = f"{family}_{side.anim_code}_{skin}"
            add_rig(rig, [[Limb(side.anim_code, 0, 0), Limb(skin, 0, 0)]])
            add_figure(name_of(side, skin), right - left, bottom - top, rig, costume, at(-left, -top))
