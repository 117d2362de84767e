"""What the commentator says, over the crowd."""

import math

from .crowd import murmur
from .mastering import LOUD, declare
from .speech import commentator
from .synth import RATE, curve, layered, samples, shaped

CALM, KEEN, THRILLED = 0.1, 0.55, 1
LEAD, TAIL = 0.3, 0.4  # seconds of crowd before the first word and after the last
CROWD = (0.035, 0.025)  # the crowd's peak in the gaps, against the voice's: calm, and more as excitement grows
DIP = 0.1  # the crowd's gain while words are spoken (-20 dB)

LINES = [
    ("SUMMARY_WON", KEEN, "Job done. That was a very good innings."),
    ("SUMMARY_WON_BIG", THRILLED, "What an innings! They will talk about that for years."),
    ("SUMMARY_LOST_WELL", CALM, "He played well, but it was not quite enough."),
    ("SUMMARY_LOW_SCORE", CALM, "Not many runs today. Back to the nets."),
    ("DRS", KEEN, "He wants a review. This could be close."),
    ("RUN_OUT_1", THRILLED, "Oh, there's a mix up! He has to hurry!"),
    ("RUN_OUT_2", THRILLED, "Here comes the throw! Will he make it?"),
    ("FIFTY", KEEN, "That's his fifty, and he raises the bat."),
    ("HUNDRED", THRILLED, "One hundred! The whole crowd is on its feet!"),
    ("NO_BALL_HOWZAT", KEEN, "They appeal, but it's a no ball! Lucky escape."),
    ("FREE_HIT_1", KEEN, "He's over the line. Free hit coming up."),
    ("FREE_HIT_2", KEEN, "It's a free hit. Nothing to lose here."),
    ("POWER_PLAY", KEEN, "It's the power play. Time to attack!"),
    ("DRINKS", CALM, "And the players will take a drinks break."),
    ("OVER_END_1", CALM, "And that's the end of the over."),
    ("OVER_END_2", CALM, "Over complete. Time for a change of bowler."),
    ("OVER_END_3", CALM, "The umpire calls over, and the field changes."),
    ("FOUR_SWEEP", KEEN, "Down on one knee, and swept away for four."),
    ("FOUR_1", KEEN, "Lovely shot. That's four runs."),
    ("FOUR_2", KEEN, "He finds the gap, and it races away."),
    ("FOUR_3", KEEN, "Perfect timing. Four more."),
    ("FOUR_4", KEEN, "No need to run for that one."),
    ("FOUR_5", KEEN, "That flies to the boundary."),
    ("FOUR_6", KEEN, "Pure class. The fielder never moved."),
    ("SIX_1", THRILLED, "That is huge! Six runs!"),
    ("SIX_2", THRILLED, "Up, up, and into the crowd!"),
    ("SIX_3", THRILLED, "He has hit that out of the ground!"),
    ("SIX_4", THRILLED, "What a strike! All the way for six!"),
    ("SIX_5", THRILLED, "Right out of the middle. Maximum!"),
    ("SIX_6", THRILLED, "They will need a new ball after that!"),
    ("SIX_7", THRILLED, "High and handsome! That's a big six!"),
]


def _envelope(signal, attack, release):
    """The signal's size, followed within about `attack` as it grows and `release` as it falls."""
    rise, fall = 1 - math.exp(-1 / samples(attack)), 1 - math.exp(-1 / samples(release))
    size, envelope = 0.0, []
    for x in map(abs, signal):
        size += (rise if x > size else fall) * (x - size)
        envelope.append(size)
    return envelope


def _ducking(voice, length):
    """The crowd's gain under a voice that starts at LEAD: DIP from a little before each word, 1 in the gaps."""
    heard = _envelope(voice, 0.005, 0.05)
    floor = max(heard) / 16  # -24 dB
    speaking = [0.0] * samples(LEAD - 0.05) + [1.0 if x > floor else 0.0 for x in heard]
    speaking += [0.0] * (length - len(speaking))
    return [1 - (1 - DIP) * share for share in _envelope(speaking, 0.03, 0.3)]


def line(rng, words, excitement, crowd=1):
    """The words over the crowd. `crowd` scales the crowd; scripts/hear leaves it out to hear the voice alone."""
    voice = commentator(words, excitement)
    seconds = LEAD + len(voice) / RATE + TAIL
    bed = murmur(rng, seconds)
    bed = shaped(shaped(bed, _ducking(voice, len(bed))), curve((0, 0), (0.1, 1), (seconds - 0.3, 1), (seconds, 0)))
    calm, keen = CROWD
    return layered((LEAD, 1, voice), (0, crowd * (calm + keen * excitement), bed))


for moment, excitement, words in LINES:
    declare(f"SND_VO_{moment}", LOUD + excitement, line, words, excitement, half_rate=True)
