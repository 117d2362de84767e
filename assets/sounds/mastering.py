"""Declares a recipe as a sound: trimmed, levelled, faded at both ends and written as 16-bit mono WAV."""

import functools
import inspect
import math
import random
import re
import struct
import wave
from itertools import accumulate

from studio.catalogue import add_sound

from .synth import RATE, curve, highpass, samples, scaled, shaped

CEILING = 0.82  # -1.7 dBFS
KNEE = 0.55
TAIL = 0.004  # of the peak: anything quieter is cut from both ends
EAR = 0.1  # seconds over which loudness is heard

# Loudness in dBFS. What is heard at every ball stays well under the commentary.
FAINT = -29
SOFT = -24
NORMAL = -19
LOUD = -15


def _loudness(signal):
    window = samples(EAR)
    energy = list(accumulate(x * x for x in [0.0] + signal + [0.0] * window))
    return math.sqrt(max(after - before for before, after in zip(energy, energy[window:])) / window)


def _limited(x):
    over, room = abs(x) - KNEE, CEILING - KNEE
    return x if over <= 0 else math.copysign(KNEE + room * math.tanh(over / room), x)


def gain_for(signal, level):
    """What brings the signal's loudest tenth of a second to `level` dBFS."""
    return 10 ** (level / 20) / _loudness(signal)


def limited(signal):
    """The signal with its peaks rounded off under the ceiling."""
    return [_limited(x) for x in signal]


def write_wav(path, signal, thinning=1):
    """Writes every `thinning`th sample of the signal as 16-bit mono WAV."""
    signal = signal[::thinning]
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE // thinning, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(signal)}h", *(round(x * 32767) for x in signal)))


def _mastered(signal, level):
    signal = highpass(signal, 45)
    floor = TAIL * max(map(abs, signal))
    heard = [i for i, x in enumerate(signal) if abs(x) > floor]
    signal = signal[heard[0] : heard[-1]]
    seconds = len(signal) / RATE
    signal = shaped(signal, curve((0, 0), (0.0004, 1), (seconds - min(0.08, seconds / 4), 1), (seconds, 0)))
    return limited(scaled(signal, gain_for(signal, level)))


def _write(name, recipe, arguments, level, thinning, path):
    write_wav(path, _mastered(recipe(random.Random(name), *arguments), level), thinning)


@functools.cache
def _mentions(function):
    """A function's source with the constants it names, and the other sound functions it names."""
    source = inspect.getsource(function)
    named = [function.__globals__.get(word) for word in dict.fromkeys(re.findall(r"[A-Za-z_]\w*", source))]
    constants = [value for value in named if isinstance(value, (int, float, str, tuple, list, dict))]
    helpers = [value for value in named if inspect.isfunction(value) and value.__module__.startswith(__package__)]
    return source + repr(constants), helpers


def _fingerprint(*functions):
    """The text of the functions and of all they rely on. Helpers are found by name: import them with `from`."""
    reached = list(functions)
    for function in reached:
        reached += [helper for helper in _mentions(function)[1] if helper not in reached]
    return "".join(_mentions(function)[0] for function in reached)


def declare(name, level, recipe, *arguments, half_rate=False):
    """`recipe` is given a random generator and the arguments. `half_rate` suits a sound with nothing above 11 kHz."""
    thinning = 2 if half_rate else 1
    make = functools.partial(_write, name, recipe, arguments, level, thinning)
    add_sound(name, make, f"{arguments} {level} {thinning} {_fingerprint(recipe, _write)}")


def effect(name, level, *arguments):
    """declare as a decorator."""

    def decorate(recipe):
        declare(name, level, recipe, *arguments)
        return recipe

    return decorate
