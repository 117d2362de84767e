"""Buttons, the pregame and the summary. Layers are (start time, peak level, signal)."""

from .crowd import groan
from .instruments import ASH, bubble, chimes, cymbal, fanfare, horn, knock, marimba, note, snap, thump, whoosh
from .mastering import FAINT, LOUD, NORMAL, SOFT, effect
from .synth import curve, layered, lowpass, reverberant


@effect("SND_BUTTON_RELEASE", FAINT + 3)
def click(rng):
    return layered((0, 1, knock(rng, ASH, 980, 0.006, 0.4)), (0, 0.6, bubble(420, 0.011)))


@effect("snd_challengecard_appear", SOFT + 2)
def tile_appears(rng):
    """Has a clear note, since the six tiles play it at rising pitches."""
    return layered((0, 0.5, snap(rng, 2200)), (0, 0.4, bubble(260, 0.014)), (0.004, 1, marimba(rng, "C5", 0.05)))


@effect("SND_CHALLENGE_SELECTED", LOUD - 2)
def challenge_selected(rng):
    """The panel spins in and lands."""
    turns = [(i * 0.1, 0.3 + 0.1 * i, whoosh(rng, 0.15, 700 + 400 * i, 1800 + 700 * i)) for i in range(3)]
    landing = layered(
        (0, 1, fanfare(("D4 G4", 0.1), ("G4 B4 D5", 0.4))),
        (0.1, 0.5, thump(100, 0.07)),
        (0.1, 0.3, chimes("G6", 0)),
    )
    return layered(*turns, (0.28, 1, reverberant(landing, 0.7, 0.22)))


@effect("SND_REWARD_POPUP", LOUD - 2)
def reward(rng):
    gift = layered(
        (0, 0.5, bubble(330, 0.02)),
        (0.02, 1, chimes("G5 C6 E6 G6 C7", 0.07, 0.2)),
        (0.3, 0.55, fanfare(("C4 G4 C5 E5", 0.55))),
        (0.3, 0.1, cymbal(rng, 0.2)),
        (0.48, 0.25, chimes("E7 C7 G7 E7", 0.09, 0.1)),
    )
    return reverberant(gift, 0.8, 0.25)


@effect("SND_SUMMARY_LOST", NORMAL - 2)
def challenge_missed(rng):
    """A muted horn droops, and is nearly gone when the commentator speaks."""
    phrase = [(0, "D#4", 0.17, 1), (0.18, "D4", 0.17, 0.9), (0.36, "C#4", 0.6, 0.75)]
    notes = [
        (start, level, horn(curve((0, note(name)), (length, note(name) * (1 - length / 7)))))
        for start, name, length, level in phrase
    ]
    return layered((0, 1, reverberant(lowpass(layered(*notes), 1600), 0.6, 0.2)), (0.05, 0.5, groan(rng, 1.5)))
