"""Signal processing on plain lists of samples. Times are in seconds and pitches in hertz."""

import math
from itertools import accumulate
from operator import add, mul

RATE = 44100
ECHO_DELAYS = (0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0619)
SILENT = 7  # decay times after which a ringing has died away


def samples(seconds):
    return round(seconds * RATE)


def curve(*points):
    """Straight lines through (time, value) points, starting at time 0."""
    values = []
    for (start, low), (end, high) in zip(points, points[1:]):
        count = samples(end) - samples(start)
        values += [low + (high - low) * i / count for i in range(count)]
    return values


def decay(time, attack=0.001):
    """An envelope that rises quickly and then falls by a factor of e every `time`."""
    rise, fall = attack * RATE, time * RATE
    return [min(1, i / rise) * math.exp(-i / fall) for i in range(samples(attack + SILENT * time))]


def shaped(signal, envelope):
    return list(map(mul, signal, envelope))


def scaled(signal, gain):
    return [x * gain for x in signal]


def peaking_at(signal, peak=1):
    return scaled(signal, peak / max(map(abs, signal)))


def layered(*layers):
    """Mixes layers of (start time, peak level, signal)."""
    mix = [0.0] * max(samples(start) + len(signal) for start, _, signal in layers)
    for start, peak, signal in layers:
        span = slice(samples(start), samples(start) + len(signal))
        mix[span] = map(add, mix[span], peaking_at(signal, peak))
    return mix


def noise(rng, envelope):
    return [(rng.random() - 0.5) * level for level in envelope]


def wander(rng, seconds, every, low, high):
    """A curve that takes a new random value `every` so often."""
    steps = math.ceil(seconds / every) + 1
    return curve(*[(i * every, rng.uniform(low, high)) for i in range(steps)])[: samples(seconds)]


def sine(pitches):
    return [math.sin(phase * math.tau / RATE) for phase in accumulate(pitches)]


def sawtooth(pitches, phase=0.0):
    """Rounded at each jump, so that high notes do not alias."""
    wave = []
    for pitch in pitches:
        step = pitch / RATE
        phase = (phase + step) % 1
        value = 2 * phase - 1
        if phase < step:
            value += (1 - phase / step) ** 2
        elif phase > 1 - step:
            value -= (1 - (1 - phase) / step) ** 2
        wave.append(value)
    return wave


def ringing(modes, attack=0.0003):
    """A struck body, from its (pitch, decay time, level) modes."""
    layers = []
    for pitch, time, level in modes:
        envelope = decay(time, attack)
        layers.append((0, level, shaped(sine([pitch] * len(envelope)), envelope)))
    return layered(*layers)


def lowpass(signal, pitch):
    pull = 1 - math.exp(-math.tau * pitch / RATE)
    return list(accumulate(signal, lambda held, x: held + pull * (x - held), initial=0.0))[1:]


def highpass(signal, pitch):
    return [x - low for x, low in zip(signal, lowpass(signal, pitch))]


def bandpass(signal, pitch, sharpness):
    """`pitch` is one number or a curve at least as long as the signal; `sharpness` is the filter's Q."""
    if isinstance(pitch, list):
        tunings = [math.tan(math.pi * p / RATE) for p in pitch]
    else:
        tunings = [math.tan(math.pi * pitch / RATE)] * len(signal)
    damping = 1 / sharpness
    first = second = 0.0
    filtered = []
    for x, tuning in zip(signal, tunings):
        band = (first + tuning * (x - second)) / (1 + tuning * (tuning + damping))
        first = 2 * band - first
        second += 2 * tuning * band
        filtered.append(band * damping)
    return filtered


def saturated(signal, drive):
    return [math.tanh(x) for x in peaking_at(signal, drive)]


def _recirculated(signal, delay, feedback):
    """The signal's repeats, without the signal itself."""
    gap = samples(delay)
    repeats = [0.0] * gap
    for start in range(0, len(signal) - gap, gap):
        repeats += [x + feedback * y for x, y in zip(signal[start : start + gap], repeats[start:])]
    return repeats[: len(signal)]


def reverberant(signal, seconds, wetness):
    """The signal with a tail that takes `seconds` to fade by 60 dB."""
    dry = signal + [0.0] * samples(seconds * 0.8)
    source = lowpass(dry, 3800)
    for delay in (0.0047, 0.0083, 0.0127):
        source = [0.64 * repeat - 0.6 * x for x, repeat in zip(source, _recirculated(source, delay, 0.6))]
    walls = [_recirculated(source, delay, 0.001 ** (delay / seconds)) for delay in ECHO_DELAYS]
    return [x + wetness * sum(echoes) / 3 for x, *echoes in zip(dry, *walls)]
