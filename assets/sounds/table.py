"""The cards on the table. Layers are (start time, peak level, signal)."""

from .crowd import gasp, groan
from .instruments import (
    GLASS,
    bubble,
    burst,
    chimes,
    horn,
    knock,
    marimba,
    note,
    riffle,
    slide,
    snap,
    thump,
    whoosh,
)
from .mastering import FAINT, LOUD, NORMAL, SOFT, effect
from .synth import curve, layered, lowpass, reverberant

DEAL_GAP = 2 / 60
SHAKE_GAP = 0.06
SHATTER_TIME = 48 / 60  # after the shaking starts


@effect("SND_CARD_FLIP_FIRST", SOFT, 2300)
@effect("SND_CARD_FLIP_SECOND", SOFT, 3200)
def flip(rng, pitch):
    landing = layered((0, 1, snap(rng, pitch)), (0.002, 0.3, thump(pitch / 11, 0.012)))
    return layered((0, 0.4, slide(rng, 0.06, pitch)), (0.048, 1, landing))


@effect("SND_REVEAL_FLIP", FAINT)
def reveal_flip(rng):
    """Played thirty times a second, so that the repeats make a riffle."""
    return layered((0, 0.3, slide(rng, 0.02, 4200)), (0.012, 1, snap(rng, 3600)))


@effect("SND_DEAL", SOFT)
def deal(rng):
    return layered((0, 0.2, slide(rng, 0.62, 2800)), (0.01, 1, riffle(rng, 18, DEAL_GAP, 2700)))


@effect("SND_CARDS_GATHER", SOFT)
def gather(rng):
    """The cards slide into a heap, are riffled, and slide home."""
    inward = [(rng.uniform(0, 0.1), 0.3, slide(rng, 0.24, pitch)) for pitch in range(1600, 3600, 400)]
    return layered(
        *inward,
        (0.3, 0.8, snap(rng, 1500)),
        (0.35, 0.75, riffle(rng, 14, 0.016, 3000)),
        (0.58, 0.45, slide(rng, 0.3, 2200)),
        (0.88, 0.45, snap(rng, 1900)),
    )


@effect("SND_CARDS_SHAKE", NORMAL + 1)
def shake(rng):
    """A rattle that builds until the cards shatter."""
    rattle = [(i * SHAKE_GAP, 0.25 + 0.03 * i, riffle(rng, 2, 0.014, 1500 + 90 * i + 400 * (i % 2))) for i in range(13)]
    shards = [
        (SHATTER_TIME + 0.5 * fall**2, 0.35 * (1.1 - fall), knock(rng, GLASS, rng.uniform(1900, 5200), 0.022))
        for fall in (rng.random() for _ in range(22))
    ]
    return layered(
        *rattle,
        (0.2, 0.16, whoosh(rng, 0.62, 400, 2400, 0.92)),
        (SHATTER_TIME, 1, burst(rng, 2400, 0.04, 0.5)),
        (SHATTER_TIME, 0.6, thump(120, 0.05)),
        *shards,
    )


@effect("SND_NO_MATCH_1", SOFT + 2, "G4", "E4")
@effect("SND_NO_MATCH_2", SOFT + 2, "A4", "F4")
def no_match(rng, high, low):
    """The ball goes by; two falling notes, mild enough to hear all innings."""
    notes = layered((0, 0.8, marimba(rng, high, 0.04)), (0.11, 1, marimba(rng, low, 0.06)))
    return layered((0, 0.3, whoosh(rng, 0.14, 2200, 900, 0.4)), (0.04, 1, reverberant(notes, 0.3, 0.12)))


@effect("SND_MISSED_STREAK_1", SOFT + 2)
def crowd_sighs(rng):
    return groan(rng, 1.2)


@effect("SND_MISSED_STREAK_2", SOFT + 2)
def crowd_frets(rng):
    return gasp(rng, 1.1)


@effect("SND_SWEET_SPOT_SHRINK", NORMAL - 2)
def meter_shrinks(rng):
    """A ratchet winding down."""
    scale = "A5 G5 F5 D#5 C#5 B4 A4".split()
    teeth = [(i * 0.055, 1 - 0.05 * i, marimba(rng, name, 0.022)) for i, name in enumerate(scale)]
    return layered(*teeth, (0, 0.35, whoosh(rng, 0.45, 2800, 500, 0.3)), (0.39, 0.6, thump(190, 0.03)))


@effect("SND_SPECIAL_CARD_REFUSED", NORMAL - 2)
def refused(rng):
    def grunt(name, seconds):
        return lowpass(horn(curve((0, note(name)), (seconds, note(name) * 0.95))), 1300)

    return layered((0, 0.4, snap(rng, 1200)), (0, 1, grunt("G3", 0.09)), (0.12, 1, grunt("E3", 0.16)))


@effect("SND_OVERTHROW", NORMAL)
def overthrow(rng):
    """The throw whistles past, and a bonus run rings up."""
    return layered((0, 0.8, whoosh(rng, 0.2, 900, 3400)), (0.12, 1, reverberant(chimes("B5 E6", 0.08, 0.1), 0.4, 0.15)))


@effect("SND_BIG_HIT_UPGRADE", LOUD - 2)
def upgrade(rng):
    return layered(
        (0, 0.7, thump(140, 0.05)),
        (0, 0.5, whoosh(rng, 0.36, 600, 5000, 0.7)),
        (0, 0.45, horn(curve((0, note("C4")), (0.2, note("C5")), (0.34, note("C5"))))),
        (0.04, 1, reverberant(chimes("C5 E5 G5 C6 E6 G6", 0.045, 0.11), 0.5, 0.2)),
    )


@effect("SND_DRINKS_BREAK", NORMAL)
def drinks(rng):
    """A cap comes off, the bottle glugs, and ice clinks in the glass."""
    glugs = [(0.22 + i * 0.095, rng.uniform(0.55, 0.8), bubble(300 + 42 * i, 0.026)) for i in range(8)]
    splashes = [(rng.uniform(0.25, 1.1), 0.12, bubble(rng.uniform(900, 2600), 0.007)) for _ in range(40)]
    ice = [(time, 0.35, knock(rng, GLASS, pitch, 0.045, 0.3)) for time, pitch in ((1.02, 2600), (1.12, 3150))]
    return layered(
        (0, 1, snap(rng, 2400)),
        (0, 0.8, bubble(520, 0.012)),
        (0.015, 0.3, burst(rng, 6000, 0.09, 1.2, 0.01)),
        *glugs,
        *splashes,
        *ice,
    )
