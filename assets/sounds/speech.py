"""The commentator's voice, and words made into a shout."""

import math
import subprocess
import tempfile
import wave
from array import array
from operator import mul
from pathlib import Path

from .synth import RATE, curve, layered, peaking_at, samples

VOICE_RATE = 16000
ORDER = 18  # resonances of the throat, two coefficients to each
WINDOW = 400
HOP = 80
UNVOICED = ("hh", "t")
HISSED = ("z",)  # a hiss cannot be shouted, so it falls back against the vowels
HTS_VOICE = "cmu_us_slt_arctic_hts"  # festvox-us-slt-hts: of the voices Debian has, the one best understood
# Festival pauses where the line's punctuation says: a long pause after a sentence and a short one after a comma.
PHRASING = """(set! phrase_cart_tree '((lisp_token_end_punc in ("?" "." ":" "!")) ((BB))
    ((lisp_token_end_punc in ("," ";")) ((B)) ((n.name is 0) ((BB)) ((NB))))))
    (Parameter.set 'Phrase_Method 'cart_tree)"""


def _sox(signal, rate, *effects):
    """The signal after sox's effects, at the effects' sample rate."""
    raw = ["-t", "f32", "-c", "1", "-r"]
    command = ["sox", "-R", "-D", *raw, str(rate), "-", *raw, str(RATE), "-", *effects]
    data = array("f", peaking_at(signal, 0.3)).tobytes()
    return list(array("f", subprocess.run(command, input=data, capture_output=True, check=True).stdout))


def _flite(words):
    """The words at VOICE_RATE, and each speech sound in them with the time at which it ends."""
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "words.wav"
        command = ["flite", "-voice", "rms", "-psdur", "-t", words, "-o", file]
        timing = subprocess.run(command, capture_output=True, text=True, check=True).stdout
        raw = subprocess.run(["sox", file, "-t", "f32", "-"], capture_output=True, check=True).stdout
    phones = [entry.split(":") for entry in timing.split()]
    return list(array("f", raw)), [(phone, float(end)) for phone, end in phones]


def _festival(words, pace):
    """The words as festival's HTS voice says them, `pace` times as quick as it would, and their sample rate."""
    speed = f'(set! hts_engine_params (append hts_engine_params (list (list "-r" {pace}))))'
    setup = f"(begin (voice_{HTS_VOICE}) {speed} {PHRASING})"
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "words.wav"
        command = ["text2wave", "-eval", setup, "-o", file]
        subprocess.run(command, input=words, text=True, capture_output=True, check=True)
        with wave.open(str(file)) as sound:
            rate = sound.getframerate()
        raw = subprocess.run(["sox", file, "-t", "f32", "-"], capture_output=True, check=True).stdout
    return list(array("f", raw)), rate


def commentator(words, excitement):
    """The words as the commentator says them, quicker as `excitement` goes from 0 to 1: lightly compressed, with
    festival's silence cut from both ends and nothing left above what a sound at half the rate can hold."""
    effects = (
        "silence 1 0.005 -70d reverse silence 1 0.005 -70d fade 0.02 reverse fade 0.005 highpass 90"
        " compand 0.005,0.12 6:-70,-70,-20,-20,0,-10 0 -90 0.005 sinc -10500"
    )
    return _sox(*_festival(words, 1 + 0.1 * excitement), *effects.split())


def _throat_at(voice, time):
    """The filter that gives a flat buzz the voice's sound at that time (linear prediction), and its loudness."""
    start = round(time * VOICE_RATE) - WINDOW // 2
    frame = [
        (voice[start + i] - 0.95 * voice[start + i - 1]) * math.sin(math.pi * i / WINDOW) ** 2 for i in range(WINDOW)
    ]
    likeness = [sum(map(mul, frame, frame[lag:])) for lag in range(ORDER + 1)]
    weights, error = [], likeness[0] * 1.001 + 1e-9
    for order in range(1, ORDER + 1):
        reflection = (likeness[order] - sum(map(mul, weights, likeness[order - 1 : 0 : -1]))) / error
        weights = [w - reflection * v for w, v in zip(weights, reversed(weights))] + [reflection]
        error *= 1 - reflection**2
    return weights, math.sqrt(error)


def shout(rng, words, lengths, tune, strain):
    """The words with each speech sound held for its time in `lengths`, sung along `tune`.

    `tune` holds (share of the whole, pitch) points. `strain` raises the formants, as a wide-open jaw does."""
    voice, phones = _flite(words)
    rate = round(VOICE_RATE * strain)
    pitches = curve(*[(share * sum(lengths), pitch) for share, pitch in tune])
    sound, phase = [0.0] * ORDER, 0.0
    for (_, start), (phone, end), length in zip(phones, phones[1:], lengths):
        hops = int(length * rate / HOP)
        for hop in range(hops):
            weights, loudness = _throat_at(voice, start + (end - start) * hop / hops)
            loudness *= 0.35 if phone in HISSED else 1
            pitch = pitches[samples((len(sound) - ORDER) / rate)] * rng.uniform(0.975, 1.025)
            for _ in range(HOP):
                phase += pitch / rate
                source = rng.gauss(0, 0.6 if phone in UNVOICED else 0.22)
                if phase >= 1:
                    phase -= 1
                    source += 0 if phone in UNVOICED else math.sqrt(rate / pitch)
                sound.append(source * loudness + sum(map(mul, weights, sound[: -ORDER - 1 : -1])))
    # A shout's strength lies in its middle harmonics, far above a speaking voice's.
    return _sox(sound, rate, *"highpass 620 lowpass -1 2200 lowpass 3600".split())


def appeal(rng):
    """The bowler's "how's that", with the keeper and the slips a moment behind him."""
    fielders = [(0, 1, 225, 1.14), (0.05, 0.36, 185, 1.08), (0.09, 0.3, 270, 1.2), (0.14, 0.24, 204, 1.1)]
    layers = []
    for delay, level, pitch, strain in fielders:
        tune = [(0, 0.75), (0.16, 0.98), (0.3, 0.88), (0.45, 1.22), (0.75, 1.26), (1, 0.95)]
        lengths = (0.05, 0.24, 0.09, 0.72 - delay, 0.07)
        layers.append((delay, level, shout(rng, "How zat", lengths, [(t, p * pitch) for t, p in tune], strain)))
    return layered(*layers)
