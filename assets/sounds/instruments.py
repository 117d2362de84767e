"""The things that are struck, blown and rustled to make the effects."""

from .synth import (
    bandpass,
    curve,
    decay,
    highpass,
    layered,
    lowpass,
    noise,
    ringing,
    samples,
    sawtooth,
    shaped,
    sine,
    wander,
)

# Each mode is (multiple of the pitch, share of the decay time, level).
WILLOW = ((0.19, 1.3, 0.3), (0.56, 1.2, 0.6), (1, 1, 1), (1.31, 0.8, 0.7), (1.87, 0.6, 0.6), (2.63, 0.4, 0.45))
ASH = ((1, 1, 1), (2.76, 0.6, 0.7), (5.4, 0.3, 0.4))
ROSEWOOD = ((1, 1, 1), (2, 0.5, 0.12), (3.98, 0.25, 0.35), (9.2, 0.08, 0.12))
BELL_METAL = ((1, 1, 1), (1.003, 0.9, 0.3), (2, 0.6, 0.3), (2.76, 0.35, 0.25), (5.4, 0.15, 0.12))
GLASS = ((1, 1, 1), (1.52, 0.8, 0.6), (2.32, 0.5, 0.5), (2.94, 0.3, 0.3))


def note(name):
    """The pitch of a name such as "C5" or "F#4"."""
    semitone = "C C# D D# E F F# G G# A A# B".split().index(name[:-1])
    return 440 * 2 ** ((semitone - 9) / 12 + int(name[-1]) - 4)


def struck(material, pitch, time):
    audible = [mode for mode in material if mode[0] * pitch < 16000]
    return ringing([(pitch * multiple, time * share, level) for multiple, share, level in audible])


def burst(rng, pitch, time, sharpness=0.8, attack=0.0005):
    """A puff of noise about a pitch."""
    return bandpass(noise(rng, decay(time, attack)), pitch, sharpness)


def knock(rng, material, pitch, time, crack=0.6):
    """A hard blow: the body's ring, and the crack of the contact."""
    return layered((0, 1, struck(material, pitch, time)), (0, crack, burst(rng, pitch * 2.6, time * 0.35)))


def thump(pitch, time):
    """A drum-like blow, whose pitch sags."""
    sag = curve((0, pitch * 1.8), (time * 0.6, pitch), (time * 8, pitch * 0.75))
    return shaped(sine(sag), decay(time, 0.002))


def marimba(rng, name, time=0.09):
    return knock(rng, ROSEWOOD, note(name), time, 0.12)


def chimes(names, gap, time=0.16):
    """A run of small bells."""
    return layered(*[(i * gap, 1, struck(BELL_METAL, note(name), time)) for i, name in enumerate(names.split())])


def horn(pitches):
    """Two brass players on one pitch curve; the tone brightens as the note speaks."""
    length = len(pitches) / samples(1)
    lips = layered(*[(0, 1, sawtooth([p * detune for p in pitches], detune * 70)) for detune in (0.998, 1.003)])
    brightness = curve((0, 500), (0.04, 2100), (length + 0.01, 1100))
    tone = layered((0, 1, bandpass(lips, brightness, 1.1)), (0, 0.8, lowpass(lips, 900)))
    return shaped(lowpass(tone, 4500), curve((0, 0), (0.018, 1), (length * 0.6, 0.75), (length, 0)))


def fanfare(*chords):
    """Brass chords in a row, each (note names, length)."""
    layers, start = [], 0
    for names, length in chords:
        for pitch in map(note, names.split()):
            layers.append((start, 1, horn(curve((0, pitch * 0.96), (0.03, pitch), (length, pitch)))))
        start += length
    return layered(*layers)


def whoosh(rng, seconds, low, high, crest=0.6):
    """Moving air, gliding from one pitch to the other and loudest `crest` of the way through."""
    swell = curve((0, 0), (seconds * crest, 1), (seconds, 0))
    return bandpass(noise(rng, shaped(swell, swell)), curve((0, low), (seconds, high)), 1.8)


def slide(rng, seconds, pitch):
    """Card dragged over card: a hiss roughened by the paper's grain."""
    swell = shaped(curve((0, 0), (seconds * 0.65, 1), (seconds, 0)), wander(rng, seconds, 0.002, 0.3, 1))
    return lowpass(bandpass(noise(rng, swell), curve((0, pitch * 0.7), (seconds, pitch * 1.2)), 1), 7000)


def snap(rng, pitch):
    """A card's edge let go against the table."""
    return layered((0, 1, burst(rng, pitch, 0.005, 1.2)), (0.001, 0.55, burst(rng, pitch * 0.2, 0.011, 2.5)))


def riffle(rng, count, gap, pitch):
    flicks = [snap(rng, pitch * rng.uniform(0.8, 1.25)) for _ in range(count)]
    return layered(*[((i + rng.uniform(0, 0.25)) * gap, rng.uniform(0.55, 1), flick) for i, flick in enumerate(flicks)])


def bubble(pitch, time):
    """A bubble's note rises as it nears the surface."""
    return shaped(sine(curve((0, pitch), (time * 8, pitch * 2.6))), decay(time, 0.002))


def cymbal(rng, time):
    return highpass(burst(rng, 6500, time, 0.9, 0.004), 3000)
