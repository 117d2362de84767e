"""Bat, ball, stumps and crowd. Layers are (start time, peak level, signal)."""

from .crowd import applause, cheer, gasp, groan, whistle
from .instruments import ASH, WILLOW, burst, cymbal, fanfare, knock, thump, whoosh
from .mastering import LOUD, NORMAL, SOFT, effect
from .speech import appeal
from .synth import layered, lowpass, reverberant, saturated


def middled(rng, pitch, weight):
    """Leather on willow, with its echo off the far stand."""
    crack = saturated(layered((0, 1, knock(rng, WILLOW, pitch, 0.014, 1.1)), (0, weight, thump(170, 0.018))), 1.8)
    return reverberant(layered((0, 1, crack), (0.13, 0.07, lowpass(crack, 1800))), 0.5, 0.13)


@effect("SND_BAT_HIT", NORMAL + 2)
def bat_hit(rng):
    return middled(rng, 1120, 0.25)


@effect("SND_BAT_HIT_SIX", LOUD)
def bat_hit_six(rng):
    return layered(
        (0, 1, middled(rng, 980, 0.6)),
        (0.02, 0.2, whoosh(rng, 0.55, 2600, 700, 0.2)),
        (0.12, 0.4, cheer(rng, 2.1)),
        (0.55, 0.04, whistle(rng, 0.5)),
    )


@effect("SND_BAT_TAP", SOFT - 2)
def bat_tap(rng):
    toe = layered((0, 1, knock(rng, WILLOW, 520, 0.012, 0.3)), (0, 0.7, thump(130, 0.02)))
    return layered((0, 1, toe), (0.004, 0.08, burst(rng, 3200, 0.02)), (0.17, 0.55, toe))


@effect("SND_MISTIMED_SHOT", NORMAL)
def mistimed_shot(rng):
    """Off the splice: a dead clunk, and the handle buzzing in the gloves."""
    buzz = [(0.03 + i * 0.017, 0.3 * 0.8**i, knock(rng, ASH, 340 - 6 * i, 0.006)) for i in range(10)]
    return layered((0, 1, knock(rng, WILLOW, 410, 0.024, 0.4)), *buzz, (0.08, 0.22, groan(rng, 0.6)))


@effect("SND_HOWZAT_APPEAL", LOUD + 1)
def howzat(rng):
    return layered(
        (0, 0.5, thump(110, 0.05)),
        (0.02, 1, reverberant(saturated(appeal(rng), 2.2), 0.7, 0.22)),
        (0.2, 0.42, gasp(rng, 1.7)),
    )


@effect("SND_OUT", LOUD)
def out(rng):
    """The stumps are broken, the bails come down, and the ground groans."""
    timber = [(0, 1, 760), (0.022, 0.8, 930), (0.06, 0.55, 640), (0.13, 0.3, 840)]
    bails = [(0.22, 0.28, 1900), (0.29, 0.24, 2250), (0.37, 0.15, 1900), (0.42, 0.12, 2250), (0.47, 0.06, 1900)]
    clatter = layered(*[(time, level, knock(rng, ASH, pitch, 0.018, 0.9)) for time, level, pitch in timber + bails])
    return layered((0, 1, reverberant(clatter, 0.5, 0.2)), (0, 0.55, thump(85, 0.09)), (0.18, 0.5, groan(rng, 1.5)))


def ovation(rng, seconds, brass):
    """The brass is brief, since the commentator comes in after half a second."""
    whistles = [(time, 0.08, whistle(rng, 0.55)) for time in (0.8, seconds * 0.45, seconds * 0.6)]
    return layered(
        (0, 1, reverberant(brass, 0.8, 0.25)),
        (0, 0.16, cymbal(rng, 0.25)),
        (0.05, 0.7, cheer(rng, seconds * 0.85)),
        (0.35, 0.8, applause(rng, seconds)),
        *whistles,
    )


@effect("SND_FIFTY", LOUD)
def fifty(rng):
    return ovation(rng, 3.6, fanfare(("G4 E4", 0.1), ("C5 G4", 0.1), ("E5 C5 G4", 0.45)))


@effect("SND_HUNDRED", LOUD + 1)
def hundred(rng):
    return ovation(rng, 5, fanfare(("G4 E4", 0.08), ("C5 G4", 0.08), ("E5 C5", 0.08), ("G5 E5 C5 C4", 0.6)))
