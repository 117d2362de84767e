"""The spectators: many throats behind a few shared vowels, and many hands."""

from .instruments import burst
from .synth import (
    bandpass,
    curve,
    layered,
    lowpass,
    noise,
    reverberant,
    samples,
    sawtooth,
    scaled,
    shaped,
    sine,
    wander,
)

# A vowel's formants, each (pitch, level).
AH = ((760, 1), (1250, 0.75), (2700, 0.3))
EH = ((580, 1), (1750, 0.65), (2600, 0.35))
OH = ((470, 1), (840, 0.6), (2600, 0.08))
# Men, and women and children: (lowest pitch, highest pitch, how much higher their formants lie).
SECTIONS = ((140, 270, 1), (290, 500, 1.17))
THROATS = 12  # to a section


def _throat(rng, seconds, pitch, contour):
    pitches = shaped(contour, wander(rng, seconds, rng.uniform(0.09, 0.25), pitch * 0.94, pitch * 1.06))
    return shaped(sawtooth(pitches, rng.random()), wander(rng, seconds, rng.uniform(0.15, 0.4), 0.1, 1))


def voices(rng, vowels, contour, swell):
    """`contour` bends everyone's pitch and `swell` their loudness; the vowels are shared among the sections."""
    seconds = len(swell) / samples(1)
    jaw = [bend**0.55 for bend in contour]  # mouths open as voices rise
    layers = []
    for (low, high, size), vowel in zip(SECTIONS, vowels):
        pitches = [rng.triangular(low, high) for _ in range(THROATS)]
        throats = [(0, 0.88**row, _throat(rng, seconds, pitch, contour)) for row, pitch in enumerate(pitches)]
        # The far stands blur into breath.
        source = layered((0, 1, layered(*throats)), (0, 0.55, lowpass(noise(rng, [1] * len(swell)), 1500)))
        layers += [(0, level, bandpass(source, scaled(jaw, pitch * size), 4)) for pitch, level in vowel]
    return reverberant(shaped(lowpass(layered(*layers), 4000), swell), 0.7, 0.7)


def cheer(rng, seconds):
    contour = curve((0, 0.85), (0.35, 1.15), (seconds * 0.6, 1.1), (seconds, 0.92))
    swell = curve((0, 0), (0.3, 1), (seconds * 0.45, 0.8), (seconds * 0.8, 0.25), (seconds, 0))
    return voices(rng, (AH, EH), contour, swell)


def groan(rng, seconds):
    contour = curve((0, 0.95), (seconds * 0.2, 1.05), (seconds, 0.6))
    return voices(rng, (OH, OH), contour, curve((0, 0), (seconds * 0.2, 1), (seconds * 0.55, 0.55), (seconds, 0)))


def gasp(rng, seconds):
    """The rising "ooh" of a near thing."""
    contour = curve((0, 0.75), (seconds * 0.5, 1.15), (seconds, 1))
    return voices(rng, (OH, OH), contour, curve((0, 0), (seconds * 0.45, 1), (seconds, 0)))


def applause(rng, seconds, people=30):
    claps = []
    for _ in range(people):
        hands = burst(rng, rng.uniform(850, 2600), rng.uniform(0.004, 0.008), 2.2)
        nearness, pace = rng.uniform(0.45, 1) ** 3, rng.uniform(0.17, 0.28)
        time, stop = rng.uniform(0, 0.5), seconds * rng.uniform(0.55, 1)
        while time < stop:
            claps.append((time, nearness * rng.uniform(0.6, 1) * (1.15 - time / seconds), hands))
            time += pace * rng.uniform(0.9, 1.1)
    return reverberant(layered(*claps), 0.6, 0.6)


def whistle(rng, seconds):
    """Two fingers in the mouth."""
    pitch = rng.uniform(2100, 2700)
    glide = curve((0, pitch * 0.7), (seconds * 0.25, pitch), (seconds * 0.7, pitch * 1.04), (seconds, pitch * 0.75))
    tone = sine(shaped(glide, wander(rng, seconds, 0.02, 0.99, 1.01)))
    return reverberant(shaped(tone, curve((0, 0), (seconds * 0.3, 1), (seconds * 0.7, 0.8), (seconds, 0))), 0.6, 0.6)


def murmur(rng, seconds):
    """The ground between balls, too far off for any one voice to stand out."""
    breath = noise(rng, wander(rng, seconds, 0.18, 0.65, 1))
    return layered(*[(0, level, bandpass(breath, pitch, 2.5)) for pitch, level in OH])
